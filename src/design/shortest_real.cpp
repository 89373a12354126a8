#include "design/shortest_real.h"

#include <charconv>
#include <cmath>

namespace hd::design {

std::string shortestReal(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // std::to_chars takes no locale and gives the shortest round-trip form.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value)).ptr;
  return std::string(text, end);
}

}  // namespace hd::design
