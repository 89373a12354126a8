// A statement observer sees every statement of a run with its values and
// changes none of the run's bytes.
#include <gtest/gtest.h>

#include "expected_runs.h"

namespace hd::test {
namespace {

/// Keeps what it is told of each channel.
class RecordingObserver final : public StatementObserver {
 public:
  void statement(Channel channel, Layout layout, std::span<const FieldValue> values) override {
    (channel == Channel::Screen ? screen : report).push_back({layout, {values.begin(), values.end()}});
  }

  struct Seen {
    Layout layout;
    std::vector<FieldValue> values;
  };
  std::vector<Seen> screen, report;
};

/// The report file that the observed report statements make, line by line.
std::string rerendered(const std::vector<RecordingObserver::Seen>& seen) {
  std::string out;
  for (const auto& s : seen)
    for (const std::string& line : renderLines(s.layout, s.values)) out += line + "\r\n";
  return out;
}

TEST(StatementObserver, SeesEveryReportStatementAndChangesNoByte) {
  const struct {
    const char* name;
    std::string input;
  } cases[] = {
      {"motor", kMotorInput},
      {"pulling cylinder", cylinderInput(3)},
      {"pushing cylinder", cylinderInput(4)},
      {"division fault in the pump table", "0\n2\n0.5 10\n1 1\n"},
      {"input fault at the pump question", "16\n2\n0.5 10\n1.1 1.2\n0.1 x 0.95\n"},
  };
  for (const auto& c : cases) {
    InProcessRun plain;
    const RunResult without = plain.run(c.input);

    InProcessRun watched;
    RecordingObserver observer;
    StringSource keyboard(c.input);
    StringSink screen, errors;
    ProgramIo io{keyboard, screen, errors, watched.files, {"r.txt"}};
    io.statements = &observer;
    const int status = runProgram(io);

    EXPECT_EQ(status, without.status) << c.name;
    EXPECT_EQ(screen.data, without.screen) << c.name;
    EXPECT_EQ(errors.data, without.errors) << c.name;
    ASSERT_NE(without.report, nullptr) << c.name;
    ASSERT_NE(watched.files.contents("r.txt"), nullptr) << c.name;
    EXPECT_EQ(*watched.files.contents("r.txt"), *without.report) << c.name;
    EXPECT_EQ(rerendered(observer.report), *without.report) << c.name;
    EXPECT_FALSE(observer.screen.empty()) << c.name;
  }
}

TEST(StatementObserver, ReportStatementsAreSeenOnlyOnceTheReportIsOpen) {
  MemoryFileSystem files;
  files.refuse("r.txt", EACCES);
  RecordingObserver observer;
  StringSource keyboard("16\n");
  StringSink screen, errors;
  ProgramIo io{keyboard, screen, errors, files, {"r.txt"}};
  io.statements = &observer;
  EXPECT_EQ(runProgram(io), 1);
  EXPECT_TRUE(observer.report.empty());
  ASSERT_EQ(observer.screen.size(), 1u);  // the pressure prompt
}

}  // namespace
}  // namespace hd::test
