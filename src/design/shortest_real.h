#pragma once
#include <string>

namespace hd::design {

/// The shortest decimal that reads back to the same binary32 value, in the
/// C locale's form whatever the process locale ("0.23", "1e-05", "-0").
/// `value` must hold a binary32 value. Not finite: "inf", "-inf", "nan".
std::string shortestReal(double value);

}  // namespace hd::design
