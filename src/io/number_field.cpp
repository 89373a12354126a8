#include "io/number_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "io/float_bits.h"

namespace hd {

namespace {

/// A positive value written as 0.D1D2D3... x 10^exp, D1 not 0, no trailing zeros.
struct DecimalDigits {
  std::string digits;
  int exp = 0;
};

/// A nonnegative integer in little-endian limbs of nine decimal digits.
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kLimbBase = 1000000000;

void multiplyLimbs(Limbs& limbs, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs) {
    const std::uint64_t v = std::uint64_t(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(v % kLimbBase);
    carry = v / kLimbBase;
  }
  while (carry) {
    limbs.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
    carry /= kLimbBase;
  }
}

/// Multiplies by base^count, in factors that fit one limb multiplication.
void multiplyByPower(Limbs& limbs, std::uint32_t base, int count, int perStep) {
  std::uint32_t step = 1;
  for (int i = 0; i < perStep; ++i) step *= base;
  for (; count >= perStep; count -= perStep) multiplyLimbs(limbs, step);
  std::uint32_t rest = 1;
  for (int i = 0; i < count; ++i) rest *= base;
  if (rest > 1) multiplyLimbs(limbs, rest);
}

/// The exact decimal expansion of a finite nonzero |x|.
DecimalDigits exactDigits(float x) {
  const std::uint32_t bits = floatBits(x);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  std::uint32_t mantissa = bits & 0x7FFFFF;
  int binExp;  // |x| = mantissa x 2^binExp
  if (biased == 0) {
    binExp = -149;
  } else {
    mantissa |= 0x800000;
    binExp = biased - 150;
  }
  Limbs limbs{mantissa % kLimbBase};
  if (mantissa >= kLimbBase) limbs.push_back(mantissa / kLimbBase);
  int pointShift = 0;  // |x| = (the integer in limbs) x 10^pointShift
  if (binExp >= 0) {
    multiplyByPower(limbs, 2, binExp, 29);  // 2^29 < 10^9
  } else {
    multiplyByPower(limbs, 5, -binExp, 13);  // 5^13 < 2^32; m x 2^-k = m x 5^k / 10^k
    pointShift = binExp;
  }
  DecimalDigits out;
  out.digits = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(limbs[i]);
    out.digits.append(9 - part.size(), '0');
    out.digits += part;
  }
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
      v.digits.assign(1, '1');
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
    v.digits.assign(1, '0');
    negative = false;
  } else {
    v = exactDigits(x);
    roundDigits(v, 16);
  }
  const int n = d + v.exp;
  if (n < 0) {  // below the field's resolution: a point and zeros, no sign
    std::string zero(static_cast<std::size_t>(d) + 1, '0');
    zero[0] = '.';
    return fit(zero, w);
  }

  const int k = std::min(n, 7);
  if (static_cast<int>(v.digits.size()) > k) {
    roundDigits(v, static_cast<std::size_t>(k));
    if (v.digits.empty()) {  // everything was cut and nothing carried in
      negative = false;
      v.digits.assign(1, '0');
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
