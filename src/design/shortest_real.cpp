#include "design/shortest_real.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace hd::design {

namespace {

/// The digits with an exponent: "d.ddde-05" or "de+10", as printf's %e writes them.
std::string scientific(std::string_view digits, int exponent) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  out += exponent < 0 ? "e-" : "e+";
  const int e = std::abs(exponent);
  if (e < 10) out += '0';
  return out + std::to_string(e);
}

/// The digits with the point at `exponent` (the power of ten of the first digit),
/// as %f writes them: a whole number is written with all its own digits
/// (240823472, not 240823470), which is as short.
std::string fixed(std::string_view digits, int exponent, float magnitude) {
  const int n = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + std::string(digits);
  if (exponent + 1 >= n) return fmt::format("{:.0f}", magnitude);
  const auto point = static_cast<std::size_t>(exponent + 1);
  return std::string(digits.substr(0, point)) + '.' + std::string(digits.substr(point));
}

}  // namespace

// fmt writes the shortest digits that read back to a binary32 value, the
// nearest of them to the value and of two as near the even one (Dragonbox);
// its own choice between fixed and exponent form is not always the shorter
// ("10000000000" for 1e10), so the digits and their power of ten are taken
// from its text and laid out again, the shorter way, fixed on a tie.
std::string shortestReal(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const float v = static_cast<float>(value);
  const std::string sign = std::signbit(v) ? "-" : "";
  const float magnitude = std::fabs(v);
  if (magnitude == 0) return sign + "0";

  // "123.45", "0.0001", "240823470", "1.5e-07", "3.4028235e+38": the
  // significant digits, where the point stands among them, and the exponent.
  char buffer[48];
  const auto end = fmt::format_to_n(buffer, sizeof buffer, "{}", magnitude).out;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  const std::string_view mantissa = text.substr(0, e);
  int exponent = e == std::string_view::npos ? 0 : std::atoi(std::string(text.substr(e + 1)).c_str());
  std::string digits;
  int before = 0;  // the digits before the point
  bool point = false;
  for (const char c : mantissa) {
    if (c == '.') {
      point = true;
      continue;
    }
    if (digits.empty() && c == '0') {  // the zeros of "0.000123"
      if (point) --before;
      continue;
    }
    digits += c;
    if (!point) ++before;
  }
  exponent += before - 1;  // the power of ten of the first digit
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const std::string f = fixed(digits, exponent, magnitude), s = scientific(digits, exponent);
  return sign + (f.size() <= s.size() ? f : s);
}

}  // namespace hd::design
