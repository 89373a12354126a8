#pragma once
// The electric motor that drives the pump: the standard rated outputs and the
// speeds of three-phase cage induction motors at 50 Hz.

#include <optional>

namespace hd::design {

/// The preferred rated outputs of rotating electrical machines, kW, after IEC
/// 60072-1:1991 "Dimensions and output series for rotating electrical
/// machines", clause 9 (the row the motor catalogues build their frames on:
/// 0.06 ... 0.75, 1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 11, 15, 18.5, 22, 30 ...),
/// ascending, to 1000 kW.
inline constexpr double kMotorPowersKw[] = {
    0.06, 0.09, 0.12, 0.18, 0.25, 0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3,   4,   5.5, 7.5, 11,  15,  18.5, 22,  30, 37,
    45,   55,   75,   90,   110,  132,  160,  200,  250, 315, 355, 400, 450, 500, 560, 630, 710, 800,  900, 1000,
};

/// The synchronous speeds of two-, four-, six- and eight-pole motors at 50 Hz,
/// rev/min (60 × 50 / pole pairs).
inline constexpr int kSynchronousRpm[] = {3000, 1500, 1000, 750};

/// The most a cage motor's rated speed lies below its synchronous one: 7 %.
/// The rated slips of IEC motor catalogues lie between about 1 % (large
/// motors) and 7 % (the smallest: 2800 rev/min for a two-pole 0.25 kW motor),
/// e.g. 2900 to 2960 and 1430 to 1445 rev/min for 0.75 to 22 kW. A pump driven
/// at the synchronous speed itself is passed: it is the speed the pump tables
/// are worked at, the rated speed a few per cent below it.
inline constexpr double kMostSlip = 0.07;

/// The pump's hydromechanical efficiency, taken as 0.9: the usual value of
/// gear, vane and axial-piston pumps at their nominal pressure (0.85 to 0.95,
/// T. M. Bashta et al., "Гидравлика, гидромашины и гидроприводы", 2nd ed.,
/// Mashinostroenie, 1982). The pump's overall efficiency is NOБ times it.
inline constexpr double kPumpHydromechanicalEfficiency = 0.9;

// The relief setting the motor turns the pump at is the drive's one
// (design_limits.h, reliefSettingMPa()).

/// The power the pump takes at its shaft, kW: the larger of the pump power
/// the dialogue asks (`nh`, kW) and what the pump delivers (`qhd`, dm³/s) at
/// the relief setting of `p` (MPa), over its overall efficiency (`nob` times
/// the hydromechanical one).
double pumpShaftPowerKw(double nh, double p, double qhd, double nob);

/// The IEC 60072-1 rating at or above `kw`; none above the row's top.
std::optional<double> motorRatingKw(double kw);

}  // namespace hd::design
