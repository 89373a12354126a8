#include <gtest/gtest.h>

#include "calc/layouts.h"
#include "io/fault.h"
#include "io/report_channel.h"
#include "io/screen_channel.h"
#include "case_name.h"
#include "recording_sink.h"
#include "test_text.h"

namespace hd {
namespace {

using test::cp866;
using test::RecordingSink;

class Screen : public testing::Test {
 protected:
  RecordingSink console;
  ScreenChannel screen{console};
};

TEST_F(Screen, FirstLineOfTheRunHasNoBreakBeforeItAndStaysOpen) {
  screen.write(layouts::kPressurePrompt);
  EXPECT_EQ(console.all(), cp866("    BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA"));
  EXPECT_TRUE(screen.lineOpen());
  screen.endLineBeforeRead();
  EXPECT_EQ(console.writes.back(), "\r\n");
  EXPECT_TRUE(screen.lineOpen());
}

TEST_F(Screen, EachLineIsOneWriteWithItsBreakBeforeIt) {
  screen.write(layouts::kCylinderPower, {12.5f});
  screen.write(layouts::kPumpPower, {12.5f});
  EXPECT_EQ(console.writes, (std::vector<std::string>{cp866("    ПOЛEЗHAЯ MOЩHOCTЬ ГИДPOЦИЛИHДPA NГЦ=  12.500 KBT"),
                                                      "\r\n", cp866("\r\n            MOЩHOCTЬ HACOCA NH=  12.500 KBT")}));
}

TEST_F(Screen, EmptyLineFollowedByALineShowsAsOneEmptyRow) {
  constexpr LayoutItem layout[] = {"  A"_t, nl, nl, "  B"_t};
  screen.write(layout);
  EXPECT_EQ(console.all(), " A\r\n\r\n B");
}

TEST_F(Screen, ReadOnASharedConsoleEndsTheOpenLineOnce) {
  screen.write(layouts::kPressurePrompt);
  screen.endLineBeforeRead();
  screen.inputLineEnded();
  EXPECT_FALSE(screen.lineOpen());
  screen.endLineBeforeText();  // nothing: the Enter key ended the line
  screen.write(layouts::kTypeQuestion);
  EXPECT_EQ(console.all(), cp866("    BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA\r\n    УKAЖИTE TИП ГИДPOДBИГATEЛЯ :\r\n"
                                 "         ЦИФPOЙ  1  - ECЛИ ГИДPOЦИЛИHДP\r\n         ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP"));
}

TEST_F(Screen, CloseEndsAnOpenLineOnlyOnce) {
  screen.close();
  EXPECT_EQ(console.all(), "");
  ScreenChannel other(console);
  other.write(layouts::kThermalAdvice);
  other.close();
  other.close();
  EXPECT_EQ(console.all(), cp866("    TEПЛOBOЙ PACЧET ГИДPOПPИBOДA BЫПOЛHИTЬ \r\n                   CAMOCTOЯTEЛЬHO!\r\n"));
}

struct ControlCase {
  char control;
  bool lineOpen;
  const char* before;
};

class ControlCharacter : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlCharacter, WritesItsBytesBeforeTheRestOfTheLine) {
  const ControlCase& c = GetParam();
  RecordingSink sink;
  LineControlWriter writer(sink);
  if (c.lineOpen) writer.writeLine(" X");
  sink.writes.clear();
  writer.writeLine(std::string(1, c.control) + "AB");
  ASSERT_EQ(sink.writes.size(), 1u);
  EXPECT_EQ(sink.writes[0], std::string(c.before) + "AB");
  EXPECT_TRUE(writer.lineOpen());
}

INSTANTIATE_TEST_SUITE_P(Table, ControlCharacter,
                         testing::Values(ControlCase{' ', true, "\r\n"}, ControlCase{' ', false, ""},
                                         ControlCase{'Q', true, "\r\n"}, ControlCase{'0', true, "\r\n\r\n"},
                                         ControlCase{'0', false, "\r\n"}, ControlCase{'1', true, "\r\n\f\b \r"},
                                         ControlCase{'1', false, "\r\n\f\b \r"}, ControlCase{'+', true, "\r"},
                                         ControlCase{'+', false, "\r"}),
                         [](const testing::TestParamInfo<ControlCase>& info) {
                           const char c = info.param.control;
                           return std::string(c == ' ' ? "blank" : c == '+' ? "plus" : std::string(1, c)) +
                                  (info.param.lineOpen ? "_line_open" : "_line_ended");
                         });

TEST(LineControlWriter, LineLongerThanTheBufferLeavesInPieces) {
  RecordingSink sink;
  LineControlWriter writer(sink);
  writer.writeLine(" X");
  sink.writes.clear();
  const std::string line = " " + std::string(140, 'A') + std::string(140, 'B');
  writer.writeLine(line);
  ASSERT_EQ(sink.writes.size(), 3u);
  EXPECT_EQ(sink.writes[0], "\r\n" + line.substr(1, 131));
  EXPECT_EQ(sink.writes[1], line.substr(132, 132));
  EXPECT_EQ(sink.writes[2], line.substr(264));
}

class DiskReportTest : public testing::Test {
 protected:
  DiskReportTest() {
    auto owned = std::make_unique<RecordingSink>();
    file = owned.get();
    report = std::make_unique<DiskReport>(std::move(owned), "r.txt");
  }
  RecordingSink* file;
  std::unique_ptr<DiskReport> report;
};

TEST_F(DiskReportTest, LinesEndInCrLfAndLeaveIn1024ByteBlocks) {
  const std::string line(73, 'x');  // 75 bytes with its CR LF
  for (int i = 0; i < 30; ++i) report->addLine(line);
  ASSERT_EQ(file->writes.size(), 2u);  // 2250 bytes: two whole blocks so far
  EXPECT_EQ(file->writes[0].size(), 1024u);
  EXPECT_EQ(file->writes[1].size(), 1024u);
  report->addLine("");
  report->close();
  ASSERT_EQ(file->writes.size(), 3u);
  EXPECT_EQ(file->writes[2].size(), 2250u - 2048u + 2u);
  std::string expected;
  for (int i = 0; i < 30; ++i) expected += line + "\r\n";
  EXPECT_EQ(file->all(), expected + "\r\n");
  EXPECT_TRUE(file->closed);
}

TEST_F(DiskReportTest, FailedBlockIsAWriteFaultAndIsNotWrittenAgain) {
  file->failAfter = 1;
  const std::string line(1022, 'x');
  report->addLine(line);  // exactly one block
  try {
    report->addLine(line);
    FAIL() << "the second block must fail";
  } catch (const RunFault& f) {
    EXPECT_EQ(f.code, FaultCode::F6422);
    EXPECT_EQ(faultFrame(f), "\r\nrun-time error F6422: WRITE(r.txt)\r\n- disk full\r\n");
  }
  report->close();
  EXPECT_EQ(file->writes.size(), 1u);
}

TEST(DeviceReportTest, ConsoleReportKeepsItsOwnOpenLine) {
  RecordingSink console;
  ScreenChannel screen(console);
  DeviceReport report(console, nullptr, "CON");
  screen.write(layouts::kPressurePrompt);
  report.addLine("  A");  // the report's own line state: nothing before its first line
  report.addLine("");
  report.close();
  EXPECT_EQ(console.all(), cp866("    BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA") + " A\r\n\r\n");
}

}  // namespace
}  // namespace hd
