#include "design/answers_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "design/shortest_real.h"

namespace hd::design {

namespace {

/// The powers of ten a double holds exactly.
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMostTens = static_cast<int>(std::size(kTens)) - 1;

/// The binary32 value that the decimal digits x 10^-scale read as, when that
/// is sure from double precision: the double nearest the decimal (one
/// correctly rounded operation on exact operands) lies clear of every midpoint
/// between two binary32 values, so rounding it again cannot differ from
/// rounding the decimal itself. None when it is not sure.
std::optional<float> surely(std::uint64_t digits, int scale) {
  const double d = static_cast<double>(digits);
  const double x = scale >= 0 ? d / kTens[scale] : d * kTens[-scale];
  const float f = static_cast<float>(x);
  const double below = static_cast<double>(std::nextafter(f, -std::numeric_limits<float>::infinity()));
  const double above = static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity()));
  const double margin = std::fabs(x) * 0x1p-50;
  if (std::fabs(x - (below + static_cast<double>(f)) / 2) <= margin ||
      std::fabs(x - (above + static_cast<double>(f)) / 2) <= margin)
    return std::nullopt;
  return f;
}

/// The digits x 10^-scale in plain decimal notation: "0.036", "25", "880".
std::string plain(std::uint64_t digits, int scale) {
  for (; scale > 0 && digits % 10 == 0; --scale) digits /= 10;
  std::string text = std::to_string(digits);
  if (scale <= 0) return text + std::string(static_cast<std::size_t>(-scale), '0');
  const std::size_t point = static_cast<std::size_t>(scale);
  if (text.size() <= point) text.insert(0, point - text.size() + 1, '0');
  text.insert(text.size() - point, 1, '.');
  return text;
}

}  // namespace

// The fewest significant digits whose decimal reads back as the value; where
// double precision cannot tell for sure, the search that goes through the
// program's own reader decides.
std::string answerNumber(float value) {
  const double a = std::fabs(static_cast<double>(value));
  if (!std::isfinite(a) || a < static_cast<double>(std::numeric_limits<float>::min())) return shortestReal(value);
  const int exponent = static_cast<int>(std::floor(std::log10(a)));
  const std::string sign = value < 0 ? "-" : "";
  for (int length = 1; length <= 9; ++length) {
    const int scale = length - 1 - exponent;
    if (scale > kMostTens || scale < -kMostTens) break;
    const double scaled = scale >= 0 ? a * kTens[scale] : a / kTens[-scale];
    const auto nearest = static_cast<std::uint64_t>(std::llround(scaled));
    for (const std::uint64_t digits : {nearest, nearest - 1, nearest + 1}) {
      if (digits == 0 || digits > 9999999999) continue;
      const auto read = surely(digits, scale);
      if (!read) return shortestReal(value);
      if (*read == static_cast<float>(a)) return sign + plain(digits, scale);
    }
  }
  return shortestReal(value);
}

std::string answersText(const Answers& a) {
  std::string out;
  const auto line = [&out](std::initializer_list<float> values) {
    bool first = true;
    for (float v : values) {
      if (!first) out += ' ';
      out += answerNumber(v);
      first = false;
    }
    out += '\n';
  };
  line({a.p});
  out += a.actuator == ActuatorKind::Motor ? "2\n" : "1\n";
  line({a.load, a.speed});
  line({a.kzu, a.kzc});
  line({a.gh, a.nhd, a.nob});
  line({a.speeds[0], a.speeds[1], a.speeds[2]});
  line({a.tubes[0], a.tubes[1], a.tubes[2]});
  line({a.fluid.rg, a.fluid.nyu});
  line({a.lines.lbc, a.lines.lhp, a.lines.lcl});
  line({a.lines.kmhp, a.lines.kmcl});
  if (a.actuator == ActuatorKind::Cylinder) out += a.pushing ? "4\n" : "3\n";
  return out;
}

}  // namespace hd::design
