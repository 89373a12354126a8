#include "io/layout.h"

#include <gtest/gtest.h>

#include "calc/layouts.h"
#include "test_text.h"

namespace hd {
namespace {

using test::cp866;
using Lines = std::vector<std::string>;

Lines render(Layout layout, std::initializer_list<FieldValue> values = {}) {
  return renderLines(layout, {values.begin(), values.size()});
}

TEST(Cp866Text, CyrillicCapitalsAreSingleBytesOfCodePage866) {
  constexpr LayoutItem item = "ЯБ ДЖ"_t;
  EXPECT_EQ(item.text, std::string("\x9F\x81 \x84\x86"));
  constexpr LayoutItem lookalikes = "ABCEHKMOPTX"_t;  // Latin letters stay ASCII
  EXPECT_EQ(lookalikes.text, "ABCEHKMOPTX");
}

TEST(RenderLines, EchoLineEndsWithAnEmptyLine) {
  EXPECT_EQ(render(layouts::kPressureEcho, {16.0f}),
            (Lines{cp866("     HOMИHAЛЬHOE ДABЛEHИE P= 16.00 MПA"), ""}));
}

TEST(RenderLines, LeadingLineOfBlanksOnlyIsEmpty) {
  EXPECT_EQ(render(layouts::kPumpPower, {12.5f}),
            (Lines{"", cp866("             MOЩHOCTЬ HACOCA NH=  12.500 KBT")}));
}

TEST(RenderLines, HeldBackBlanksAreDroppedAtLineEnds) {
  constexpr LayoutItem layout[] = {"AB"_t, sp(3), nl, sp(2), "C"_t, sp(4), nl, sp(5), sp(6)};
  EXPECT_EQ(render(layout), (Lines{"AB", "  C", ""}));
}

TEST(RenderLines, TextsKeepTheirOwnTrailingBlank) {
  EXPECT_EQ(render(layouts::kCylinderCalcTitle), (Lines{cp866("     BЫПOЛHЯETCЯ PACЧET ГИДPOЦИЛИHДPA ")}));
}

TEST(RenderLines, ConsecutiveLineEndsGiveAnEmptyLine) {
  EXPECT_EQ(render(layouts::kPumpEcho, {0.032f, 24.0f, 0.95f}),
            (Lines{cp866("             PAБOЧИЙ OБЬEM HACOCA GH=  .0320 ДM.KУБ"), "",
                   cp866("     ЧACTOTA BPAЩEHИЯ BAЛA NHД= 24.000 OБ/C"), cp866("     OБЬEMHЫЙ KПД HACOCA NOБ= .95"), ""}));
}

TEST(RenderLines, ValuesBindToFieldsInReadingOrder) {
  EXPECT_EQ(render(layouts::kPumpTableRow, {11.666667f, std::int32_t{700}, 0.1234f, 123.4f}),
            (Lines{"      11.667     (  700 )             .1234  ( 123.4 )"}));
}

TEST(RenderLines, RepeatedCharacterRule) {
  EXPECT_EQ(render(layouts::kAsteriskRule), (Lines{"  " + std::string(73, '*'), ""}));
  EXPECT_EQ(render(layouts::kCylinderTableBottom), (Lines{"  " + std::string(65, '='), ""}));
}

TEST(RenderLines, MissingOrMismatchedValuesShowAsterisks) {
  constexpr LayoutItem layout[] = {fix(5, 1), int_(4)};
  EXPECT_EQ(render(layout, {1.0f}), (Lines{"  1.0****"}));
  EXPECT_EQ(render(layout, {std::int32_t{1}, 2.0f}), (Lines{"*****" "****"}));
}

TEST(Layouts, EveryLineStartsWithBlanksAndTheLongestIs77Characters) {
  const Layout all[] = {
      layouts::kPressurePrompt, layouts::kAsteriskRule, layouts::kPressureEcho, layouts::kTypeQuestion,
      layouts::kCylinderCheckAdvice, layouts::kCylinderNote, layouts::kThermalAdvice,
      layouts::kMotorCheckAdvice, layouts::kCylinderCalcTitle, layouts::kCylinderReportTitle,
      layouts::kForceSpeedPrompt, layouts::kForceSpeedEcho, layouts::kCylinderPower, layouts::kMotorCalcTitle,
      layouts::kMotorReportTitle, layouts::kTorqueFrequencyPrompt, layouts::kTorqueFrequencyEcho,
      layouts::kMotorPower, layouts::kSafetyFactorPrompt, layouts::kSafetyFactorEcho, layouts::kPumpPower,
      layouts::kPumpTableHeader, layouts::kPumpTableRow, layouts::kPumpTableBottom, layouts::kPumpPrompt,
      layouts::kPumpEcho, layouts::kPumpDelivery, layouts::kLineSpeedPrompt, layouts::kLineDiameters,
      layouts::kTubeDiameterPrompt, layouts::kActualSpeeds, layouts::kFluidPrompt, layouts::kFluidEcho,
      layouts::kReynoldsDarcy, layouts::kLengthPrompt, layouts::kLengthEcho, layouts::kLossesAlong,
      layouts::kLocalCoefficientPrompt, layouts::kLocalCoefficientEcho, layouts::kLocalLosses,
      layouts::kTotalLosses, layouts::kModeQuestion, layouts::kPullingTitle, layouts::kCylinderTableHeader,
      layouts::kPullingRow, layouts::kCylinderTableBottom, layouts::kPushingTitle, layouts::kPushingRow,
      layouts::kMotorDisplacement, layouts::kMotorAdvice};
  std::size_t longest = 0;
  for (Layout l : all) {
    std::vector<FieldValue> zeros(12, FieldValue(0.0f));
    for (const std::string& line : renderLines(l, zeros)) {
      longest = std::max(longest, line.size());
      if (!line.empty()) {
        EXPECT_EQ(line.substr(0, 2), "  ") << "every line begins with at least two blanks";
      }
    }
  }
  EXPECT_EQ(longest, 77u);
}

}  // namespace
}  // namespace hd
