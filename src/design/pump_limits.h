#pragma once
// The limits the pump's checks hold a run's figures against, each with its
// source (doc/design-checks.md gives them in full).

#include "design/design_limits.h"

namespace hd::design {

/// How far the pump's delivery may exceed what the actuator takes of it: 25 %,
/// two steps of the R20 displacement row of GOST 13824-80 / GOST 8032-84
/// (12.2 % each, 1.122² = 1.259 just over), so that the next standard pump
/// above the take always passes. The take is reckoned for the actuator chosen
/// (an engineer sizes the pump for the cylinder or motor taken, not for the
/// bore the force alone asks): a cylinder's area at the rod speed V x KЗС
/// (the piston pushing, the annulus pulling), a motor's displacement at its
/// shaft frequency NM x KЗС over its volumetric efficiency; the surplus over
/// it goes over the relief valve as heat. While the run has not reached the
/// choice of the actuator, the take is the pump power's need, NH / P over the
/// actuator's own efficiency.
inline constexpr double kPumpDeliveryMargin = 1.25;

/// A delivery more than this many times the need is a slip of units (the
/// smallest of the slips below, a volumetric efficiency in per cent, gives a
/// hundred times).
inline constexpr double kPumpUnitSlipFactor = 100;

/// A band of plausible values of one pump figure in the unit the question
/// asks, and the factor a slip of its unit multiplies it by.
struct UnitSlip {
  const char* figure;  ///< "gh", "nhd", "nob"
  Band band;           ///< plausible in the asked unit
  double factor;       ///< the slip's factor: cm³ for dm³, rev/min for rev/s, % for a fraction
};

/// The slips of units the pump's answers are open to. The bands: the
/// displacements of GOST 13824-80 run 1 to 4000 cm³ (0.001 to 4 dm³); pump
/// shaft speeds 300 to 6000 rev/min (5 to 100 rev/s), the range of the pump
/// catalogues quoted by T. M. Bashta et al., "Гидравлика, гидромашины и
/// гидроприводы", 2nd ed., Mashinostroenie, 1982; volumetric efficiencies
/// 0.5 to 1 (below).
inline constexpr UnitSlip kPumpUnitSlips[] = {
    {"gh", {0.001, 4.0}, 1000},
    {"nhd", {5.0, 100.0}, 60},
    {"nob", {0.5, 1.0}, 100},
};

/// A slip of units explains a surplus that no figure shows by its own value
/// when, undone, it leaves the delivery of the order of the need: within ten
/// times either way (one decimal order).
inline constexpr double kPumpOrderBand = 10;

/// Volumetric efficiencies of working pumps: textbook values lie between 0.7
/// and 0.98 (Bashta et al. 1982); below one half or above 1 the number is a
/// slip (a percentage, a different efficiency). Both ends pass.
inline constexpr Band kPumpVolumetricEfficiency{0.5, 1.0};

/// The lowest usual driving speed of a pump, rev/min: the 1000 rev/min of a
/// six-pole motor at 50 Hz, the slowest of the speeds the suggestions offer.
inline constexpr int kLowestDrivingRpm = 1000;

/// The delivery of the smallest standard pump at the lowest usual driving
/// speed, as the program would work it out, dm³/s.
float smallestDelivery(float nob);

/// The top of the band a pump's delivery keeps over a take (dm³/s): the margin
/// over the take; or, where even the smallest standard pump at the lowest usual
/// speed exceeds the margin, that pump's delivery.
struct DeliveryTop {
  float top;           ///< dm³/s
  bool smallestPump;   ///< the top is the smallest pump's delivery, not the margin's
};
DeliveryTop deliveryTop(float take, float nob);

/// A delivery that the pump's delivery check passes against a take (both
/// dm³/s): at least the take and at most the margin over it; or, where even
/// the smallest standard pump at the lowest usual speed exceeds the margin,
/// at most that pump's delivery.
bool deliveryHolds(float qhd, float take, float nob);

}  // namespace hd::design
