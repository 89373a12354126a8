#include "design/check_block.h"

#include <cmath>

#include "io/cp866.h"
#include "io/number_field.h"

namespace hd::design {

namespace {

/// The verdict as the block's first column shows it, padded to one width.
std::string_view verdictLabel(Verdict v) {
  switch (v) {
    case Verdict::Warn: return "ВНИМАНИЕ  ";
    case Verdict::Ok: return "НОРМА     ";
    case Verdict::NeedsInput: return "НЕ ЗАДАНО ";
    case Verdict::NotReached: break;
  }
  return "НЕТ ДАННЫХ";
}

/// The limits of a check: "(норма 0.5...1.5)", "(норма >= 0.66)", or none.
std::string limits(const Check& c) {
  if (c.low && c.high) return " (норма " + blockReal(*c.low) + "..." + blockReal(*c.high) + ")";
  if (c.low) return " (норма >= " + blockReal(*c.low) + ")";
  if (c.high) return " (норма <= " + blockReal(*c.high) + ")";
  return {};
}

/// A text of a check on the block's one line: control characters become blanks.
std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return line;
}

std::string checkLine(const Check& c) {
  std::string line = "  ";
  line += verdictLabel(c.verdict);
  line += "  ";
  line += oneLine(c.figure);
  if (c.verdict != Verdict::NotReached && c.verdict != Verdict::NeedsInput) {
    line += " = ";
    line += blockReal(c.value);
    if (!c.unit.empty()) {
      line += ' ';
      line += oneLine(c.unit);
    }
    line += limits(c);
  }
  if (!c.ru.empty()) {
    line += ": ";
    line += oneLine(c.ru);
  }
  line += "\r\n";
  return line;
}

}  // namespace

std::string blockReal(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  // The decimals that give four significant digits, none from 1000 on; the
  // field is the program's own fixed-point rendering (half away from zero).
  const double magnitude = std::fabs(value);
  int decimals = 0;
  for (double limit = 1000; decimals < 9 && magnitude < limit; limit /= 10) ++decimals;
  std::string text = formatFixed(static_cast<float>(value), 48, decimals);
  text.erase(0, text.find_first_not_of(' '));
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
  if (digits.empty()) return "0";  // too small for the decimals shown
  std::string out;
  if (negative) out += '-';
  if (digits[0] == '.') out += '0';
  out += digits;
  return out;
}

std::string checkBlock(const Assessment& assessment) {
  std::size_t counts[4] = {0, 0, 0, 0};
  constexpr Verdict kOrder[] = {Verdict::Warn, Verdict::NeedsInput, Verdict::Ok, Verdict::NotReached};
  for (const Check& c : assessment.checks)
    for (std::size_t k = 0; k < std::size(kOrder); ++k)
      if (c.verdict == kOrder[k]) ++counts[k];

  std::string block = "ПРОВЕРКА ПРОЕКТА (предупреждений: " + std::to_string(counts[0]) +
                      ", в норме: " + std::to_string(counts[2]) + ", нет данных: " + std::to_string(counts[3]) +
                      (counts[1] ? ", не задано: " + std::to_string(counts[1]) : std::string()) + ")\r\n";
  if (assessment.checks.empty()) block += "  Проверок нет.\r\n";
  for (Verdict v : kOrder)
    for (const Check& c : assessment.checks)
      if (c.verdict == v) block += checkLine(c);
  if (!assessment.suggestions.empty()) {
    block += "ПРЕДЛОЖЕНИЯ\r\n";
    for (const Suggestion& s : assessment.suggestions) block += "  - " + oneLine(s.ru) + "\r\n";
  }
  return utf8ToCp866(block);
}

}  // namespace hd::design
