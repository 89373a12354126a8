#include "io/number_field.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace hd {

namespace {

/// A positive value written as 0.D1D2D3... x 10^exp, D1 not 0, no trailing zeros.
struct DecimalDigits {
  std::string digits;
  int exp = 0;
};

/// Multiplies a little-endian base-10 digit vector by a small factor.
void multiplyDigits(std::string& le, int factor) {
  int carry = 0;
  for (char& d : le) {
    const int v = d * factor + carry;
    d = static_cast<char>(v % 10);
    carry = v / 10;
  }
  while (carry) {
    le.push_back(static_cast<char>(carry % 10));
    carry /= 10;
  }
}

/// The exact decimal expansion of a finite nonzero |x|.
DecimalDigits exactDigits(float x) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  std::uint32_t mantissa = bits & 0x7FFFFF;
  int binExp;  // |x| = mantissa x 2^binExp
  if (biased == 0) {
    binExp = -149;
  } else {
    mantissa |= 0x800000;
    binExp = biased - 150;
  }
  std::string le;  // little-endian decimal digits, values 0..9
  for (std::uint32_t m = mantissa; m; m /= 10) le.push_back(static_cast<char>(m % 10));
  int pointShift = 0;  // value = (digits of le) x 10^pointShift
  if (binExp >= 0) {
    for (int i = 0; i < binExp; ++i) multiplyDigits(le, 2);
  } else {
    for (int i = 0; i < -binExp; ++i) multiplyDigits(le, 5);
    pointShift = binExp;
  }
  DecimalDigits out;
  out.digits.reserve(le.size());
  for (auto it = le.rbegin(); it != le.rend(); ++it) out.digits.push_back(static_cast<char>('0' + *it));
  out.exp = static_cast<int>(out.digits.size()) + pointShift;
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

/// Rounds the digit string to its first k digits (k >= 0) by the digit after them,
/// half up; a carry past the first digit yields "1" and raises exp.
void roundDigits(DecimalDigits& v, std::size_t k) {
  if (v.digits.size() <= k) return;
  const bool up = v.digits[k] >= '5';
  v.digits.resize(k);
  if (up) {
    std::size_t i = k;
    while (i > 0 && v.digits[i - 1] == '9') --i;
    if (i == 0) {
      v.digits = "1";
      v.exp += 1;
    } else {
      v.digits.resize(i);
      v.digits[i - 1] += 1;
    }
  }
  while (!v.digits.empty() && v.digits.back() == '0') v.digits.pop_back();
}

std::string fit(const std::string& text, int w) {
  const auto width = static_cast<std::size_t>(w);
  if (text.size() > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string formatFixed(float x, int w, int d) {
  if (!std::isfinite(x)) return std::string(static_cast<std::size_t>(w), '*');
  bool negative = std::signbit(x);
  DecimalDigits v;
  if (x == 0) {
    v.digits = "0";
    negative = false;
  } else {
    v = exactDigits(x);
    roundDigits(v, 16);
  }
  const int n = d + v.exp;
  if (n < 0) return fit("." + std::string(static_cast<std::size_t>(d), '0'), w);

  const int k = std::min(n, 7);
  if (static_cast<int>(v.digits.size()) > k) {
    roundDigits(v, static_cast<std::size_t>(k));
    if (v.digits.empty()) {  // everything was cut and nothing carried in
      negative = false;
      v.digits = "0";
    }
  }
  auto digitAt = [&](int i) { return i < static_cast<int>(v.digits.size()) ? v.digits[i] : '0'; };

  std::string text;
  if (negative) text += '-';
  for (int i = 0; i < v.exp; ++i) text += digitAt(i);
  text += '.';
  if (v.exp < 0) {
    text.append(static_cast<std::size_t>(-v.exp), '0');
    for (int i = 0; i < d + v.exp; ++i) text += digitAt(i);
  } else {
    for (int i = 0; i < d; ++i) text += digitAt(v.exp + i);
  }
  return fit(text, w);
}

std::string formatInteger(std::int32_t v, int w) {
  const std::int64_t wide = v;
  std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude);
  if (v < 0) digits.insert(digits.begin(), '-');
  return fit(digits, w);
}

}  // namespace hd
