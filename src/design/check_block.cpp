#include "design/check_block.h"

#include <cmath>
#include <string_view>
#include <vector>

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

/// Appends a text of a check as one line of the block: control characters become blanks.
void appendOneLine(std::string& block, std::string_view text) {
  const std::size_t at = block.size();
  block += text;
  for (std::size_t i = at; i < block.size(); ++i)
    if (static_cast<unsigned char>(block[i]) < 0x20 || block[i] == 0x7F) block[i] = ' ';
}

/// Appends the limits of a check: " (норма 0.5...1.5)", " (норма >= 0.66)", or none.
void appendLimits(std::string& block, const Check& c) {
  if (!c.low && !c.high) return;
  block += " (норма ";
  if (c.low && c.high) {
    block += blockReal(*c.low);
    block += "...";
    block += blockReal(*c.high);
  } else {
    block += c.low ? ">= " : "<= ";
    block += blockReal(c.low ? *c.low : *c.high);
  }
  block += ')';
}

/// Where a check's sentence starts, under its id.
constexpr std::string_view kSentenceIndent = "              ";

/// The first line of a check: its verdict, id and figure, and when it was
/// made the figure's value, unit and limits, all with a decimal point.
void appendCheckLine(std::string& block, const Check& c) {
  block += "  ";
  block += verdictLabel(c.verdict);
  block += "  ";
  appendOneLine(block, c.id);
  block += ": ";
  appendOneLine(block, c.figure);
  if (c.verdict != Verdict::NotReached && c.verdict != Verdict::NeedsInput) {
    if (c.overflow) {
      block += " = переполнение";  // its value 0 only stands in for it in the figures file
    } else {
      block += " = ";
      block += blockReal(c.value);
      if (!c.unit.empty()) {
        block += ' ';
        appendOneLine(block, c.unit);
      }
      appendLimits(block, c);
    }
  }
  block += "\r\n";
}

/// The suggestion's kind: its id up to the first point ("cylinder" of "cylinder.2").
std::string_view kindOf(std::string_view id) { return id.substr(0, id.find('.')); }

/// Whether two suggestions offer the same choice: one kind, the same figures.
bool sameChoice(const Suggestion& a, const Suggestion& b) {
  if (kindOf(a.id) != kindOf(b.id) || a.values.size() != b.values.size() || a.values.empty()) return false;
  for (std::size_t i = 0; i < a.values.size(); ++i)
    if (a.values[i].name != b.values[i].name || a.values[i].value != b.values[i].value) return false;
  return true;
}

/// How to get the answers file of the suggested design: the figures file holds it.
constexpr std::string_view kAnswersLine =
    "Файл ответов предложенного проекта: запустите расчёт с ключом --figures ИМЯ.json и сохраните "
    "поле suggestedAnswers этого файла как файл ответов (по одному ответу в строке).";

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

  std::string block;
  block.reserve(8192);
  block += "ПРОВЕРКА ПРОЕКТА (предупреждений: " + std::to_string(counts[0]) + ", в норме: " +
           std::to_string(counts[2]) + ", нет данных: " + std::to_string(counts[3]) +
           (counts[1] ? ", не задано: " + std::to_string(counts[1]) : std::string()) + ")\r\n";
  if (assessment.checks.empty()) block += "  Проверок нет.\r\n";
  const std::vector<Check>& checks = assessment.checks;
  std::vector<bool> shown(checks.size(), false);
  for (Verdict v : kOrder)
    for (std::size_t i = 0; i < checks.size(); ++i) {
      if (checks[i].verdict != v || shown[i]) continue;
      // This check, and the later ones of its group that say the same, then the sentence.
      for (std::size_t j = i; j < checks.size(); ++j)
        if (!shown[j] && checks[j].verdict == v && (j == i || (!checks[i].ru.empty() && checks[j].ru == checks[i].ru))) {
          appendCheckLine(block, checks[j]);
          shown[j] = true;
        }
      if (!checks[i].ru.empty()) {
        block += kSentenceIndent;
        appendOneLine(block, checks[i].ru);
        block += "\r\n";
      }
    }
  const std::vector<Suggestion>& suggestions = assessment.suggestions;
  if (!suggestions.empty()) {
    block += "ПРЕДЛОЖЕНИЯ\r\n";
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      bool repeated = false;
      for (std::size_t j = 0; j < i && !repeated; ++j)
        repeated = suggestions[j].ru == suggestions[i].ru || sameChoice(suggestions[j], suggestions[i]);
      if (repeated) continue;
      block += "  - ";
      appendOneLine(block, suggestions[i].ru);
      block += "\r\n";
    }
  }
  if (!assessment.noDesignRu.empty()) {
    appendOneLine(block, assessment.noDesignRu);
    block += "\r\n";
  } else if (!assessment.suggestedAnswers.empty()) {
    block += kAnswersLine;
    block += "\r\n";
  }
  return utf8ToCp866(block);
}

}  // namespace hd::design
