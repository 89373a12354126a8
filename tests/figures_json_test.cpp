// The pieces of the figures file and of the --check block: JSON strings and
// reals, the document's layout, the block's lines, code page 866 from UTF-8.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "calc/layouts.h"
#include "design/check_block.h"
#include "design/check_kit.h"
#include "design/figures_json.h"
#include "design/json_text.h"
#include "io/cp866.h"

namespace hd::test {
namespace {

using namespace design;

TEST(JsonString, EscapesWhatJsonAsksAndPassesUtf8) {
  const struct {
    const char* name;
    std::string in, out;
  } cases[] = {
      {"plain", "pump.delivery", "\"pump.delivery\""},
      {"empty", "", "\"\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"control characters", std::string("\n\t\r\x01\x1f", 5) + std::string(1, '\0'),
       "\"\\u000a\\u0009\\u000d\\u0001\\u001f\\u0000\""},
      {"delete and slash pass", "\x7f/", "\"\x7f/\""},
      {"Cyrillic passes", "Насос мал", "\"Насос мал\""},
      {"four-byte character passes", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"replacement character passes", "\xEF\xBF\xBD", "\"\xEF\xBF\xBD\""},
      {"stray continuation byte", "a\x80z", "\"a\\ufffdz\""},
      {"byte no UTF-8 has", "\xff", "\"\\ufffd\""},
      {"sequence cut short", "\xD0z", "\"\\ufffdz\""},
      {"three-byte sequence cut short", "\xE2\x82z", "\"\\ufffdz\""},
      {"sequence cut at the end", "\xE2\x82", "\"\\ufffd\""},  // one for the maximal part, as Unicode advises
      {"overlong form", "\xC0\xAF", "\"\\ufffd\""},
      {"overlong three-byte form", "a\xE0\x80\xAFz", "\"a\\ufffdz\""},
      {"three-byte character passes", "5\xE2\x80\x94\xE2\x84\x96", "\"5\xE2\x80\x94\xE2\x84\x96\""},
      {"surrogate", "\xED\xA0\x80", "\"\\ufffd\""},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\"\\ufffd\""},
  };
  for (const auto& c : cases) {
    std::string out;
    appendJsonString(out, c.in);
    EXPECT_EQ(out, c.out) << c.name;
  }
}

TEST(JsonReal, ShortestDecimalOfTheBinary32ValueOrNull) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1F, "0.1"},            // not 0.10000000149011612, the double's digits
      {6.6000004F, "6.6000004"},
      {1e-5F, "1e-05"},
      {-0.0, "-0"},
      {0.0, "0"},
      {700, "700"},
      {16777216.0F, "16777216"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
      {std::nan(""), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(jsonReal(c.value), c.text) << c.text;
}

/// A check as the design checks give one.
Check check(std::string_view id, Verdict v, std::string_view figure, double value, std::optional<double> low,
            std::optional<double> high, std::string_view unit, std::string ru, std::string en) {
  Check c;
  c.id = id;
  c.verdict = v;
  c.figure = figure;
  c.value = value;
  c.low = low;
  c.high = high;
  c.unit = unit;
  c.ru = std::move(ru);
  c.en = std::move(en);
  return c;
}

Assessment sample() {
  Assessment a;
  a.checks.push_back(check("losses", Verdict::Ok, "php", 0.125F, {}, 0.25F, "", "Потери малы.", "Losses are small."));
  a.checks.push_back(check("pump.delivery", Verdict::Warn, "qhd", 0.23F, 0.66F, 1.32F, "dm3/s",
                           "Насос мал: подача 0.23 < 0.66.", "The pump is small."));
  a.checks.push_back(check("cylinder.row", Verdict::NotReached, "dpcp", 0, {}, {}, "mm", "Нет \"таблицы\".", ""));
  a.checks.push_back(check("line.speed", Verdict::Warn, "v2", 5.5F, {}, 5, "m/s", "Быстро\nочень.", "Fast."));
  Suggestion s;
  s.id = "pump.1500";
  s.values = {{"gh", 0.032F}, {"nhd", 25}};
  s.ru = "Насос 32 см³ при 1500 об/мин.";
  s.en = "A pump of 32 cm3 at 1500 rev/min.";
  a.suggestions.push_back(s);
  a.checks[1].source = "ГОСТ 13824-80";
  a.suggestedAnswers = "10\n1\n50 0.1\n";
  return a;
}

TEST(FiguresJson, ARunThatEndedAtOnce) {
  const RunFigures none;
  EXPECT_EQ(figuresJson(1, FaultCode::F6501, none, {}),
            "{\n"
            "  \"status\": 1,\n"
            "  \"fault\": \"F6501\",\n"
            "  \"actuator\": null,\n"
            "  \"mode\": null,\n"
            "  \"lastQuestion\": null,\n"
            "  \"values\": {},\n"
            "  \"pumpTable\": [],\n"
            "  \"cylinderTable\": [],\n"
            "  \"checks\": [],\n"
            "  \"suggestions\": [],\n"
            "  \"suggestedAnswers\": null,\n"
            "  \"noDesign\": null\n"
            "}\n");
}

TEST(FiguresJson, FiguresChecksAndSuggestions) {
  RunFigures figures;
  const FieldValue p[] = {16.0F};
  figures.statement(Channel::Screen, layouts::kPressurePrompt, {});
  figures.statement(Channel::Report, layouts::kPressureEcho, p);
  figures.statement(Channel::Report, layouts::kCylinderReportTitle, {});
  const FieldValue row[] = {11.666667F, std::int32_t{700}, 0.056571428F, 56.571426F};
  figures.statement(Channel::Report, layouts::kPumpTableRow, row);
  figures.statement(Channel::Report, layouts::kPumpTableRow, row);
  EXPECT_EQ(figuresJson(131, FaultCode::M6103, figures, sample()),
            "{\n"
            "  \"status\": 131,\n"
            "  \"fault\": \"M6103\",\n"
            "  \"actuator\": \"cylinder\",\n"
            "  \"mode\": null,\n"
            "  \"lastQuestion\": \"pressure\",\n"
            "  \"values\": {\n"
            "    \"p\": 16\n"
            "  },\n"
            "  \"pumpTable\": [\n"
            "    {\"n\": 11.666667, \"nmin\": 700, \"g\": 0.056571428, \"gcm\": 56.571426},\n"
            "    {\"n\": 11.666667, \"nmin\": 700, \"g\": 0.056571428, \"gcm\": 56.571426}\n"
            "  ],\n"
            "  \"cylinderTable\": [],\n"
            "  \"checks\": [\n"
            "    {\"id\": \"losses\", \"verdict\": \"ok\", \"figure\": \"php\", \"value\": 0.125, \"low\": null, "
            "\"high\": 0.25, \"unit\": \"\", \"source\": \"\", \"ru\": \"Потери малы.\", \"en\": \"Losses are small.\"},\n"
            "    {\"id\": \"pump.delivery\", \"verdict\": \"warn\", \"figure\": \"qhd\", \"value\": 0.23, \"low\": 0.66, "
            "\"high\": 1.32, \"unit\": \"dm3/s\", \"source\": \"ГОСТ 13824-80\", \"ru\": \"Насос мал: подача 0.23 < 0.66.\", \"en\": \"The pump is small.\"},\n"
            "    {\"id\": \"cylinder.row\", \"verdict\": \"not-reached\", \"figure\": \"dpcp\", \"value\": null, "
            "\"low\": null, \"high\": null, \"unit\": \"mm\", \"source\": \"\", \"ru\": \"Нет \\\"таблицы\\\".\", \"en\": \"\"},\n"
            "    {\"id\": \"line.speed\", \"verdict\": \"warn\", \"figure\": \"v2\", \"value\": 5.5, \"low\": null, "
            "\"high\": 5, \"unit\": \"m/s\", \"source\": \"\", \"ru\": \"Быстро\\u000aочень.\", \"en\": \"Fast.\"}\n"
            "  ],\n"
            "  \"suggestions\": [\n"
            "    {\"id\": \"pump.1500\", \"values\": {\"gh\": 0.032, \"nhd\": 25}, \"ru\": \"Насос 32 см³ при 1500 об/мин.\", "
            "\"en\": \"A pump of 32 cm3 at 1500 rev/min.\"}\n"
            "  ],\n"
            "  \"suggestedAnswers\": \"10\\u000a1\\u000a50 0.1\\u000a\",\n"
            "  \"noDesign\": null\n"
            "}\n");
}

TEST(FiguresJson, TheSuggestedDesignOrWhyThereIsNone) {
  const struct {
    const char* name;
    std::string answers, whyRu, whyEn;
    const char* tail;
  } cases[] = {
      {"neither", "", "", "", "  \"suggestedAnswers\": null,\n  \"noDesign\": null\n}\n"},
      {"the answers", "16\n2\n", "", "", "  \"suggestedAnswers\": \"16\\u000a2\\u000a\",\n  \"noDesign\": null\n}\n"},
      {"no design", "", "Нагрузка мала.", "The load is small.",
       "  \"suggestedAnswers\": null,\n  \"noDesign\": {\"ru\": \"Нагрузка мала.\", \"en\": \"The load is small.\"}\n}\n"},
  };
  for (const auto& c : cases) {
    Assessment a;
    a.suggestedAnswers = c.answers;
    a.noDesignRu = c.whyRu;
    a.noDesignEn = c.whyEn;
    const std::string json = figuresJson(0, {}, RunFigures{}, a);
    const std::string tail = c.tail;
    EXPECT_EQ(json.substr(json.size() - std::min(json.size(), tail.size())), tail) << c.name;
  }
}

TEST(FiguresJson, ANameWrittenAgainKeepsItsLastValue) {
  RunFigures figures;
  const FieldValue first[] = {16.0F}, second[] = {10.0F};
  figures.statement(Channel::Report, layouts::kPressureEcho, first);
  figures.statement(Channel::Report, layouts::kPressureEcho, second);
  const std::string json = figuresJson(0, {}, figures, {});
  EXPECT_NE(json.find("  \"values\": {\n    \"p\": 10\n  },\n"), std::string::npos) << json;
}

/// A suggestion of `id` with its figures.
Suggestion suggestion(std::string_view id, std::vector<Figure> values, std::string ru) {
  Suggestion s;
  s.id = id;
  s.values = std::move(values);
  s.ru = std::move(ru);
  return s;
}

// The block from hand-made assessments. Each check takes two lines: the
// figure's line with decimal points, the Russian sentence below it (under the
// id, 14 columns in) with its own decimal commas.
TEST(CheckBlock, FormOfTheBlock) {
  const std::string head0 = "ПРОВЕРКА ПРОЕКТА (предупреждений: 0, в норме: 1, нет данных: 0)\r\n";
  const std::string indent(14, ' ');
  const Rule overflowing{"losses.total", "php+pcl", "Pa", ""};
  struct Case {
    const char* name;
    Assessment assessment;
    std::string block;
  };
  std::vector<Case> cases;

  cases.push_back({"the groups in order, the sentence under its figure, the answers line last", sample(),
                   "ПРОВЕРКА ПРОЕКТА (предупреждений: 2, в норме: 1, нет данных: 1)\r\n"
                   "  ВНИМАНИЕ    pump.delivery: qhd = 0.23 dm3/s (норма 0.66...1.32)\r\n" +
                       indent + "Насос мал: подача 0.23 < 0.66.\r\n"
                       "  ВНИМАНИЕ    line.speed: v2 = 5.5 m/s (норма <= 5)\r\n" +
                       indent + "Быстро очень.\r\n"  // the line feed made a blank
                       "  НОРМА       losses: php = 0.125 (норма <= 0.25)\r\n" +
                       indent + "Потери малы.\r\n"
                       "  НЕТ ДАННЫХ  cylinder.row: dpcp\r\n" +
                       indent + "Нет \"таблицы\".\r\n"
                       "ПРЕДЛОЖЕНИЯ\r\n"
                       "  - Насос 32 см3 при 1500 об/мин.\r\n"
                       "Файл ответов предложенного проекта: запустите расчёт с ключом --figures ИМЯ.json и "
                       "сохраните поле suggestedAnswers этого файла как файл ответов (по одному ответу в строке).\r\n"});

  cases.push_back({"no checks", {}, "ПРОВЕРКА ПРОЕКТА (предупреждений: 0, в норме: 0, нет данных: 0)\r\n  Проверок нет.\r\n"});

  {
    Assessment a;
    a.checks.push_back(check("re", Verdict::Ok, "re1", 836.69836F, 0.0, {}, "", "", ""));
    cases.push_back({"a low limit alone, no sentence", a, head0 + "  НОРМА       re: re1 = 836.7 (норма >= 0)\r\n"});
  }
  {
    Assessment a;
    a.checks.push_back(check("p", Verdict::Ok, "p", 10, {}, {}, "MPa", "Давление 10 МПа.", ""));
    cases.push_back({"no limit", a, head0 + "  НОРМА       p: p = 10 MPa\r\n" + indent + "Давление 10 МПа.\r\n"});
  }
  {
    // Needs-input after the warnings, before those that hold; counted apart.
    Assessment a;
    a.checks.push_back(check("ok", Verdict::Ok, "x", 1, {}, 2, "", "Хорошо.", ""));
    a.checks.push_back(check("rod.buckling", Verdict::NeedsInput, "fkr", 0, {}, {}, "kN", "Укажите ход штока.", ""));
    a.checks.push_back(check("bad", Verdict::Warn, "y", 3, {}, 2, "", "Плохо.", ""));
    cases.push_back({"needs-input after the warnings", a,
                     "ПРОВЕРКА ПРОЕКТА (предупреждений: 1, в норме: 1, нет данных: 0, не задано: 1)\r\n"
                     "  ВНИМАНИЕ    bad: y = 3 (норма <= 2)\r\n" + indent + "Плохо.\r\n"
                     "  НЕ ЗАДАНО   rod.buckling: fkr\r\n" + indent + "Укажите ход штока.\r\n"
                     "  НОРМА       ok: x = 1 (норма <= 2)\r\n" + indent + "Хорошо.\r\n"});
  }
  {
    // Checks of one group that say the same stand together at the first one's
    // place, the sentence once; the same sentence in another group is its own.
    Assessment a;
    a.checks.push_back(check("a", Verdict::NotReached, "fa", 0, {}, {}, "", "Расчёт закончился раньше.", ""));
    a.checks.push_back(check("b", Verdict::NotReached, "fb", 0, {}, {}, "", "Другое.", ""));
    a.checks.push_back(check("c", Verdict::NotReached, "fc", 0, {}, {}, "", "Расчёт закончился раньше.", ""));
    a.checks.push_back(check("d", Verdict::Warn, "fd", 1, {}, {}, "", "Расчёт закончился раньше.", ""));
    cases.push_back({"a sentence said by several checks", a,
                     "ПРОВЕРКА ПРОЕКТА (предупреждений: 1, в норме: 0, нет данных: 3)\r\n"
                     "  ВНИМАНИЕ    d: fd = 1\r\n" + indent + "Расчёт закончился раньше.\r\n"
                     "  НЕТ ДАННЫХ  a: fa\r\n"
                     "  НЕТ ДАННЫХ  c: fc\r\n" + indent + "Расчёт закончился раньше.\r\n"
                     "  НЕТ ДАННЫХ  b: fb\r\n" + indent + "Другое.\r\n"});
  }
  {
    // The kit's own overflow: a warning whose value 0 is not shown as the figure's.
    Assessment a;
    a.checks.push_back(made(overflowing, std::numeric_limits<double>::infinity(), true));
    cases.push_back({"an overflow", a,
                     "ПРОВЕРКА ПРОЕКТА (предупреждений: 1, в норме: 0, нет данных: 0)\r\n"
                     "  ВНИМАНИЕ    losses.total: php+pcl = переполнение\r\n" + indent +
                         "Величина php+pcl не конечна (переполнение): проверьте введённые значения, от которых она "
                         "зависит.\r\n"});
  }
  {
    // A suggestion whose line or choice was shown already is left out; the
    // same figures of another kind are another choice.
    Assessment a;
    a.checks.push_back(check("p", Verdict::Ok, "p", 10, {}, {}, "MPa", "", ""));
    a.suggestions.push_back(suggestion("cylinder", {{"fi", 0.2F}, {"piston", 90}}, "Рекомендуемая пара 90/18."));
    a.suggestions.push_back(suggestion("cylinder.2", {{"fi", 0.2F}, {"piston", 90}}, "Пара 90/18."));
    a.suggestions.push_back(suggestion("cylinder.3", {{"fi", 0.3F}, {"piston", 100}}, "Пара 100/32."));
    a.suggestions.push_back(suggestion("tube.suction", {{"fi", 0.3F}, {"piston", 100}}, "Труба."));
    a.suggestions.push_back(suggestion("tube.drain", {}, "Труба."));
    a.suggestions.push_back(suggestion("pump", {}, "Насос."));
    a.suggestions.push_back(suggestion("motor", {}, "Мотор."));
    a.suggestedAnswers = "10\n";
    a.noDesignRu = "Стандартного проекта нет: нагрузка меньше наименьшего насоса.";
    cases.push_back({"repeated suggestions, and why there is no design instead of the answers", a,
                     head0 + "  НОРМА       p: p = 10 MPa\r\n"
                             "ПРЕДЛОЖЕНИЯ\r\n"
                             "  - Рекомендуемая пара 90/18.\r\n"
                             "  - Пара 100/32.\r\n"
                             "  - Труба.\r\n"
                             "  - Насос.\r\n"
                             "  - Мотор.\r\n"
                             "Стандартного проекта нет: нагрузка меньше наименьшего насоса.\r\n"});
  }

  for (const Case& c : cases) {
    // Read back through the screen's own code page 866 table.
    const std::string block = cp866StringToUtf8(checkBlock(c.assessment));
    EXPECT_EQ(block, c.block) << c.name;
    EXPECT_EQ(block.find("inf"), std::string::npos) << c.name;
  }
}

TEST(BlockReal, FourSignificantDigitsWholeNumbersFromAThousand) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.736F, "0.736"},     {2.66F, "2.66"},          {836.69836F, "836.7"},  {1234.56F, "1235"},
      {9999.4F, "9999"},     {156817.02F, "156817"},   {9.9996F, "10"},        {5.0F, "5"},
      {1e-5F, "0.00001"},    {0.000123456F, "0.0001235"}, {1e-12F, "0"},     {0.0, "0"},
      {-3.25F, "-3.25"},     {-0.5F, "-0.5"},          {1e9F, "1000000000"},   {std::nan(""), "nan"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(blockReal(c.value), c.text) << c.text;
}

TEST(Utf8ToCp866, LettersOfTheCodePageAndSpellingsOfOthers) {
  const struct {
    const char* name;
    std::string in, out;
  } cases[] = {
      {"ASCII", "abc 1.5\r\n", "abc 1.5\r\n"},
      {"capitals", "АЯ", "\x80\x9F"},
      {"small letters, both halves", "апря", "\xA0\xAF\xE0\xEF"},
      {"yo", "Ёё", "\xF0\xF1"},
      {"numero and degree", "№°", "\xFC\xF8"},
      {"box drawing", "═", "\xCD"},
      {"superscripts", "м³ м²", "\xAC" "3 \xAC" "2"},
      {"signs", "≥≤±×", ">=<=+-x"},
      {"dashes and quotes", "–—«»“”‘’…", "--\"\"\"\"''..."},
      {"micro", "µ", "mk"},
      {"none of these", "€ і", "? ?"},
      {"malformed", "\xFF" "a", "?a"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToCp866(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace hd::test
