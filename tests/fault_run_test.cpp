// Runs that end on a fault: the frame on standard error, the exit status, and
// what each channel holds at that point.
#include <gtest/gtest.h>

#include "case_name.h"
#include "run_fixture.h"

namespace hd::test {
namespace {

const std::string kDivide = "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n";
const std::string kOverflow = "\r\nrun-time error M6104: MATH\r\n- floating-point error: overflow\r\n";
const std::string kSqrt = "\r\nrun-time error M6201: MATH\r\n- sqrt: DOMAIN error\r\n";

std::string keyboardFrame(const char* code, const char* reason) {
  return std::string("\r\nrun-time error ") + code + ": READ(CON)\r\n- " + reason + "\r\n";
}

/// The last line of a report, without its CR LF.
std::string lastLine(const std::string& report) {
  const std::string body = report.substr(0, report.size() - 2);
  return body.substr(body.rfind("\r\n") + 2);
}

TEST(FaultRun, BadIntegerAtTheTypeQuestion) {
  InProcessRun r;
  const RunResult got = r.run("16\n1.\n");
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, keyboardFrame("F6101", "invalid integer"));
  const Lines screen = {S(5) + "BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA", S(5) + "УKAЖИTE TИП ГИДPOДBИГATEЛЯ :",
                        S(10) + "ЦИФPOЙ  1  - ECЛИ ГИДPOЦИЛИHДP", S(10) + "ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP"};
  EXPECT_EQ(got.screen, screenOf(screen) + "\r\n");  // the open line is ended when the screen closes
  ASSERT_NE(got.report, nullptr);
  EXPECT_EQ(*got.report, reportOf({S(2) + std::string(73, '*'), "", S(5) + "HOMИHAЛЬHOE ДABЛEHИE P= 16.00 MПA", ""}));
}

struct KeyboardFaultCase {
  const char* name;
  const char* input;
  const char* code;
  const char* reason;
};

void PrintTo(const KeyboardFaultCase& c, std::ostream* os) { *os << c.name; }

class KeyboardFaultFrame : public testing::TestWithParam<KeyboardFaultCase> {};

TEST_P(KeyboardFaultFrame, EndsTheRunWithItsFrame) {
  InProcessRun r;
  const RunResult got = r.run(GetParam().input);
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, keyboardFrame(GetParam().code, GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKeyboardFault, KeyboardFaultFrame,
    testing::Values(KeyboardFaultCase{"F6100_integer_overflow", "16\n2147483648\n", "F6100", "integer overflow"},
                    KeyboardFaultCase{"F6101_exponent_in_integer", "16\n1E0\n", "F6101", "invalid integer"},
                    KeyboardFaultCase{"F6103_two_points", "1.5.3\n", "F6103", "invalid real"},
                    KeyboardFaultCase{"F6104_beyond_single_range", "1E39\n", "F6104", "real value out of range"},
                    KeyboardFaultCase{"F6303_base_one", "16\n1#1#1\n", "F6303", "invalid radix base"},
                    KeyboardFaultCase{"F6302_second_hash", "16\n2#1#1\n", "F6302", "more than one # in integer"},
                    KeyboardFaultCase{"F6501_no_input", "", "F6501", "end of file encountered"},
                    KeyboardFaultCase{"F6501_ctrl_z_line", "16\n\x1a\n", "F6501", "end of file encountered"},
                    KeyboardFaultCase{"F6502_repeat_count_zero", "0*1\n", "F6502", "invalid repeat count"},
                    KeyboardFaultCase{"F6503_second_repeat", "2*2*1\n", "F6503", "more than one repeat count"},
                    KeyboardFaultCase{"F6504_bracketed", "(16)\n", "F6504", "bracketed or quoted value for a number"},
                    KeyboardFaultCase{"F6501_input_ends_mid_run", "16\n2\n0.5 10\n", "F6501",
                                      "end of file encountered"}),
    test::ByName());

TEST(FaultRun, RunEndingBeforeTheFirstReportStatementLeavesNoReport) {
  InProcessRun r;
  const RunResult got = r.run("");
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.report, nullptr);
  EXPECT_EQ(got.screen, cp866("    BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA") + "\r\n");
}

TEST(FaultRun, ZeroPressureDividesByZeroAfterTheTableHeader) {
  InProcessRun r;
  const RunResult got = r.run("0\n2\n0.5 10\n1 1\n");
  EXPECT_EQ(got.status, 131);
  EXPECT_EQ(got.errors, kDivide);
  ASSERT_NE(got.report, nullptr);
  const std::string eq55 = S(2) + std::string(55, '=');
  EXPECT_EQ(lastLine(*got.report), eq55);  // the header's second rule, no row
  const std::string screenTail = cp866("\r\n" + S(1) + std::string(55, '=')) + "\r\n";
  EXPECT_EQ(got.screen.substr(got.screen.size() - screenTail.size()), screenTail);
}

const char* const kUpToPump = "16\n2\n0.5 10\n1.1 1.2\n0.1 25 0.95\n";

struct StageFault {
  const char* name;
  std::string input;
  int status;
  const std::string* frame;
  std::string lastReportLine;  ///< UTF-8; the report's last line at the fault
};

void PrintTo(const StageFault& c, std::ostream* os) { *os << c.name; }

class StageFaultPoint : public testing::TestWithParam<StageFault> {};

TEST_P(StageFaultPoint, EndsAtItsPoint) {
  const StageFault& c = GetParam();
  InProcessRun r;
  const RunResult got = r.run(c.input);
  EXPECT_EQ(got.status, c.status);
  EXPECT_EQ(got.errors, *c.frame);
  ASSERT_NE(got.report, nullptr);
  EXPECT_EQ(lastLine(*got.report), cp866(c.lastReportLine));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageFaultPoint,
    testing::Values(
        // Nothing of the lines stage reaches the report before the needed diameters.
        StageFault{"zero_line_speed", std::string(kUpToPump) + "1.2 0 2\n", 131, &kDivide, ""},
        StageFault{"negative_line_speed", std::string(kUpToPump) + "1.2 -4 2\n", 1, &kSqrt, ""},
        StageFault{"zero_tube_diameter", std::string(kUpToPump) + "1.2 4 2\n50 0 40\n", 131, &kDivide, ""},
        StageFault{"zero_viscosity", std::string(kUpToPump) + "1.2 4 2\n50 28 40\n880 0\n", 131, &kDivide, ""},
        StageFault{"zero_delivery", "16\n2\n0.5 10\n1.1 1.2\n0 25 0.95\n1.2 4 2\n50 28 40\n880 30\n", 131, &kDivide,
                   ""},
        StageFault{"zero_motor_frequency",
                   "16\n2\n0.5 0\n1.1 1.2\n0.1 25 0.95\n1.2 4 2\n50 28 40\n880 30\n1.5 6 4\n12 8\n", 131, &kDivide,
                   ""},
        StageFault{"overflowing_power", "16\n1\n1E38 10\n", 132, &kOverflow,
                   S(5) + "УCИЛИE HA ШTOKE F=******* KH,   CKOPOCTЬ ШTOKA V=10.000 M/C"},
        StageFault{"overflowing_pressure", "3E38\n1\n50 0.1\n1 1\n", 132, &kOverflow,
                   S(2) + std::string(55, '=')}),
    test::ByName());

TEST(FaultRun, ZeroLineSpeedFaultsBeforeTheLinesStageReachesTheReport) {
  InProcessRun r;
  const RunResult got = r.run(std::string(kUpToPump) + "0 4 2\n");
  ASSERT_NE(got.report, nullptr);
  const std::string tail = cp866(S(5) + "ДEЙCTBИTEЛЬHAЯ ПOДAЧA HACOCA QHД=  2.375 ДM.KУБ/C") + "\r\n\r\n";
  EXPECT_EQ(got.report->substr(got.report->size() - tail.size()), tail);
}

TEST(FaultRun, ZeroTubeDiameterFaultsAfterTheDiameterBlock) {
  InProcessRun r;
  const RunResult got = r.run(std::string(kUpToPump) + "1.2 4 2\n0 28 40\n");
  ASSERT_NE(got.report, nullptr);
  const std::string tail = cp866(S(4) + "B CЛИBHOЙ ЛИHИИ      VCЛ= 2.00 M/C" + S(5) + "CЛИBHOЙ     DCЛ= 38.9 MM") + "\r\n\r\n";
  EXPECT_EQ(got.report->substr(got.report->size() - tail.size()), tail);
}

TEST(FaultRun, ZeroViscosityFaultsAfterTheFluidEcho) {
  InProcessRun r;
  const RunResult got = r.run(std::string(kUpToPump) + "1.2 4 2\n50 28 40\n880 0\n");
  ASSERT_NE(got.report, nullptr);
  const std::string tail = cp866(S(5) + "KИHEMATИЧECKИЙ KOЭФ-T BЯЗKOCTИ NЮ=    .0 CCT") + "\r\n\r\n";
  EXPECT_EQ(got.report->substr(got.report->size() - tail.size()), tail);
}

TEST(FaultRun, ZeroMotorFrequencyFaultsBeforeAnyDisplacementLine) {
  InProcessRun r;
  const RunResult got =
      r.run("16\n2\n0.5 0\n1.1 1.2\n0.1 25 0.95\n1.2 4 2\n50 28 40\n880 30\n1.5 6 4\n12 8\n");
  ASSERT_NE(got.report, nullptr);
  const std::string tail = cp866(S(5) + "CУMMAPHЫE ПOTEPИ ДABЛEHИЯ B CЛИBHOЙ ЛИHИИ  PCЛ=   19591.8 ПA") + "\r\n\r\n\r\n";
  EXPECT_EQ(got.report->substr(got.report->size() - tail.size()), tail);
}

const std::string kCylinderUpToMode = "1\n50 0.1\n1.2 1.1\n0.016 24 0.92\n1.2 4 2\n25 14 18\n900 40\n1 5 3\n10 6\n";

TEST(FaultRun, ZeroRodSpeedFaultsAfterTheCylinderHeader) {
  for (const char* mode : {"3\n", "4\n"}) {
    InProcessRun r;
    const RunResult got = r.run("10\n1\n50 0\n1.2 1.1\n0.016 24 0.92\n1.2 4 2\n25 14 18\n900 40\n1 5 3\n10 6\n" +
                                std::string(mode));
    EXPECT_EQ(got.status, 131);
    EXPECT_EQ(got.errors, kDivide);
    ASSERT_NE(got.report, nullptr);
    EXPECT_EQ(lastLine(*got.report), S(2) + std::string(65, '='));
  }
}

TEST(FaultRun, NegativeTermUnderTheRootAfterSomePullingRows) {
  // 0.15 MPa less the losses leaves a positive term for FI up to 0.7 only.
  InProcessRun r;
  const RunResult got = r.run("0.15\n" + kCylinderUpToMode + "3\n");
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, kSqrt);
  ASSERT_NE(got.report, nullptr);
  const std::string& rep = *got.report;
  const std::string header = cp866(S(2) + std::string(65, '=') + "\r\n" + S(37) + "MM");
  const std::size_t at = rep.find(header);
  ASSERT_NE(at, std::string::npos);
  const std::string rows = rep.substr(rep.find(cp866(S(2) + std::string(65, '=')), at + header.size()) + 69);
  std::size_t lines = 0;
  for (char c : rows) lines += c == '\n';
  EXPECT_EQ(lines, 6u);
  EXPECT_EQ(lastLine(rep).substr(0, 11), S(7) + " .70");
  EXPECT_EQ(got.screen.substr(got.screen.size() - 2), "\r\n");
}

TEST(FaultRun, FieldsTooWideShowAsterisksAndTheRunGoesOn) {
  InProcessRun r;
  const RunResult got = r.run("1000\n1\n20000 1\n1 1\n0.016 24 0.92\n1.2 4 2\n25 14 18\n900 40\n1 5 3\n10 6\n3\n");
  EXPECT_EQ(got.status, 0);
  ASSERT_NE(got.report, nullptr);
  EXPECT_NE(got.report->find(cp866(S(5) + "HOMИHAЛЬHOE ДABЛEHИE P=****** MПA\r\n")), std::string::npos);
  EXPECT_NE(got.report->find(cp866(S(5) + "УCИЛИE HA ШTOKE F=******* KH,   CKOPOCTЬ ШTOKA V= 1.000 M/C\r\n")),
            std::string::npos);
  EXPECT_NE(got.report->find(cp866(S(5) + "ПOЛEЗHAЯ MOЩHOCTЬ ГИДPOЦИЛИHДPA NГЦ=******** KBT\r\n")), std::string::npos);
}

}  // namespace
}  // namespace hd::test
