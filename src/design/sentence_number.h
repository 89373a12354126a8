#pragma once
#include <string>

namespace hd::design {

/// A number for a sentence: about three significant figures without trailing
/// zeros, no exponent, whatever the process locale ("0.23", "2.59", "736",
/// "1115"). Russian sentences take a decimal comma.
std::string numberEn(double value);
std::string numberRu(double value);

}  // namespace hd::design
