#pragma once
#include <string>

#include "design/checks.h"

namespace hd::design {

/// The design checks as the screen shows them after a run (--check), in
/// Russian like the dialogue. A heading with the counts; then the checks,
/// warnings first, then those that need a figure the dialogue does not ask,
/// those that hold and those the run did not reach, each group in the order of
/// the checks. A check takes two lines, each in one decimal style: its verdict,
/// id, figure, value, unit and limits as they are, with a decimal point
/// ("  ВНИМАНИЕ    pump.delivery: qhd = 0.23 dm3/s (норма 0.66...1.32)"), and
/// below it its Russian sentence, with a decimal comma. Checks of one group
/// that say the same sentence stand together, the sentence once after them.
/// Then the suggestions, each line once (a suggestion that repeats an earlier
/// one's choice is left out), and one line that says how to get the answers
/// file of the suggested design, or why there is none. Code page 866 lines
/// ended by CR LF, like every other line of the screen.
std::string checkBlock(const Assessment& assessment);

/// A figure as the block shows it: four significant digits, whole numbers
/// from 1000 on, no trailing zeros ("0.736", "2.66", "1235", "156817", "0.00001").
std::string blockReal(double value);

}  // namespace hd::design
