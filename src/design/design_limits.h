#pragma once
// The limits the design checks hold a run's figures against. Where a limit
// is the program's own judgement, the reason is given beside it and in
// doc/design-checks.md.

namespace hd::design {

/// A band of passing values, both ends included.
struct Band {
  double low;
  double high;
};

/// Recommended fluid speeds, m/s, after the table of recommended speeds in
/// hydraulic lines in T. M. Bashta, S. S. Rudnev, B. B. Nekrasov et al.,
/// "Hydraulics, hydraulic machines and hydraulic drives" (Гидравлика,
/// гидромашины и гидроприводы), 2nd ed., Moscow: Mashinostroenie, 1982:
/// suction 0.5 to 1.5 m/s, drain 1.4 to 2.25 m/s, the pressure line rising
/// with the nominal pressure from 2.5 to 6 m/s.
inline constexpr Band kSuctionSpeed{0.5, 1.5};
inline constexpr Band kDrainSpeed{1.4, 2.25};

/// The recommended pressure-line speed up to a nominal pressure.
struct PressureLineSpeed {
  double upToMPa;
  Band speed;
};

/// Ascending by pressure; the last row holds for every higher pressure.
inline constexpr PressureLineSpeed kPressureLineSpeeds[] = {
    {2.5, {2.5, 3.0}}, {6.3, {3.0, 4.0}}, {10, {3.5, 4.5}}, {16, {3.5, 5.0}}, {25, {4.0, 5.5}}, {1e30, {4.5, 6.0}},
};

/// How much faster than chosen the fluid may run in the tube taken: 5 %, a
/// tube about 2.5 % narrower than the diameter worked out for the chosen speed.
inline constexpr double kSpeedTolerance = 1.05;

/// The Reynolds number at which the program passes from its laminar friction
/// (75 / Re) to the Blasius relation: 2320, the critical number of L. Schiller
/// for a round tube. Within 5 % of it a few degrees of oil temperature (a few
/// per cent of viscosity) move the line across the switch and its friction,
/// hence its losses, change by about 40 %: the regime is called uncertain there.
inline constexpr double kCriticalReynolds = 2320;
inline constexpr Band kTransitionReynolds{2204, 2436};

/// The most that the losses of the pressure and drain lines together may take
/// of the nominal pressure: 5 % (the common rule of the drive textbooks, e.g.
/// Bashta et al. 1982, that line losses stay within 5 to 6 % of the pressure).
inline constexpr double kLossShare = 0.05;

/// How far the pump's delivery may exceed what the pump power needs at the
/// nominal pressure: 25 %, a little over two steps of the R20 displacement row
/// (12 % each), so that the next standard pump always passes.
inline constexpr double kDeliveryMargin = 1.25;

/// A delivery this many times the need is a slip of units (a displacement
/// typed in cm³ where dm³ are asked gives a thousand times the delivery).
inline constexpr double kUnitSlipFactor = 100;

/// Volumetric efficiencies of working pumps: textbook values lie between 0.7
/// and 0.98; below one half or above 1 the number is a slip (a percentage, a
/// different efficiency).
inline constexpr Band kVolumetricEfficiency{0.5, 1.0};

/// Kinematic viscosities of working fluids, cSt: the grades of ISO 3448 (VG 2
/// to VG 1500 at 40 °C), widened to 1 and 2000 cSt for water-based fluids and
/// cold oil. Outside, the number is a slip (m²/s, stokes).
inline constexpr Band kViscosity{1, 2000};

/// Densities of working fluids, kg/m³: mineral oils about 850 to 900, water
/// and water-glycol fluids 1000 to 1100, phosphate esters to about 1200
/// (Bashta et al. 1982); outside 700 to 1300 the number is a slip (g/cm³).
inline constexpr Band kDensity{700, 1300};

/// The common shaft speeds of pump drives, rev/min.
inline constexpr int kDrivingSpeeds[] = {1000, 1500, 3000};

/// The pressure the suction line's wall must hold, MPa: at most one
/// atmosphere of vacuum.
inline constexpr double kSuctionPressureMPa = 0.1;

}  // namespace hd::design
