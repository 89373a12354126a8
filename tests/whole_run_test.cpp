// Whole runs compared byte for byte with the layouts.
#include <gtest/gtest.h>

#include "expected_runs.h"

namespace hd::test {
namespace {

TEST(WholeRun, MotorDialogueOnTheScreen) {
  InProcessRun r;
  const RunResult got = r.run(kMotorInput);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.errors, "");
  EXPECT_EQ(got.screen, screenOf(motorScreen(1)) + kNormalEnd);
}

TEST(WholeRun, RejectedTypeAnswersShowTheQuestionAgainAndNothingElse) {
  InProcessRun rejected;
  const RunResult b = rejected.run("16\n3\n0\n-1\n" + std::string(kMotorInput).substr(3));
  EXPECT_EQ(b.status, 0);
  EXPECT_EQ(b.screen, screenOf(motorScreen(4)) + kNormalEnd);
  ASSERT_NE(b.report, nullptr);
  EXPECT_EQ(*b.report, reportOf(motorReport()));  // nothing of the rejected answers
}

TEST(WholeRun, MotorReport) {
  InProcessRun r;
  const RunResult got = r.run(kMotorInput);
  ASSERT_NE(got.report, nullptr);
  EXPECT_EQ(*got.report, reportOf(motorReport()));
}

TEST(WholeRun, CylinderReportForEachModeAnswer) {
  // 4 is pushing; 3 and every other integer is pulling, with no message.
  struct Case {
    int mode;
    const Lines* title;
    const Lines* rows;
  };
  for (const Case& c : {Case{3, &kPullingTitle, &kPullingRows}, Case{4, &kPushingTitle, &kPushingRows},
                        Case{0, &kPullingTitle, &kPullingRows}, Case{1, &kPullingTitle, &kPullingRows},
                        Case{2, &kPullingTitle, &kPullingRows}, Case{5, &kPullingTitle, &kPullingRows},
                        Case{-4, &kPullingTitle, &kPullingRows}}) {
    InProcessRun r;
    const RunResult got = r.run(cylinderInput(c.mode));
    EXPECT_EQ(got.status, 0) << c.mode;
    ASSERT_NE(got.report, nullptr);
    EXPECT_EQ(*got.report, reportOf(cylinderReport(*c.title, *c.rows))) << c.mode;
  }
}

TEST(WholeRun, CylinderScreenHasNoBottomRulesAndEndsWithTheAdvice) {
  for (int mode : {3, 4}) {
    InProcessRun r;
    const RunResult got = r.run(cylinderInput(mode));
    EXPECT_EQ(got.screen, screenOf(mode == 4 ? cylinderScreen(kPushingTitle, kPushingRows)
                                             : cylinderScreen(kPullingTitle, kPullingRows)) +
                              kNormalEnd)
        << mode;
  }
}

TEST(WholeRun, MixedInputFormsGiveTheSameRun) {
  // Values over several lines, commas, a repeat count, empty lines, a slash and
  // rejected type answers (3, 0, -1) give the same report as the plain motor run.
  const std::string input =
      "16.0, 7\n\n3\n0\n-1\n2\n.5\n1E1\n1.1,1.2\n1-1 2.5+1 .95/\n1.2, 4 , 2\n5+1\n2.8D1 4E1\n\n880 3+1\n"
      "1.5 6 4\n12 8 99\n";
  InProcessRun mixed;
  const RunResult b = mixed.run(input);
  EXPECT_EQ(b.status, 0);
  ASSERT_NE(b.report, nullptr);
  EXPECT_EQ(*b.report, reportOf(motorReport()));
  // The screen shows the type question four times and nothing for the rejected answers.
  const std::string question = screenOf(kTypeQuestion).substr(0);
  std::size_t count = 0;
  for (std::size_t at = b.screen.find(question); at != std::string::npos; at = b.screen.find(question, at + 1)) ++count;
  EXPECT_EQ(count, 4u);
  const std::string fourQuestions = screenOf(join({kPressurePrompt, kTypeQuestion, kTypeQuestion, kTypeQuestion,
                                                   kTypeQuestion, {S(5) + "BЫПOЛHЯETCЯ PACЧET ГИДPOMOTOPA"}}));
  EXPECT_EQ(b.screen.substr(0, fourQuestions.size()), fourQuestions);
}

TEST(WholeRun, RepeatCountFillsTwoItems) {
  // 2*... gives both safety factors one value; the echo shows it twice.
  InProcessRun r;
  const RunResult got = r.run("16\n2\n0.5 10\n2*1.5\n");
  EXPECT_EQ(got.status, 1);
  ASSERT_NE(got.report, nullptr);
  EXPECT_NE(got.report->find(cp866(S(10) + "KOЭФФИЦИEHT KЗУ= 1.50 ," + S(8) + "KЗC= 1.50\r\n")), std::string::npos);
  EXPECT_NE(got.report->find(cp866(S(13) + "MOЩHOCTЬ HACOCA NH=  70.686 KBT\r\n")), std::string::npos);
}

}  // namespace
}  // namespace hd::test
