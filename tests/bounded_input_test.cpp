// Long streams through a pipe: the program reads them in constant memory and
// ends with the result or the fault that the text gives.
#include <csignal>

#include <gtest/gtest.h>

#include "child_process.h"
#include "expected_runs.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

// Peak resident memory allowed, in kB: a few megabytes, more under the
// sanitizers' shadow memory, far below the streams' size either way.
#ifdef HYDRODRIVE_SANITIZED
constexpr long kFewMegabytes = 96 * 1024;
#else
constexpr long kFewMegabytes = 8 * 1024;
#endif

std::string motorAnswers() { return kMotorInput; }

class BoundedInput : public testing::Test {
 protected:
  void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }
  /// Types `count` megabytes made of `pattern`.
  static bool typeMegabytes(PipedChild& child, const std::string& pattern, int count) {
    std::string mb;
    while (mb.size() < (1u << 20)) mb += pattern;
    mb.resize(1u << 20);
    for (int i = 0; i < count; ++i)
      if (!child.type(mb)) return false;
    return true;
  }
  TempDir dir;
};

TEST_F(BoundedInput, BlankLinesBeforeTheFirstAnswer) {
  PipedChild child(dir.path().string(), {"r.txt"});
  ASSERT_TRUE(typeMegabytes(child, "\n", 200));
  ASSERT_TRUE(child.type(motorAnswers()));
  child.closeInput();
  EXPECT_EQ(child.wait(), 0);
  EXPECT_LT(child.peakKilobytes, kFewMegabytes);
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(motorReport()));
}

TEST_F(BoundedInput, OneLineOfBlanksBeforeTheFirstAnswer) {
  PipedChild child(dir.path().string(), {"r.txt"});
  ASSERT_TRUE(typeMegabytes(child, " \t", 100));
  ASSERT_TRUE(child.type(motorAnswers()));
  child.closeInput();
  EXPECT_EQ(child.wait(), 0);
  EXPECT_LT(child.peakKilobytes, kFewMegabytes);
}

TEST_F(BoundedInput, HugeValueTextIsAMalformedReal) {
  PipedChild child(dir.path().string(), {"r.txt"});
  typeMegabytes(child, "1234567890", 100);
  child.type("\n");
  child.closeInput();
  EXPECT_EQ(child.wait(), 1);
  EXPECT_EQ(child.errors, "\r\nrun-time error F6103: READ(CON)\r\n- invalid real\r\n");
  EXPECT_LT(child.peakKilobytes, kFewMegabytes);
}

TEST_F(BoundedInput, ExtraTextAfterAnAnswerIsDiscarded) {
  PipedChild child(dir.path().string(), {"r.txt"});
  child.type("16 ");
  ASSERT_TRUE(typeMegabytes(child, "x,/*", 100));
  ASSERT_TRUE(child.type("\n1.\n"));
  child.closeInput();
  EXPECT_EQ(child.wait(), 1);
  EXPECT_EQ(child.errors, "\r\nrun-time error F6101: READ(CON)\r\n- invalid integer\r\n");
  EXPECT_LT(child.peakKilobytes, kFewMegabytes);
}

}  // namespace
}  // namespace hd::test
