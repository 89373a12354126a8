#pragma once
#include <string_view>

#include "design/requirements_members.h"

namespace hd::design {

/// Reads one JSON object of requirements (doc/requirements.schema.json).
/// Numbers are read from their digits by the dialogue's own reader, must be
/// finite and within the plausible band of their member; unknown members are
/// refused, so that a typo ("lhb") is never taken for a default.
RequirementsRead readRequirements(std::string_view json);

}  // namespace hd::design
