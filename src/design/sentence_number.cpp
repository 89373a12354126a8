#include "design/sentence_number.h"

#include <cmath>

namespace hd::design {

namespace {

/// The decimal digits of a non-negative integer.
std::string digitsOf(long long n) { return std::to_string(n); }

constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

}  // namespace

std::string numberEn(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";
  const double x = std::fabs(value);
  const int exponent = static_cast<int>(std::floor(std::log10(x)));
  // Digits up to the third significant one, never more than eight decimals;
  // the integer part whole. Formed from integers: no locale, no exponent.
  int decimals = 2 - exponent;
  if (decimals < 0) decimals = 0;
  if (decimals > 8) decimals = 8;
  std::string digits;
  if (x < 1e15) {
    digits = digitsOf(std::llround(x * kPowersOfTen[decimals]));
  } else {  // three figures and zeros, beyond what an integer holds
    digits = digitsOf(std::llround(x / std::pow(10.0, exponent - 2))) +
             std::string(static_cast<std::size_t>(exponent - 2), '0');
  }
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals))
      digits.insert(0, static_cast<std::size_t>(decimals) - digits.size() + 1, '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    while (digits.back() == '0') digits.pop_back();  // trailing zeros say nothing in a sentence
    if (digits.back() == '.') digits.pop_back();
  }
  if (digits == "0") return digits;  // nothing left after rounding
  return value < 0 ? "-" + digits : digits;
}

std::string numberRu(double value) {
  std::string s = numberEn(value);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace hd::design
