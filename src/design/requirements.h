#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "design/design_options.h"

namespace hd::design {

/// What an engineer asks of a drive, from which a whole design is proposed:
/// the load, the fluid, the lines, and what the dialogue's choices are to
/// meet. Units as the dialogue asks them.
struct Requirements {
  bool motor = false;              ///< "actuator": "cylinder" or "motor"
  bool pushing = false;            ///< "mode": "pulling" or "pushing", cylinder only
  float load = 0;                  ///< "f" kN (cylinder) or "m" kN·m (motor)
  float speed = 0;                 ///< "v" m/s (cylinder) or "nm" rev/s (motor)
  float kzu = 0, kzc = 0, nob = 0; ///< safety factors on force and speed, the pump's volumetric efficiency
  float rg = 0, nyu = 0;           ///< density kg/m³, kinematic viscosity cSt
  float lbc = 0, lhp = 0, lcl = 0; ///< lengths of the suction, pressure and drain lines, m
  float kmhp = 0, kmcl = 0;        ///< sums of local resistance coefficients
  std::optional<float> p;          ///< nominal pressure, MPa; chosen by the load when absent
  int rpm = 1500;                  ///< the pump's driving speed, rev/min
  DesignOptions options;           ///< "stroke", "mounting", "suctionHeight", "tank"
};

/// The outcome of reading one requirements object: the requirements, or one
/// plain sentence on what is wrong (naming the member, or the line and column
/// of a text that is not JSON).
struct RequirementsRead {
  std::optional<Requirements> requirements;
  std::string error;
};

/// Reads one JSON object of requirements. Numbers must be finite and within
/// the plausible band of their member; unknown members are refused, so that a
/// typo ("lhb") is never taken for a default.
RequirementsRead readRequirements(std::string_view json);

}  // namespace hd::design
