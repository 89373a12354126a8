#pragma once
#include <string>

namespace hd::design {

/// The shortest decimal that reads back to the same binary32 value, in the
/// C locale's form whatever the process locale ("0.23", "1e-05", "-0"):
/// the fewest significant digits, written the shorter of printf's %f and %e
/// ways, %f when both are as long, a whole number in %f with all its own
/// digits. `value` must hold a binary32 value. Not finite: "inf", "-inf", "nan".
std::string shortestReal(double value);

/// The same, appended to `out`.
void appendShortestReal(std::string& out, double value);

}  // namespace hd::design
