#pragma once
#include <string>

#include "design/checks.h"

namespace hd::design {

/// The design checks as the screen shows them after a run (--check), in
/// Russian like the dialogue: a heading with the counts, one line a check
/// (warnings first, then those that hold, then those the run did not reach,
/// each group in the order of the checks), then the suggestions. Code page
/// 866 lines ended by CR LF, like every other line of the screen.
std::string checkBlock(const Assessment& assessment);

/// A figure as the block shows it: four significant digits, whole numbers
/// from 1000 on, no trailing zeros ("0.736", "2.66", "1235", "156817", "0.00001").
std::string blockReal(double value);

}  // namespace hd::design
