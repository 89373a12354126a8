#include "design/shortest_real.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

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

/// The shortest digits of a positive finite binary32 value: the fewest that
/// read back, the nearest of them to the value and of two as near the even
/// one, as fmt's Dragonbox finds them for "{}" (fmt 9's to_decimal, which its
/// writer of "{}" calls; cmake/fmt_headers.cmake holds the build to fmt 9).
/// Taken as a significand and a power of ten, without fmt's writer and its
/// choice between the fixed and exponent forms.
Decimal shortestDigits(float magnitude) {
  const auto shortest = fmt::detail::dragonbox::to_decimal(magnitude);
  Decimal d;  // a binary32 value's significand has at most 10 digits
  d.count = static_cast<int>(std::to_chars(d.digits, d.digits + sizeof d.digits, shortest.significand).ptr - d.digits);
  d.exponent = shortest.exponent + d.count - 1;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

/// The decimal digits of a non-negative integer.
template <class Integer>
void appendDigits(std::string& out, Integer n) {
  char text[24];
  out.append(text, std::to_chars(text, text + sizeof text, n).ptr);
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
      appendDigits(out, static_cast<std::uint64_t>(magnitude));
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
  appendDigits(out, magnitudeOfE);
}

std::string shortestReal(double value) {
  std::string text;
  appendShortestReal(text, value);
  return text;
}

}  // namespace hd::design
