// The design the suggestions propose, judged on whole runs driven through the
// program's core: its answers file passes every check at its first re-run,
// the suggestions are that answers file, and where no standard design meets
// the load the assessment says why instead. The verdicts of a re-run are the
// program's own; the figures asserted are worked out by hand beside them.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "design/answers_text.h"
#include "design/check_kit.h"
#include "design/checks.h"
#include "design/proposal.h"
#include "design/requirements.h"
#include "io/byte_sink.h"
#include "io/line_input.h"
#include "io/memory_file_system.h"
#include "io/number_text.h"
#include "design_run.h"
#include "run.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

using design::Assessment;
using design::Check;
using design::Suggestion;
using design::Verdict;

using Judged = DesignRun;

/// An example's answers file as it is.
std::string exampleText(const char* name) { return readFile(std::string(HYDRODRIVE_SOURCE_DIR) + "/examples/" + name); }

/// The numbers of one line of an answers file, each as the program reads it.
std::vector<float> numbersOf(const std::string& line) {
  std::vector<float> out;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    const Parsed<float> read = parseReal(word);
    EXPECT_FALSE(read.fault) << word;
    out.push_back(read.value);
  }
  return out;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct DesignCase {
  const char* name;
  std::string answers;
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

// Designs across the nominal pressures, pulling, pushing and motors, most
// started from poor choices (an undersized pump, narrow tubes, speeds outside
// their bands), with long lines and many fittings, a pressure that is not
// standard and an efficiency typed in per cent.
//
// Two runs have no standard design under the lines' checks, as
// tests/figures/no_design.py works out over every standard pump that meets
// the need at 1500 rev/min and every tube of GOST 8734-75: the cylinder
// example with 200 m of suction line (the pump's inlet keeps 80 kPa only
// slower than 0.5 m/s), and with a suction line of 5 m and pressure and drain
// lines of 200 m (the losses stay over 5 % of 10 MPa in every tube of their
// bands). They are held to say so in DesignProposal.NoStandardDesignSaysWhy;
// here each has its like with a design, the lines of 20 m. The motor example,
// the pushing cylinder at 16 MPa and the motor at 32 MPa run
// intermittent lines (Re 2320 to 4000) at 30 cSt, which pass: they are here
// on their own oil and on one of ISO VG 68 (880 68).
const DesignCase kDesigns[] = {
    {"CylinderExample", exampleText("cylinder.txt")},
    {"MotorExample", exampleText("motor.txt")},
    {"PushingAt16MPa", answersOf("16 / 1 / 160 0.1 / 1.15 1.1 / 0.05 25 0.92 / 1 4 2 / 32 20 28 / 880 30 / 1 5 3 / 10 6 / 4")},
    {"MotorAt32MPa", answersOf("32 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8")},
    {"MotorExampleVG68", answersOf("16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 68 / 1.5 6 4 / 12 8")},
    {"PullingAt2p5MPa", answersOf("2.5 / 1 / 10 0.1 / 1.2 1.1 / 0.01 25 0.9 / 1 2.5 2 / 20 20 20 / 880 32 / 2 5 4 / 6 4 / 3")},
    {"MotorAt2p5MPa", answersOf("2.5 / 2 / 0.2 4 / 1.2 1.2 / 0.05 25 0.9 / 1 2.5 2 / 30 30 30 / 880 40 / 2 10 8 / 10 6")},
    {"MotorAt4MPa", answersOf("4 / 2 / 0.05 5 / 1.1 1.1 / 0.005 25 0.9 / 1 3 2 / 10 8 10 / 880 20 / 1 3 2 / 5 4")},
    {"PushingAt6p3MPa", answersOf("6.3 / 1 / 40 0.05 / 1.1 1.2 / 0.01 25 0.9 / 1 3 2 / 20 20 20 / 880 32 / 2 5 4 / 6 4 / 4")},
    // The tubes of the typed pump are too narrow for the pump suggested.
    {"PullingAt10MPa", answersOf("10 / 1 / 30 0.2 / 1.1 1.15 / 0.02 25 0.9 / 1 4 2 / 20 12 16 / 880 32 / 2 8 6 / 8 5 / 3")},
    {"LinesOf20m", answersOf("10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 20 20 20 / 10 6 / 3")},
    {"NotStandardPressureAndPerCent", answersOf("11 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3")},
    {"PushingAt12p5MPaLongLines", answersOf("12.5 / 1 / 80 0.15 / 1.2 1.1 / 0.05 25 0.9 / 1 4 2 / 25 14 20 / 890 46 / 3 40 35 / 15 10 / 4")},
    {"PushingAt16MPaVG68", answersOf("16 / 1 / 160 0.1 / 1.15 1.1 / 0.05 25 0.92 / 1 4 2 / 32 20 28 / 880 68 / 1 5 3 / 10 6 / 4")},
    {"MotorAt20MPa", answersOf("20 / 2 / 1.5 8 / 1.1 1.1 / 0.05 25 0.92 / 1 4 2 / 30 20 30 / 870 22 / 2 6 5 / 10 6")},
    {"MotorAt25MPa", answersOf("25 / 2 / 0.8 8 / 1.1 1.1 / 0.05 25 0.92 / 1 4 2 / 30 20 30 / 870 15 / 2 6 5 / 10 6")},
    {"PullingAt32MPa", answersOf("32 / 1 / 200 0.05 / 1.2 1.2 / 0.02 25 0.92 / 1 5 2 / 25 11 17 / 880 46 / 1 5 3 / 10 6 / 3")},
    {"MotorAt32MPaVG68", answersOf("32 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 68 / 1.5 6 4 / 12 8")},
};

class Design : public testing::TestWithParam<DesignCase> {};

// The answers file of the suggestions passes every check at its first re-run,
// and the design proposed for that run is the same answers file: it settles.
TEST_P(Design, PassesEveryCheckAtItsFirstRerun) {
  const DesignCase& c = GetParam();
  const Judged typed = judge(c.answers);
  const std::string& answers = typed.assessment.suggestedAnswers;
  ASSERT_FALSE(answers.empty()) << typed.assessment.noDesignEn;
  EXPECT_EQ(typed.assessment.noDesignRu, "");
  EXPECT_EQ(typed.assessment.noDesignEn, "");
  const Judged again = judge(answers);
  EXPECT_EQ(again.status, 0) << answers;
  EXPECT_EQ(again.failing(), "") << answers;
  EXPECT_EQ(again.assessment.suggestedAnswers, answers);
  // That run is the design's own: its proposal is judged by it, with no run
  // of its own.
  const auto requirements = design::requirementsOf(design::Figures(again.figures, {}));
  ASSERT_TRUE(requirements);
  const design::JudgedRun given{again.status, std::nullopt, again.figures, again.assessment.checks};
  const design::Proposal proposal = design::propose(*requirements, &given);
  EXPECT_TRUE(proposal.passes);
  EXPECT_EQ(proposal.runs, 0);
  EXPECT_EQ(proposal.design->answers, answers);
}

// The suggestions are the answers file: the pump, each line's speed and tube,
// the pressure, every number as the program reads it; the cylinder or motor
// suggested is the one the checks judge on the design's own run.
TEST_P(Design, SuggestionsAreTheAnswersFile) {
  const DesignCase& c = GetParam();
  const Judged typed = judge(c.answers);
  const std::vector<std::string> lines = linesOf(typed.assessment.suggestedAnswers);
  ASSERT_GE(lines.size(), 10u);
  const Suggestion* pump = typed.suggestion("pump.1500");
  ASSERT_NE(pump, nullptr);
  const std::vector<float> pumpLine = numbersOf(lines[4]);
  ASSERT_EQ(pumpLine.size(), 3u);
  EXPECT_EQ(pumpLine[0], suggestionValue(*pump, "gh"));
  EXPECT_EQ(pumpLine[1], suggestionValue(*pump, "nhd"));
  EXPECT_EQ(pumpLine[1], 25.0f);  // 1500 rev/min, read as exactly 25 rev/s
  const std::vector<float> speeds = numbersOf(lines[5]), tubes = numbersOf(lines[6]);
  ASSERT_EQ(speeds.size(), 3u);
  ASSERT_EQ(tubes.size(), 3u);
  const char* ids[] = {"tube.suction", "tube.pressure", "tube.drain"};
  for (std::size_t i = 0; i < 3; ++i) {
    const Suggestion* tube = typed.suggestion(ids[i]);
    ASSERT_NE(tube, nullptr) << ids[i];
    EXPECT_EQ(speeds[i], suggestionValue(*tube, "speed")) << ids[i];
    EXPECT_EQ(tubes[i], suggestionValue(*tube, "inner")) << ids[i];
    // The inner diameter is the tube's outer less two walls.
    EXPECT_EQ(tubes[i], static_cast<float>(*suggestionValue(*tube, "outer") - 2 * *suggestionValue(*tube, "wall"))) << ids[i];
  }
  const std::vector<float> pressure = numbersOf(lines[0]);
  ASSERT_EQ(pressure.size(), 1u);
  if (const Suggestion* p = typed.suggestion("pressure")) {
    EXPECT_EQ(pressure[0], suggestionValue(*p, "p"));
  }

  const Judged again = judge(typed.assessment.suggestedAnswers);
  if (again.figures.actuator() == "cylinder") {
    const Suggestion* pair = typed.suggestion("cylinder");
    const Check* force = again.check("cylinder.force");
    const Check* speed = again.check("cylinder.speed");
    ASSERT_TRUE(pair && force && speed);
    EXPECT_EQ(suggestionValue(*pair, "fstd"), force->value);
    EXPECT_EQ(suggestionValue(*pair, "vstd"), speed->value);
  } else {
    const Suggestion* motor = typed.suggestion("motor");
    const Check* torque = again.check("motor.torque");
    const Check* speed = again.check("motor.speed");
    ASSERT_TRUE(motor && torque && speed);
    EXPECT_EQ(suggestionValue(*motor, "mstd"), torque->value);
    EXPECT_EQ(suggestionValue(*motor, "nstd"), speed->value);
  }
}

// Derived from the figures, the design passes at its first judging run: one
// run of the dialogue a suggestion. The typed run (which may pass, as the
// examples do) is not taken for the design's when its answers differ.
TEST_P(Design, TakesOneJudgingRun) {
  const Judged typed = judge(GetParam().answers);
  const auto requirements = design::requirementsOf(design::Figures(typed.figures, {}));
  ASSERT_TRUE(requirements);
  const design::JudgedRun given{typed.status, std::nullopt, typed.figures, typed.assessment.checks};
  const design::Proposal proposal = design::propose(*requirements, &given);
  EXPECT_TRUE(proposal.passes);
  EXPECT_EQ(proposal.runs, 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, Design, testing::ValuesIn(kDesigns),
                         [](const testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

// The designs worked out independently: by tests/figures/proposal.py from
// the rule of doc/design-checks.md, the figures tests/figures/figures.py
// works out for each run and the pairs and motors of
// tests/figures/actuator_checks.py on the design's own run; the first two by
// hand:
//
// PullingAt10MPa: NH = 30 x 0.2 x 1.1 x 1.15 = 7.59 kW, the need 7.59 / 10 /
// 0.95 = 0.79895 dm³/s. At 25 rev/s and 0.9 the 35.5 cm³ pump gives 0.79875,
// just short; 40 cm³ gives 0.9 (within 1.25 x 0.79895 = 0.99868). The tubes
// are for 0.9 dm³/s, not for the pump typed: the suction line at 1 m/s needs
// 33.85 mm, 34 mm (36 x 1); the pressure line at 4 m/s 16.93 mm, 17 mm whose
// wall holds 1.15 x 10 + 880 x 1300 x 3.965e-6 = 16.04 MPa; the drain at 2
// m/s 23.94 mm, 24 mm.
//
// CylinderExample: the need 6.6 / 10 / 0.95 = 0.69474 dm³/s. The 31.5 cm³
// pump gives 0.7245, but on its run no row's pair gives both 50 x 1.2 kN and
// 0.1 x 1.1 m/s: 100/40 (FI 0.4) gives 61.4 kN and moves the rod at 0.7245
// x 4000 / (pi x 8400) = 0.10982 m/s; the others fall shorter. The 35.5 cm³
// pump, 0.8165 dm³/s (under 0.86842), is taken, and its tubes are 29.6, 16.4
// and 23 mm.
TEST(DesignProposal, WorkedOutIndependently) {
  const struct {
    const char* name;
    const char* answers;  ///< one answer a line, " / " between them
    const char* design;
  } cases[] = {
// BEGIN proposal.py: worked out by tests/figures/proposal.py; change them only with its --write.
    {"PullingAt10MPa", "10 / 1 / 30 0.2 / 1.1 1.15 / 0.02 25 0.9 / 1 4 2 / 20 12 16 / 880 32 / 2 8 6 / 8 5 / 3",
     "10\n1\n30 0.2\n1.1 1.15\n0.04 25 0.9\n1 4 2\n34 17 24\n880 32\n2 8 6\n8 5\n3\n"},
    {"CylinderExample", "10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3",
     "10\n1\n50 0.1\n1.2 1.1\n0.0355 25 0.92\n1.2 4 2\n29.6 16.4 23\n900 40\n1 5 3\n10 6\n3\n"},
    {"MotorExampleVG68", "16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 68 / 1.5 6 4 / 12 8",
     "16\n2\n0.5 10\n1.1 1.2\n0.14 25 0.95\n1.2 4 2\n59.4 33 46.4\n880 68\n1.5 6 4\n12 8\n"},
    {"LinesOf20m", "10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 20 20 20 / 10 6 / 3",
     "10\n1\n50 0.1\n1.2 1.1\n0.0355 25 0.92\n0.88 3.36 2\n34.4 17.6 23\n900 40\n20 20 20\n10 6\n3\n"},
    {"NotStandardPressureAndPerCent", "11 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3",
     "12.5\n1\n50 0.1\n1.2 1.1\n0.028 25 0.92\n1.2 4 2\n26.4 14.4 20.6\n900 40\n1 5 3\n10 6\n3\n"},
    {"PushingAt12p5MPaLongLines", "12.5 / 1 / 80 0.15 / 1.2 1.1 / 0.05 25 0.9 / 1 4 2 / 25 14 20 / 890 46 / 3 40 35 / 15 10 / 4",
     "12.5\n1\n80 0.15\n1.2 1.1\n0.071 25 0.9\n1 3.66 2\n45.2 23.6 32\n890 46\n3 40 35\n15 10\n4\n"},
    {"MotorAt32MPaVG68", "32 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 68 / 1.5 6 4 / 12 8",
     "32\n2\n0.5 10\n1.1 1.2\n0.071 25 0.95\n1.2 4.4359403 2\n42.4 22 32.8\n880 68\n1.5 6 4\n12 8\n"},
    {"MotorAt2p5MPa", "2.5 / 2 / 0.2 4 / 1.2 1.2 / 0.05 25 0.9 / 1 2.5 2 / 30 30 30 / 880 40 / 2 10 8 / 10 6",
     "2.5\n2\n0.2 4\n1.2 1.2\n0.16 25 0.9\n1 2.5 2\n68 49.6 49.6\n880 40\n2 10 8\n10 6\n"},
    {"PushingAt25MPaTheBoreFirst", "25 / 1 / 106 0.118 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 46 / 1.49 1.26 4.86 / 13.58 3.12 / 4",
     "25\n1\n106 0.118\n1.2 1.1\n0.04 25 0.92\n1 5.15 1.825\n34.4 16 25.6\n880 46\n1.49 1.26 4.86\n13.58 3.12\n4\n"},
    {"PushingAt4MPaTheBoreFirst", "4 / 1 / 202 0.09 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 22 / 2.23 4.24 19.53 / 6.22 7.74 / 4",
     "4\n1\n202 0.09\n1.2 1.1\n0.355 25 0.92\n1.1519086 3.25 1.825\n95 56.6 75.6\n880 22\n2.23 4.24 19.53\n6.22 7.74\n4\n"},
    {"PullingAt20MPaTheBoreFirst", "20 / 1 / 39.3 0.106 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 22 / 3.34 19.28 2.16 / 13.64 2.59 / 3",
     "20\n1\n39.3 0.106\n1.2 1.1\n0.016 25 0.92\n1 4.34 1.825\n21.8 10.4 16.4\n880 22\n3.34 19.28 2.16\n13.64 2.59\n3\n"},
    {"MotorAt32MPaTheMotorFirst", "32 / 2 / 0.149 6.5 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 100 / 1.39 3.61 27.72 / 9.09 5.99",
     "32\n2\n0.149 6.5\n1.2 1.1\n0.016 25 0.92\n1 5.15 1.825\n21.8 10 16.4\n880 100\n1.39 3.61 27.72\n9.09 5.99\n"},
// END proposal.py
  };
  for (const auto& c : cases) {
    const Judged j = judge(answersOf(c.answers));
    EXPECT_EQ(j.assessment.suggestedAnswers, c.design) << c.name;
  }
}

// Where the smallest pump that meets the need leaves the cylinder short of
// its load, the derivation forecasts it from the table's own formulas and
// takes the next pump before any judging run. Here NH / P / 0.95 = 205 x
// 0.0773 x 1.03 x 1.01 / 32 / 0.95 = 0.54228 dm³/s: the 22.4 cm³ pump gives
// 0.0224 x 25 x 0.92 = 0.5152, short; 25 cm³ gives 0.575, which just meets
// it, but on its design's run the pair taken, 125/80 (FI 0.6), gives 209.6
// kN against 205 x 1.03 = 211.15 (tests/figures/proposal.py's lines_for and
// actuator_checks.py's pairs); 28 cm³, 0.644, within 1.25 x 0.54228 =
// 0.67785, gives 140/100 219.1 kN at 0.0854 m/s against 0.0781, and passes at
// the first judging run.
TEST(DesignProposal, TheForecastTakesTheNextPumpBeforeAnyRun) {
  const Judged typed = judge(answersOf(
      "32 / 1 / 205 0.0773 / 1.03 1.01 / 0.05 25 0.92 / 1 4 2 / 20 20 20 / 856 44.4 / 2.26 25.2 42.1 / 3.92 17.9 / 3"));
  const auto requirements = design::requirementsOf(design::Figures(typed.figures, {}));
  ASSERT_TRUE(requirements);
  const design::Proposal proposal = design::propose(*requirements);
  ASSERT_TRUE(proposal.passes) << proposal.whyNotEn;
  EXPECT_EQ(proposal.runs, 1);
  EXPECT_EQ(linesOf(proposal.design->answers).at(4), "0.028 25 0.92");
  const Judged again = judge(proposal.design->answers);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.failing(), "");
}

// Where no standard design meets the load, nothing is suggested and the
// assessment says why, in both languages, with the figures.
TEST(DesignProposal, NoStandardDesignSaysWhy) {
  const struct {
    const char* name;
    std::string answers;
    std::vector<std::string> ru, en;
  } cases[] = {
      // F x KЗУ = 1.2 kN pulling at 16 MPa with the cylinder's 0.95 asks an
      // annulus D² - d² of at least 1.2 / (0.95 x pi/4 x 1e-9 x 16e6) =
      // 100.5 mm²; of the standard pairs the least that gives it is 12/6
      // (FI 0.5: 144 - 36 = 108 mm², its rod at 16 x 108 / 36 = 48 MPa),
      // which takes 0.05 x 1.2 x pi/4 x 108 / 1000 = 0.00509 dm³/s; the
      // smallest pump, 1 cm³ at 25 rev/s and 0.92, gives 0.023, four and a
      // half times as much, and the next pairs take no more than 0.0184
      // (0.023 / 1.25) either.
      {"BelowTheSmallestPump", answersOf("16 / 1 / 1 0.05 / 1.2 1.2 / 0.001 25 0.92 / 1 4 2 / 10 6 8 / 880 30 / 1 5 3 / 10 6 / 3"),
       {"0,00509 дм³/с", "1 см³", "0,023 дм³/с", "25 %"}, {"0.00509 dm³/s", "smallest pump", "0.023 dm³/s"}},
      // 1000 kN at 1 MPa asks a piston of at least sqrt(4 x 10⁶ / (10⁶ x
      // 3.1416)) = 1.128 m: beyond the largest bore of GOST 6540-68. (On an
      // oil of 100 cSt: at 32 cSt the suction line of its 7.25 dm³/s would be
      // intermittent in every tube of its band, the first reason told.)
      {"BoreBeyondTheLargest", answersOf("1 / 1 / 1000 0.005 / 1.2 1.1 / 0.3 25 0.92 / 1.5 3 2 / 80 60 70 / 880 100 / 2 5 4 / 6 4 / 3"),
       {"DПCP", "ГОСТ 6540-68"}, {"DPCP", "no piston and rod pair"}},
      // 10 kN·m at 2.5 MPa asks at least 10 x 6.2832 / 2.5 = 25.1 dm³ a
      // revolution: beyond the largest motor of GOST 13824-80 (on 100 cSt,
      // as above).
      {"MotorBeyondTheLargest", answersOf("2.5 / 2 / 10 0.2 / 1.2 1.1 / 0.3 25 0.92 / 1.5 3 2 / 80 60 70 / 880 100 / 2 5 4 / 6 4"),
       {"GГMCP", "ГОСТ 13824-80"}, {"GGMCP", "largest"}},
      // A density in g/cm³: the fluid is a requirement, no choice repairs it.
      {"FluidNotPlausible", answersOf("10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 0.9 40 / 1 5 3 / 10 6 / 3"),
       {"fluid.density", "0,9 кг/м³"}, {"fluid.density", "0.9 kg/m³"}},
      // The two runs of tests/figures/no_design.py without a standard design,
      // each told by what has none.
      {"SuctionLineOf200m",
       answersOf("10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 200 200 200 / 10 6 / 3"),
       {"200 м", "80000 Па"}, {"suction line of 200 m", "slower than the recommended 0.5 m/s"}},
      {"LossesOfLinesOf200m",
       answersOf("10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 5 200 200 / 10 6 / 3"),
       {"200 м", "5 %"}, {"exceed 5 % of the nominal pressure"}},
      // No force: the pump power is 0 and asks no delivery.
      {"NoLoad", answersOf("10 / 1 / 0 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3"),
       {"NH/P с учётом КПД гидродвигателя, 0"}, {"NH/P over the actuator's efficiency, 0"}},
  };
  for (const auto& c : cases) {
    const Judged j = judge(c.answers);
    EXPECT_EQ(j.status, 0) << c.name;
    EXPECT_EQ(j.assessment.suggestedAnswers, "") << c.name;
    EXPECT_TRUE(j.assessment.suggestions.empty()) << c.name << ": " << j.assessment.suggestions.front().en;
    EXPECT_NE(j.assessment.noDesignRu.find("Стандартного проекта нет"), std::string::npos) << c.name;
    EXPECT_NE(j.assessment.noDesignEn.find("No standard design"), std::string::npos) << c.name;
    for (const std::string& s : c.ru)
      EXPECT_NE(j.assessment.noDesignRu.find(s), std::string::npos) << c.name << ": " << s << " not in " << j.assessment.noDesignRu;
    for (const std::string& s : c.en)
      EXPECT_NE(j.assessment.noDesignEn.find(s), std::string::npos) << c.name << ": " << s << " not in " << j.assessment.noDesignEn;
  }
}

// A rod that buckles with every standard pair is told as such. The pushing
// cylinder of 160 kN at 16 MPa on 68 cSt, fixed-free over a stroke of 20 m
// (a buckling length of 40 m): even the largest bore's stoutest rod, 900/800
// (lambda = 40000 / 200 = 200, Euler: pi² x 2.1e5 x pi x 800⁴ / 64 / 40000² =
// 26045 kN), is under 3.5 x 16 x pi/4 x 900² / 1000 = 35626 kN, and a
// thinner rod or a smaller bore buckles sooner. Over 2 m fixed-free (4 m)
// the design takes a larger bore with a stouter rod: pi² E I / L² grows as
// the rod's fourth power, the push as the bore's square (at FI 0.8 the bore
// needs at least 4000 x sqrt(16 x 3.5 x 16 / (pi² x 2.1e5 x 0.8⁴)) = 130 mm);
// over 0.5 m pinned it holds too.
TEST(DesignProposal, ARodThatBucklesIsTheReason) {
  const std::string answers =
      answersOf("16 / 1 / 160 0.1 / 1.15 1.1 / 0.05 25 0.92 / 1 4 2 / 32 20 28 / 880 68 / 1 5 3 / 10 6 / 4");
  const struct {
    const char* name;
    double stroke;
    design::Mounting mounting;
    bool design;
  } cases[] = {
      {"TwentyMetresFixedFree", 20.0, design::Mounting::FixedFree, false},
      {"TwoMetresFixedFree", 2.0, design::Mounting::FixedFree, true},
      {"HalfAMetrePinned", 0.5, design::Mounting::Pinned, true},
  };
  for (const auto& c : cases) {
    const Judged typed = judge(answers);
    design::DesignOptions options;
    options.stroke = c.stroke;
    options.mounting = c.mounting;
    const auto requirements = design::requirementsOf(design::Figures(typed.figures, options));
    ASSERT_TRUE(requirements) << c.name;
    const design::Proposal proposal = design::propose(*requirements);
    EXPECT_EQ(proposal.passes, c.design) << c.name << ": " << proposal.whyNotEn;
    if (c.design) continue;
    EXPECT_NE(proposal.whyNotEn.find("buckles"), std::string::npos) << proposal.whyNotEn;
    EXPECT_NE(proposal.whyNotEn.find("stroke of 20 m, mounted fixed-free"), std::string::npos) << proposal.whyNotEn;
    EXPECT_NE(proposal.whyNotRu.find("теряет устойчивость"), std::string::npos) << proposal.whyNotRu;
    EXPECT_EQ(proposal.runs, 0) << c.name;
  }
}

// What the design takes in place of a requirement it cannot use, it says: the
// next standard pressure above 11 MPa, the usual efficiency for 92.
TEST(DesignProposal, SaysWhatItTakesInstead) {
  const Judged j =
      judge(answersOf("11 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3"));
  const std::vector<std::string> lines = linesOf(j.assessment.suggestedAnswers);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "12.5");
  EXPECT_EQ(lines[4].substr(lines[4].rfind(' ')), " 0.92");
  const Suggestion* pressure = j.suggestion("pressure");
  ASSERT_NE(pressure, nullptr);
  EXPECT_NE(pressure->ru.find("11 МПа"), std::string::npos) << pressure->ru;
  EXPECT_NE(pressure->ru.find("12,5 МПа"), std::string::npos) << pressure->ru;
  const Suggestion* pump = j.suggestion("pump.1500");
  ASSERT_NE(pump, nullptr);
  EXPECT_NE(pump->en.find("NOB of 92"), std::string::npos) << pump->en;
  // The other driving speeds stay as alternatives, said to be ones.
  for (const char* id : {"pump.1000", "pump.3000"}) {
    const Suggestion* other = j.suggestion(id);
    ASSERT_NE(other, nullptr) << id;
    EXPECT_NE(other->en.find("An alternative"), std::string::npos) << other->en;
    EXPECT_NE(other->ru.find("Другой вариант"), std::string::npos) << other->ru;
  }
}

// A run that ended before every requirement was entered gets the pump and
// tubes its figures allow, no answers file, and the reason.
TEST(DesignProposal, AnEarlyEndGivesNoAnswersFile) {
  std::string answers = exampleText("motor.txt");
  answers.replace(answers.find("54 30 42"), 8, "54 0 42");
  const Judged j = judge(answers);
  EXPECT_NE(j.status, 0);
  EXPECT_EQ(j.assessment.suggestedAnswers, "");
  EXPECT_NE(j.assessment.noDesignEn.find("not judged"), std::string::npos) << j.assessment.noDesignEn;
  EXPECT_NE(j.suggestion("pump.1500"), nullptr);
  EXPECT_NE(j.suggestion("tube.pressure"), nullptr);
  EXPECT_EQ(j.suggestion("motor"), nullptr);
}

// A number of an answers file is the fewest digits that the program's reader
// takes as exactly the value.
TEST(AnswerNumbers, FewestDigitsThatReadBack) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.036f, "0.036"}, {25, "25"}, {880, "880"}, {0.92f, "0.92"}, {15.6f, "15.6"}, {1.825f, "1.825"},
      // 1000 / 60 in binary32 is 16.66666603...: "16.66667" would read as the
      // value two steps above it (steps of 1.9e-6 there), "16.666666" reads
      // as it.
      {1000.0f / 60.0f, "16.666666"},
      // No exponent, no trailing zero: 1e-5 in binary32 is 9.99999974e-6.
      {1e-5f, "0.00001"}, {0.001f, "0.001"}, {1e6f, "1000000"}, {-2.5f, "-2.5"}, {3.22f, "3.22"},
  };
  for (const auto& c : cases) EXPECT_EQ(design::answerNumber(c.value), c.text) << c.text;
  // Every normal binary32 value on a walk across the range reads back as itself.
  for (std::uint32_t bits = 0x00800000u; bits < 0x7F800000u; bits += 0x00012345u) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    const std::string text = design::answerNumber(value);
    const Parsed<float> read = parseReal(text);
    ASSERT_FALSE(read.fault) << text;
    ASSERT_EQ(read.value, value) << text;
  }
}

}  // namespace
}  // namespace hd::test
