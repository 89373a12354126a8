#pragma once
// What a drive must do and what its designer does not choose: the load, the
// safety factors, the fluid, the lines' lengths and fittings. A design is
// proposed for them (proposal.h).
#include <optional>
#include <string_view>

#include "design/design_options.h"

namespace hd::design {

class Figures;

/// The volumetric efficiency a design takes when none is given or the one
/// given is not a plausible one: 0.92, inside the 0.7 to 0.98 of working
/// pumps (Bashta et al. 1982, see design_limits.h), about that of a gear or
/// vane pump at its nominal pressure.
inline constexpr float kUsualVolumetricEfficiency = 0.92f;

/// The pump's driving speed a design takes unless told otherwise, rev/min: the
/// synchronous speed of a four-pole motor on a 50 Hz supply, less its slip.
inline constexpr int kUsualDrivingSpeed = 1500;

enum class ActuatorKind { Cylinder, Motor };

/// The fluid: density, kg/m³, and kinematic viscosity, cSt.
struct Fluid {
  float rg = 0;
  float nyu = 0;
};

/// The lines' lengths, m, and the sums of the local resistance coefficients
/// of the pressure and drain lines.
struct LineRuns {
  float lbc = 0, lhp = 0, lcl = 0;
  float kmhp = 0, kmcl = 0;
};

/// The requirements of one drive, each a binary32 value as the program reads it.
struct Requirements {
  float p = 0;                          ///< nominal pressure, MPa
  ActuatorKind actuator = ActuatorKind::Cylinder;
  std::optional<bool> pushing;          ///< a cylinder's working mode, once known
  float load = 0;                       ///< F, kN, or M, kN·m
  float speed = 0;                      ///< V, m/s, or NM, rev/s
  float kzu = 1, kzc = 1;               ///< safety factors on force and on speed
  float nob = kUsualVolumetricEfficiency;  ///< the pump's volumetric efficiency
  std::optional<float> nobGiven;        ///< the one given, when it was not taken (not plausible)
  std::optional<Fluid> fluid;
  std::optional<LineRuns> lines;
  std::optional<float> speeds[3];       ///< line speeds the engineer chose (suction, pressure, drain)
  int rpm = kUsualDrivingSpeed;         ///< the pump's driving speed, rev/min
  DesignOptions options;                ///< what the checks are told beyond the answers

  /// Everything a whole run needs is known.
  bool complete() const;
};

/// The requirements a run gave, once it has reached the pump's answer (none
/// before): its typed values, NOБ when plausible (else the usual one), the
/// fluid, lengths, coefficients and mode as far as the run got.
std::optional<Requirements> requirementsOf(const Figures& f);

/// The pump power NH, kW, as the program works it out from the load.
float pumpPower(const Requirements& r);

}  // namespace hd::design
