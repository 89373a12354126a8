#include "design/shortest_real.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace hd::design {

namespace {

/// A decimal: its significant digits (no leading or trailing zero) and the
/// power of ten of the first one.
struct Decimal {
  char digits[12];
  int count = 0;
  int exponent = 0;
};

/// The shortest digits of a positive finite binary32 value. fmt writes the
/// fewest digits that read back, the nearest of them to the value and of two
/// as near the even one (Dragonbox), as "123.45", "0.0001", "240823470",
/// "1.5e-07" or "3.4028235e+38"; its own choice between the two forms is not
/// always the shorter ("10000000000" for 1e10), so only its digits and their
/// place are taken.
Decimal shortestDigits(float magnitude) {
  char text[48];
  const char* const end = fmt::format_to_n(text, sizeof text, FMT_COMPILE("{}"), magnitude).out;
  Decimal d;
  int before = 0;  // the significant digits before the point, less the zeros after it
  bool point = false;
  const char* p = text;
  for (; p < end && *p != 'e'; ++p) {
    if (*p == '.') {
      point = true;
    } else if (d.count == 0 && *p == '0') {  // the zeros of "0.000123"
      if (point) --before;
    } else {
      // Nine digits at most are significant; beyond them fmt's fixed form
      // only pads a whole number with zeros, which count in `before` alone.
      if (d.count < static_cast<int>(sizeof d.digits)) d.digits[d.count++] = *p;
      if (!point) ++before;
    }
  }
  int exponent = 0;
  if (p < end) {  // "e-07", "e+38"
    const bool negative = ++p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    if (negative) exponent = -exponent;
  }
  d.exponent = exponent + before - 1;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

}  // namespace

void appendShortestReal(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "nan";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-inf" : "inf";
    return;
  }
  const float v = static_cast<float>(value);
  if (std::signbit(v)) out += '-';
  const float magnitude = std::fabs(v);
  if (magnitude == 0) {
    out += '0';
    return;
  }
  const Decimal d = shortestDigits(magnitude);
  const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
  const int e = d.exponent;

  // The length of each form: %e is "d.ddde-05" (a binary32 exponent has at
  // most two digits); %f puts the point among the digits, or zeros before
  // them, or is the whole number.
  const int scientific = (d.count > 1 ? d.count + 1 : 1) + 4;
  const int fixed = e < 0 ? 1 + -e + d.count : e + 1 >= d.count ? e + 1 : d.count + 1;
  if (fixed <= scientific) {
    if (e < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-e - 1), '0');
      out += digits;
    } else if (e + 1 >= d.count) {
      // All its own digits (240823472, not 240823470), as short; a whole
      // number of at most 13 digits here, held exactly by a 64-bit integer.
      fmt::format_to(std::back_inserter(out), FMT_COMPILE("{}"), static_cast<std::uint64_t>(magnitude));
    } else {
      const auto point = static_cast<std::size_t>(e + 1);
      out += digits.substr(0, point);
      out += '.';
      out += digits.substr(point);
    }
    return;
  }
  out += digits[0];
  if (d.count > 1) {
    out += '.';
    out += digits.substr(1);
  }
  out += e < 0 ? "e-" : "e+";
  const int magnitudeOfE = e < 0 ? -e : e;
  if (magnitudeOfE < 10) out += '0';
  fmt::format_to(std::back_inserter(out), FMT_COMPILE("{}"), magnitudeOfE);
}

std::string shortestReal(double value) {
  std::string text;
  appendShortestReal(text, value);
  return text;
}

}  // namespace hd::design
