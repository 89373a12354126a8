#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "io/fault.h"

namespace hd {

/// The outcome of reading a value text: a value, or the fault it gives.
template <class T>
struct Parsed {
  T value{};
  std::optional<FaultCode> fault;
};

/// Reads a value text by the integer rules: sign, decimal digits, or the radix
/// form base#digits; 32-bit magnitudes.
Parsed<std::int32_t> parseInteger(std::string_view text);

/// Reads a value text by the real rules (digits, one point, an E/D exponent or a
/// signed exponent without letter) and rounds it correctly to single precision.
/// Magnitudes below the smallest normal single-precision value read as 0.
Parsed<float> parseReal(std::string_view text);

}  // namespace hd
