// A design judged in memory is the program's own run with its text left
// unmade: its status, fault, figures and checks are those of a run whose
// screen and report are written out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/design_run.h"
#include "design/figures_json.h"
#include "design/proposal.h"
#include "design/requirements_json.h"
#include "design_run.h"

namespace hd::test {
namespace {

/// A run with its screen and report kept, as the program makes them.
struct WrittenRun {
  RunEnd end;
  RunFigures figures;
  std::string screen, report;
};

WrittenRun writtenRun(const std::string& answers) {
  WrittenRun w;
  MemoryFileSystem files;
  StringSource keyboard(answers);
  StringSink screen, errors;
  ProgramIo io{keyboard, screen, errors, files, {"design.txt"}};
  io.statements = &w.figures;
  w.end = runDialogue(io);
  w.screen = screen.data;
  if (const std::string* r = files.contents("design.txt")) w.report = *r;
  return w;
}

/// The answers of the design proposed for a requirements object.
std::string proposedAnswers(const std::string& json) {
  const design::RequirementsRead read = design::readRequirements(json);
  if (!read.requirements) return "unread: " + read.error;
  const design::Proposal p = design::proposeByLoad(*read.requirements);
  return p.design ? p.design->answers : "no design";
}

struct JudgedCase {
  const char* name;
  std::string answers;
  design::DesignOptions options;
};

void PrintTo(const JudgedCase& c, std::ostream* os) { *os << c.name; }

std::vector<JudgedCase> judgedCases() {
  design::DesignOptions stroke;
  stroke.stroke = 0.8;
  stroke.mounting = design::Mounting::FixedFree;
  stroke.suctionHeight = 0.5;
  return {
      {"CylinderExample", textOf(example("cylinder.txt")), {}},
      {"MotorExample", textOf(example("motor.txt")), {}},
      {"CylinderExampleWithStroke", textOf(example("cylinder.txt")), stroke},
      // A pump far too small for the load: checks warn.
      {"PumpTooSmall", textOf(changed("cylinder.txt", {{kPump, "0.0112 25 0.92"}})), {}},
      // The answers end before the lines: the run ends on a fault.
      {"AnswersCutShort", firstAnswers(textOf(example("motor.txt")), 5), {}},
      {"ProposedPushingCylinder",
       proposedAnswers(R"({"actuator": "cylinder", "mode": "pushing", "f": 120, "v": 0.05, "rg": 880, "nyu": 46,
                           "lbc": 1.5, "lhp": 12, "lcl": 9, "kmhp": 6, "kmcl": 4})"),
       {}},
      {"ProposedMotor",
       proposedAnswers(R"({"actuator": "motor", "m": 0.3, "nm": 12, "rg": 880, "nyu": 32, "lbc": 2, "lhp": 25,
                           "lcl": 20, "kmhp": 10, "kmcl": 5})"),
       {}},
  };
}

class JudgedRunIsTheRun : public ::testing::TestWithParam<JudgedCase> {};

TEST_P(JudgedRunIsTheRun, SameStatusFiguresAndChecks) {
  const JudgedCase& c = GetParam();
  ASSERT_EQ(c.answers.find("unread"), std::string::npos) << c.answers;
  ASSERT_NE(c.answers, "no design");
  const WrittenRun written = writtenRun(c.answers);
  // The written run made its text: the comparison is with a run that shows.
  ASSERT_FALSE(written.screen.empty());
  const design::JudgedRun judged = design::judgeAnswers(c.answers, c.options);
  EXPECT_EQ(judged.status, written.end.status);
  EXPECT_EQ(judged.fault, written.end.fault);
  // Every figure, table row and check with its sentences, as the figures file holds them.
  EXPECT_EQ(design::figuresJson(judged.status, judged.fault, judged.figures, design::assess(judged.figures, c.options)),
            design::figuresJson(written.end.status, written.end.fault, written.figures,
                                design::assess(written.figures, c.options)));
  const std::vector<design::Check> want = design::judge(written.figures, c.options);
  ASSERT_EQ(judged.checks.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const design::Check &got = judged.checks[i], &w = want[i];
    EXPECT_EQ(got.id, w.id);
    EXPECT_EQ(got.verdict, w.verdict) << w.id;
    EXPECT_EQ(got.figure, w.figure) << w.id;
    EXPECT_EQ(got.value, w.value) << w.id;
    EXPECT_EQ(got.low, w.low) << w.id;
    EXPECT_EQ(got.high, w.high) << w.id;
    EXPECT_EQ(got.sentence, w.sentence) << w.id;
    EXPECT_EQ(got.overflow, w.overflow) << w.id;
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, JudgedRunIsTheRun, ::testing::ValuesIn(judgedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hd::test
