#include "design/shortest_real.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "io/number_text.h"

namespace hd::design {

namespace {

/// The digits of n with an exponent: "d.ddde-05" or "de+10", as printf's %e writes them.
std::string scientific(const std::string& digits, int exponent) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) out += '.' + digits.substr(1);
  out += exponent < 0 ? "e-" : "e+";
  const std::string e = std::to_string(std::abs(exponent));
  if (e.size() < 2) out += '0';
  return out + e;
}

/// The digits with the point at `exponent` (the power of ten of the first digit),
/// as %f writes them: a whole number is written with all its own digits.
std::string fixed(const std::string& digits, int exponent, double magnitude) {
  const int n = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (exponent + 1 >= n) {
    if (exponent >= 19) return std::string(static_cast<std::size_t>(exponent + 1), '9');  // longer than %e anyway
    return std::to_string(static_cast<std::uint64_t>(magnitude));
  }
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' + digits.substr(static_cast<std::size_t>(exponent + 1));
}

/// True when the decimal digits times ten to `scale` read back as `value`.
bool readsBack(std::uint64_t digits, int scale, float value) {
  if (value < std::numeric_limits<float>::min()) {
    // The reader takes the subnormal range as 0: count in steps of the
    // smallest subnormal instead, rounding to the nearest, ties to even.
    const long double steps = static_cast<long double>(digits) * std::pow(10.0L, scale) * std::ldexp(1.0L, 149);
    return std::nearbyint(steps) == std::ldexp(static_cast<long double>(value), 149);
  }
  const Parsed<float> read = parseReal(std::to_string(digits) + "E" + std::to_string(scale));
  return !read.fault && read.value == value;
}

}  // namespace

// The shortest digits are found by trying 1 to 9 significant digits: the nearest
// decimal of that length (found in double precision, with its neighbours for the
// rounding of the scaling) is read back by the program's own correctly rounding
// reader; of two as near, the even one, as printf rounds. Nine digits always read
// back. The library's floating-point to_chars is not used, as not every standard
// library of the builds has it.
std::string shortestReal(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const float v = static_cast<float>(value);
  const std::string sign = std::signbit(v) ? "-" : "";
  const double magnitude = std::fabs(static_cast<double>(v));
  if (magnitude == 0) return sign + "0";

  int top = static_cast<int>(std::floor(std::log10(magnitude)));
  if (std::pow(10.0, top) > magnitude) --top;
  if (std::pow(10.0, top + 1) <= magnitude) ++top;
  std::uint64_t digits = 0;
  int scale = 0;
  for (int n = 1; n <= 9; ++n) {
    scale = top - n + 1;
    // Powers of ten up to 1e22 are exact in double precision.
    const double scaled = scale < 0 ? magnitude * std::pow(10.0, -scale) : magnitude / std::pow(10.0, scale);
    const auto nearest = static_cast<std::uint64_t>(std::llround(scaled));
    bool found = false;
    double best = 0;
    for (std::uint64_t c = nearest > 0 ? nearest - 1 : 0; c <= nearest + 1; ++c) {
      if (c == 0 || !readsBack(c, scale, std::fabs(v))) continue;
      const double off = std::fabs(static_cast<double>(c) - scaled);
      // The nearest; of two as near, the even one.
      if (!found || off < best || (off == best && c % 2 == 0)) digits = c, best = off, found = true;
    }
    if (found || n == 9) {
      if (!found) digits = nearest;
      break;
    }
  }
  std::string text = std::to_string(digits);
  int exponent = scale + static_cast<int>(text.size()) - 1;  // power of ten of the first digit
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  const std::string f = fixed(text, exponent, magnitude), e = scientific(text, exponent);
  return sign + (f.size() <= e.size() ? f : e);
}

}  // namespace hd::design
