#pragma once
// The limits of the actuator's checks: the rod and the barrel of a cylinder,
// its buckling, and the efficiencies a cylinder or a motor gives its load
// with. Each value with its source; doc/design-checks.md cites them in full.
#include "design/design_limits.h"
#include "design/design_options.h"

namespace hd::design {

// The pressures the rod and the barrel are held at: the rod's stress and the
// buckling push at the relief setting (design_limits.h, reliefSettingMPa()),
// the force the relief valve lets through to a stalled cylinder (at its end
// stop, or its load jammed); the barrel's wall at the pressure line's highest
// pressure, the relief setting and the shock of a closing valve, the figure
// the pressure line's wall is held at (check_kit.h, lineHighestMPa()).

/// A steel of the actuator: its least yield stress and the factor of safety
/// on it, giving the allowable stress.
struct Steel {
  const char* grade;
  double yieldMPa;
  double factor;
  double allowableMPa() const { return yieldMPa / factor; }
};

/// The rod's steel: steel 45 (GOST 1050), least yield stress 355 MPa, over a
/// factor of 2 on the yield stress for a static load of a ductile steel
/// (A. V. Aleksandrov, V. D. Potapov, B. P. Derzhavin, "Strength of
/// materials" (Сопротивление материалов), Moscow: Vysshaya shkola: 1.5 to 2.5
/// on the yield stress): 177.5 MPa.
inline constexpr Steel kRodSteel{"45", 355, 2};

/// The barrel's steel: the same steel 45 tube and factor (the barrel is drawn
/// or bored from a seamless tube of it): 177.5 MPa.
inline constexpr Steel kBarrelSteel{"45", 355, 2};

/// Young's modulus of steel, MPa (2.1e5, as the makers' buckling sheets and
/// the strength-of-materials textbooks take it).
inline constexpr double kSteelModulusMPa = 2.1e5;

/// The factor of safety against buckling: 3.5, within the 3 to 5 that the
/// cylinder makers' buckling sheets ask (Hänchen Hydraulik, technical
/// information, "Buckling": admissible buckling load with S = 3 ... 5).
inline constexpr double kBucklingFactor = 3.5;

/// The buckling length of a free rod over its stroke, by the mounting: the
/// four end conditions of Euler's column (S. P. Timoshenko, J. M. Gere,
/// "Theory of elastic stability", 2nd ed., 1961).
struct MountingLength {
  Mounting mounting;
  double factor;
};
inline constexpr MountingLength kBucklingLengths[] = {
    {Mounting::FixedFree, 2.0},
    {Mounting::Pinned, 1.0},
    {Mounting::FixedPinned, 0.7},
    {Mounting::FixedFixed, 0.5},
};

/// The mechanical efficiency of a cylinder (the seals' friction): 0.95, the
/// usual value of T. M. Bashta et al., "Hydraulics, hydraulic machines and
/// hydraulic drives", 2nd ed., 1982 (0.85 to 0.97; 0.95 for a cylinder with
/// rubber seals). Its volumetric efficiency is taken as 1 (no leak past the
/// seals).
inline constexpr double kCylinderMechanical = 0.95;

/// A motor's mechanical and volumetric efficiencies: 0.9 and 0.95, the usual
/// values of an axial piston motor in Bashta et al. 1982 (mechanical 0.85 to
/// 0.95, volumetric 0.92 to 0.98).
inline constexpr double kMotorMechanical = 0.9;
inline constexpr double kMotorVolumetric = 0.95;

/// The share of its input an actuator gives its load at full load, in
/// double: the one table of values that the need, the force and speed checks
/// and the heat balance's actuator loss (NH / share - NH) all take.
inline constexpr double actuatorEfficiency(bool motor) {
  return motor ? kMotorMechanical * kMotorVolumetric : kCylinderMechanical;
}

/// The share of the power the pump's delivery carries that an actuator gives
/// out, binary32: a cylinder's mechanical efficiency (its bore must be the
/// wider for it, and so take the more fluid at its speed), a motor's
/// mechanical times its volumetric one (0.855). The pump must deliver the
/// pump power NH over it: NH / (P x share).
inline constexpr float kCylinderOwnShare = static_cast<float>(actuatorEfficiency(false));
inline constexpr float kMotorOwnShare = static_cast<float>(actuatorEfficiency(true));

/// The usual ratio of the rod to the bore by the nominal pressure (the rod's
/// share grows with the pressure, so that the annulus stays in proportion to
/// the rod's stress): V. K. Sveshnikov, A. A. Usov, "Machine-tool hydraulic
/// drives" (Станочные гидроприводы), Moscow: Mashinostroenie, 1988: up to
/// 1.5 MPa 0.3 to 0.35, up to 5 MPa 0.5, above 0.7.
struct RodShare {
  double upToMPa;
  double share;
};
inline constexpr RodShare kRodShares[] = {
    {1.5, 0.3},
    {5, 0.5},
    {1e30, 0.7},
};

/// The wall of a barrel is thin, and its hoop stress p·D / (2 s), while the
/// wall is at most a sixteenth of the bore (D / s ≥ 16, the thin-wall limit
/// of the strength-of-materials textbooks, e.g. Aleksandrov et al.); a
/// thicker wall is worked out by Lamé's formula.
inline constexpr double kBarrelThinWallRatio = 16;

}  // namespace hd::design
