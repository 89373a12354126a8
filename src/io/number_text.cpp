#include "io/number_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace hd {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// The value of a digit of the radix form (0-9, A-Z in either case), or -1.
int radixDigit(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

/// A nonnegative integer of any size, little-endian 32-bit limbs.
class BigNat {
 public:
  explicit BigNat(std::uint32_t v = 0) {
    if (v) limbs_.push_back(v);
  }

  void mulAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t v = std::uint64_t(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(v);
      carry = v >> 32;
    }
    if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  BigNat shifted(int bits) const {
    BigNat out;
    if (limbs_.empty()) return out;
    const int whole = bits / 32, part = bits % 32;
    out.limbs_.assign(static_cast<std::size_t>(whole), 0);
    std::uint32_t carry = 0;
    for (std::uint32_t limb : limbs_) {
      out.limbs_.push_back(part ? (limb << part) | carry : limb);
      carry = part ? limb >> (32 - part) : 0;
    }
    if (carry) out.limbs_.push_back(carry);
    return out;
  }

  int bitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(limbs_.size() - 1) * 32 + (32 - std::countl_zero(limbs_.back()));
  }

  friend int compare(const BigNat& a, const BigNat& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
  }

  /// this -= b, for b <= this.
  void subtract(const BigNat& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t v = std::int64_t(limbs_[i]) - borrow - (i < b.limbs_.size() ? std::int64_t(b.limbs_[i]) : 0);
      borrow = v < 0;
      if (v < 0) v += std::int64_t(1) << 32;
      limbs_[i] = static_cast<std::uint32_t>(v);
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

BigNat powerOfTen(int k) {
  BigNat v(1);
  for (int i = 0; i < k; ++i) v.mulAdd(10, 0);
  return v;
}

/// q = floor(n / m) for a quotient below 2^26, and n becomes the remainder.
std::uint32_t divideSmallQuotient(BigNat& n, const BigNat& m) {
  std::uint32_t q = 0;
  for (int bit = 25; bit >= 0; --bit) {
    const BigNat t = m.shifted(bit);
    if (compare(n, t) >= 0) {
      n.subtract(t);
      q |= std::uint32_t(1) << bit;
    }
  }
  return q;
}

constexpr int kMantissaBits = 24;
constexpr int kMinNormalExp = -149;  // q x 2^b with q >= 2^23 is normal for b >= -149
constexpr int kMaxExp = 104;         // (2^24 - 1) x 2^104 is the largest finite value

/// The powers of ten a double holds exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// The single-precision value nearest to digits x 10^exp10 when double
/// precision makes it sure, else none (the exact division then decides).
/// With at most 15 digits (below 2^53) and a power of ten a double holds,
/// x = digits x 10^exp10 is one correctly rounded operation on exact
/// operands: |x - v| <= |x| 2^-53 for the decimal's value v. Rounding x to
/// single precision gives v's nearest value unless a midpoint between two
/// single-precision values lies within that distance of x, when v and x
/// might lie on its two sides (or v on it, a tie); any x within |x| 2^-50 of
/// a midpoint is left to the exact division. Normal values only, away from
/// the ends of the range, where the exact division rounds as it must.
std::optional<float> surelyNearest(std::string_view digits, int exp10) {
  if (digits.size() > 15 || exp10 > 22 || exp10 < -22) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : digits) n = n * 10 + static_cast<std::uint64_t>(c - '0');
  const double d = static_cast<double>(n);
  const double x = exp10 >= 0 ? d * kExactTens[exp10] : d / kExactTens[-exp10];
  if (!(x >= 0x1p-120 && x <= 0x1p120)) return std::nullopt;
  const float f = static_cast<float>(x);
  const double below = static_cast<double>(std::nextafter(f, 0.0f));
  const double above = static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity()));
  const double margin = x * 0x1p-50;
  if (std::fabs(x - (below + static_cast<double>(f)) / 2) <= margin ||
      std::fabs(x - (above + static_cast<double>(f)) / 2) <= margin)
    return std::nullopt;
  return f;
}

/// The single-precision value nearest to digits x 10^exp10, digits without
/// leading zeros and not all zero; nullopt when it rounds beyond the range.
std::optional<float> nearestFloat(std::string_view digits, int exp10) {
  const int magnitude = static_cast<int>(digits.size()) + exp10;  // 10^(magnitude-1) <= v < 10^magnitude
  if (magnitude > 40) return std::nullopt;
  if (magnitude < -45) return 0.0f;
  if (const std::optional<float> sure = surelyNearest(digits, exp10)) return sure;
  BigNat num;
  for (char c : digits) num.mulAdd(10, static_cast<std::uint32_t>(c - '0'));
  BigNat den(1);
  if (exp10 >= 0) {
    for (int i = 0; i < exp10; ++i) num.mulAdd(10, 0);
  } else {
    den = powerOfTen(-exp10);
  }
  int b = num.bitLength() - den.bitLength() - kMantissaBits;
  std::uint32_t q = 0;
  BigNat rem, divisor;
  for (;;) {
    rem = b < 0 ? num.shifted(-b) : num;
    divisor = b > 0 ? den.shifted(b) : den;
    q = divideSmallQuotient(rem, divisor);
    if (q >= (1u << kMantissaBits)) {
      ++b;
    } else if (q < (1u << (kMantissaBits - 1))) {
      --b;
    } else {
      break;
    }
  }
  if (b < kMinNormalExp) {  // rounded at the spacing of the smallest exponent
    b = kMinNormalExp;
    rem = num.shifted(-b);
    divisor = den;
    q = divideSmallQuotient(rem, divisor);
  }
  const int half = compare(rem.shifted(1), divisor);
  if (half > 0 || (half == 0 && (q & 1))) ++q;
  if (q == (1u << kMantissaBits)) {
    q >>= 1;
    ++b;
  }
  if (b > kMaxExp) return std::nullopt;
  if (q < (1u << (kMantissaBits - 1))) return 0.0f;  // below the smallest normal value
  return std::ldexp(static_cast<float>(q), b);
}

}  // namespace

Parsed<std::int32_t> parseInteger(std::string_view t) {
  constexpr std::uint64_t kLimit = std::uint64_t(1) << 32;
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  const std::size_t baseStart = i;
  std::uint64_t acc = 0;
  for (; i < t.size() && isDigit(t[i]); ++i) acc = std::min(acc * 10 + std::uint64_t(t[i] - '0'), kLimit);
  bool decimal = true;
  if (i < t.size()) {
    if (t[i] != '#') return {0, FaultCode::F6101};
    std::uint64_t base = 16;
    if (i > baseStart && acc != 0) {
      if (acc < 2 || acc > 36) return {0, FaultCode::F6303};
      base = acc;
    }
    decimal = base == 10;
    acc = 0;
    for (++i; i < t.size(); ++i) {
      if (t[i] == '#') return {0, FaultCode::F6302};
      const int d = radixDigit(t[i]);
      if (d < 0 || static_cast<std::uint64_t>(d) >= base) return {0, FaultCode::F6101};
      acc = std::min(acc * base + static_cast<std::uint64_t>(d), kLimit);
    }
  }
  if (acc >= (decimal ? kLimit / 2 : kLimit)) return {0, FaultCode::F6100};
  const auto bits = static_cast<std::uint32_t>(acc);
  return {static_cast<std::int32_t>(negative ? 0u - bits : bits), std::nullopt};
}

Parsed<float> parseReal(std::string_view t) {
  if (t.size() > 100) return {0, FaultCode::F6103};
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  std::string digits;  // significant digits of the mantissa
  int fractionDigits = 0;
  bool anyDigit = false, point = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      anyDigit = true;
      if (point) ++fractionDigits;
      if (!digits.empty() || t[i] != '0') digits.push_back(t[i]);
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  long exponent = 0;
  if (i < t.size()) {
    const char c = t[i];
    const bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd';
    if (!letter && c != '+' && c != '-') return {0, FaultCode::F6103};
    if (letter) ++i;
    bool expNegative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) expNegative = t[i++] == '-';
    if (i >= t.size() || !isDigit(t[i])) return {0, FaultCode::F6103};
    for (; i < t.size() && isDigit(t[i]); ++i) exponent = std::min(exponent * 10 + (t[i] - '0'), 100000L);
    if (i != t.size()) return {0, FaultCode::F6103};
    if (expNegative) exponent = -exponent;
  }
  const float zero = negative ? -0.0f : 0.0f;
  if (!anyDigit || digits.empty()) return {zero, std::nullopt};
  // Trailing zeros of the digits only scale the value.
  int exp10 = static_cast<int>(exponent) - fractionDigits;
  while (digits.back() == '0') {
    digits.pop_back();
    ++exp10;
  }
  const std::optional<float> v = nearestFloat(digits, exp10);
  if (!v) return {0, FaultCode::F6104};
  return {negative ? -*v : *v, std::nullopt};
}

}  // namespace hd
