// The example answer files: each holds the answers whose figures the
// independent model works out, runs to those figures, and makes the choices an
// engineer makes from the tables the run prints.
#include <charconv>

#include <gtest/gtest.h>

#include "expected_runs.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

std::string exampleFile(const char* name) {
  return readFile(std::string(HYDRODRIVE_SOURCE_DIR) + "/examples/" + name);
}

/// The value of a field text such as "  .0264".
double valueOf(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  double value = 0;
  const auto [end, error] = std::from_chars(field.data() + first, field.data() + field.size(), value);
  EXPECT_TRUE(error == std::errc() && end == field.data() + field.size()) << "not a number: '" << field << "'";
  return value;
}

TEST(ExampleFile, MotorRunShowsTheFiguresOfItsAnswers) {
  const std::string answers = exampleFile("motor.txt");
  ASSERT_EQ(answers, kMotorExample.answers);
  InProcessRun r;
  const RunResult got = r.run(answers);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.errors, "");
  EXPECT_EQ(got.screen, screenOf(motorScreen(kMotorExample)) + kNormalEnd);
  ASSERT_NE(got.report, nullptr);
  EXPECT_EQ(*got.report, reportOf(motorReport(kMotorExample)));
}

TEST(ExampleFile, CylinderRunShowsTheFiguresOfItsAnswers) {
  const std::string answers = exampleFile("cylinder.txt");
  ASSERT_EQ(answers, kCylinderExample.answers + "3\n");  // pulling
  const Lines rows = cylinderRows(kCylinderExample.pulling);
  InProcessRun r;
  const RunResult got = r.run(answers);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.errors, "");
  EXPECT_EQ(got.screen, screenOf(cylinderScreen(kCylinderExample, kPullingTitle, rows)) + kNormalEnd);
  ASSERT_NE(got.report, nullptr);
  EXPECT_EQ(*got.report, reportOf(cylinderReport(kCylinderExample, kPullingTitle, rows)));
}

struct ExampleCase {
  const char* name;
  const RunFigures* figures;
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class ExampleDesign : public testing::TestWithParam<ExampleCase> {};

// The pump runs at a speed of the displacement table and delivers at least what
// the table asks at that speed, after its volumetric losses; every tube is at
// least as wide as the diameter suggested for it, so no fluid speed exceeds the
// one chosen.
TEST_P(ExampleDesign, PumpAndTubesMeetWhatTheTablesAsk) {
  const RunFigures& f = *GetParam().figures;
  const PumpRowFigures* row = nullptr;
  for (const PumpRowFigures& r : f.rows)
    if (r.n == f.nhd) row = &r;
  ASSERT_NE(row, nullptr) << "the pump's shaft frequency" << f.nhd << " is not a row of the table";
  EXPECT_GE(valueOf(f.gh) * valueOf(f.nob), valueOf(row->g)) << "at " << row->nmin << " rev/min";
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(valueOf(f.tubes[i]), valueOf(f.suggested[i])) << "line " << i;
    EXPECT_LE(valueOf(f.actual[i]), valueOf(f.speeds[i])) << "line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleDesign,
                         testing::Values(ExampleCase{"motor", &kMotorExample},
                                         ExampleCase{"cylinder", &kCylinderExample}),
                         [](const testing::TestParamInfo<ExampleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hd::test
