#include "design/sentence_number.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace hd::design {

std::string numberEn(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  int decimals = 0;
  if (value != 0) decimals = 2 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
  if (decimals < 0) decimals = 0;
  if (decimals > 8) decimals = 8;
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  // Nothing left after rounding but zeros (and a sign): plain zero.
  if (std::string_view(text, end).find_first_not_of("-0.") == std::string_view::npos) return std::string(1, '0');
  std::string s(text, end);
  // Trailing zeros after the point say nothing in a sentence.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

std::string numberRu(double value) {
  std::string s = numberEn(value);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace hd::design
