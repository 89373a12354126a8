#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "design/requirements.h"

namespace hd::design {

/// The outcome of reading one requirements object: the requirements, or one
/// plain sentence on what is wrong (naming the member, or the line and column
/// of a text that is not JSON).
struct RequirementsRead {
  std::optional<Requirements> requirements;
  bool pressureGiven = false;  ///< "p" was given; else the pressure is to be chosen by the load
  std::string error;
};

/// Reads one JSON object of requirements (doc/requirements.schema.json).
/// Numbers are read from their digits by the dialogue's own reader, must be
/// finite and within the plausible band of their member; unknown members are
/// refused, so that a typo ("lhb") is never taken for a default.
RequirementsRead readRequirements(std::string_view json);

}  // namespace hd::design
