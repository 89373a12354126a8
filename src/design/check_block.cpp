#include "design/check_block.h"

#include <charconv>
#include <cmath>

#include "io/cp866.h"

namespace hd::design {

namespace {

/// The verdict as the block's first column shows it, padded to one width.
std::string_view verdictLabel(Verdict v) {
  switch (v) {
    case Verdict::Warn: return "ВНИМАНИЕ  ";
    case Verdict::Ok: return "НОРМА     ";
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
  if (c.verdict != Verdict::NotReached) {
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
  const auto f = static_cast<float>(value);
  char text[32];
  const bool whole = std::fabs(f) >= 1e4F && std::fabs(f) < 1e9F;
  const auto end = whole ? std::to_chars(text, text + sizeof text, f, std::chars_format::fixed, 0).ptr
                         : std::to_chars(text, text + sizeof text, f, std::chars_format::general, 4).ptr;
  return std::string(text, end);
}

std::string checkBlock(const Assessment& assessment) {
  std::size_t counts[3] = {0, 0, 0};
  constexpr Verdict kOrder[] = {Verdict::Warn, Verdict::Ok, Verdict::NotReached};
  for (const Check& c : assessment.checks)
    for (std::size_t k = 0; k < 3; ++k)
      if (c.verdict == kOrder[k]) ++counts[k];

  std::string block = "ПРОВЕРКА ПРОЕКТА (предупреждений: " + std::to_string(counts[0]) +
                      ", в норме: " + std::to_string(counts[1]) + ", нет данных: " + std::to_string(counts[2]) +
                      ")\r\n";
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
