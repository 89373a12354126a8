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
/// suction 0.5 to 1.5 m/s, drain 1.4 to 2.25 m/s.
inline constexpr Band kSuctionSpeed{0.5, 1.5};
inline constexpr Band kDrainSpeed{1.4, 2.25};

/// The recommended pressure-line speed up to a nominal pressure: the value
/// the textbook gives and the band the checks hold a line to.
struct PressureLineSpeed {
  double upToMPa;
  double value;  ///< the textbook's speed for pressures up to upToMPa
  Band speed;    ///< the passing band around it
};

/// The pressure line, after the same textbook (Bashta et al. 1982, the table
/// of recommended speeds by pressure): 2, 3.2, 4, 5, 6.3 and 10 m/s for
/// pressures up to 2.5, 6.3, 16, 32, 63 and 100 MPa. The values are numbers of
/// the R10 row of preferred numbers (GOST 8032-84); the textbook gives one
/// value a class, and the band the checks allow around it runs from the R10
/// number below it to the R10 number above it (one step of 1.25 each way).
/// Ascending by pressure; the last row holds for every higher pressure.
inline constexpr PressureLineSpeed kPressureLineSpeeds[] = {
    {2.5, 2, {1.6, 2.5}}, {6.3, 3.2, {2.5, 4.0}}, {16, 4, {3.2, 5.0}},
    {32, 5, {4.0, 6.3}},  {63, 6.3, {5.0, 8.0}},  {100, 10, {8.0, 12.5}},
};

/// How much faster than chosen the fluid may run in the tube taken: 5 %, a
/// tube about 2.5 % narrower than the diameter worked out for the chosen speed.
inline constexpr double kSpeedTolerance = 1.05;

/// The Reynolds number at which the program passes from its laminar friction
/// (75 / Re) to the Blasius relation: 2320, the critical number of L. Schiller
/// (1922) for a round tube.
inline constexpr double kCriticalReynolds = 2320;

/// The band of Reynolds numbers where the flow in a round tube is neither
/// laminar nor fully turbulent: from the critical number 2320 to 4000, the
/// upper end of the critical zone of the Moody chart (L. F. Moody, "Friction
/// factors for pipe flow", Trans. ASME 66, 1944, whose zone, like the
/// transition region of I. E. Idelchik, "Handbook of hydraulic resistance",
/// spans 2000 to 4000: see kLowerCriticalReynolds below).
/// There the flow is intermittent, turbulent in bursts, and its friction lies
/// between the laminar 75/Re and the smooth-tube turbulent value: the program
/// takes the Blasius relation there, the larger, so the losses it works out
/// are not too small and the line passes, told as intermittent.
inline constexpr Band kTransitionReynolds{kCriticalReynolds, 4000};

/// The lower end of the critical zone of the Moody chart: from about 2000 a
/// disturbance (a fitting, a valve, the pump's pulsation) can make a laminar
/// line intermittent (Moody 1944; Idelchik's 2000 to 4000). There the program
/// still takes the laminar friction, which may be too small by up to the
/// ratio of the Blasius value to it: the line passes when its losses with the
/// Blasius friction still keep their limits (the losses' share of the
/// pressure; the pump's inlet pressure, for the suction line).
inline constexpr double kLowerCriticalReynolds = 2000;

/// The most that the losses of the pressure and drain lines together may take
/// of the nominal pressure: 5 % (the common rule of the drive textbooks, e.g.
/// Bashta et al. 1982, that line losses stay within 5 to 6 % of the pressure).
inline constexpr double kLossShare = 0.05;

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

/// The relief valve's setting over the nominal pressure: relief valves are
/// set 10 to 15 % above the working pressure (V. K. Sveshnikov, A. A. Usov,
/// "Machine-tool hydraulic drives: a handbook" (Станочные гидроприводы), 2nd
/// ed., Moscow: Mashinostroenie, 1988); the checks take the upper end. A drive
/// has one relief valve: the lines' walls, the drive motor's power, the heat
/// balance and the actuator's rod and buckling all take this one setting.
inline constexpr double kReliefRatio = 1.15;

/// The relief valve's setting for a nominal pressure, MPa: the most the pump
/// is let push through it, and the force a stalled actuator meets.
inline constexpr double reliefSettingMPa(double nominalMPa) { return kReliefRatio * nominalMPa; }

/// The speed of a pressure wave in mineral oil in a steel tube, m/s: c =
/// sqrt(K / rho) with the bulk modulus of mineral hydraulic oil K = 1.5 GPa
/// and rho = 880 kg/m3 gives 1306 m/s; the tube's own elasticity lowers it a
/// little. The shock of a valve closing at once on fluid running at v is
/// rho c v (N. E. Joukowsky, "On the hydraulic hammer in water supply pipes",
/// 1898).
inline constexpr double kSoundSpeedInOil = 1300;

/// The density the shock is worked out with when the run has not reached the
/// fluid's: the highest plausible one.
inline constexpr double kShockDensityUnknown = 1300;

/// The standard atmosphere at sea level, Pa (ISO 2533), and the acceleration
/// of gravity, m/s2 (the standard value, ISO 80000-3).
inline constexpr double kAtmospherePa = 101325;
inline constexpr double kGravity = 9.80665;

/// The least absolute pressure at the pump's inlet, Pa: 0.8 bar absolute, the
/// minimum suction pressure Bosch Rexroth gives for its axial piston units
/// (instruction manual RE 90300-B, 2021, "Installation": at port S in every
/// installation position). The dialogue does not ask the pump's type; gear
/// and vane pumps are allowed about as much or a little more vacuum, so the
/// piston pump's limit holds for all.
inline constexpr double kLeastInletPressurePa = 80000;

}  // namespace hd::design
