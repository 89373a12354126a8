// A run with options, driven in-process on every system: the run's bytes as
// without options, the block after them, the figures file on the run's file
// system, and a figures file refused.
#include <cerrno>

#include <gtest/gtest.h>

#include "expected_runs.h"
#include "run_with_options.h"

namespace hd::test {
namespace {

struct OptionRun {
  int status = 0;
  std::string screen, errors;
  MemoryFileSystem files;
};

/// Counts the statements it is told of.
class CountingObserver final : public StatementObserver {
 public:
  void statement(Channel, Layout, std::span<const FieldValue>) override { ++count; }
  int count = 0;
};

void runOptions(OptionRun& r, const std::string& input, const Options& options,
                StatementObserver* observer = nullptr) {
  StringSource keyboard(input);
  StringSink screen, errors;
  ProgramIo io{keyboard, screen, errors, r.files, {"r.txt"}};
  io.statements = observer;
  r.status = runWithOptions(io, options);
  r.screen = screen.data;
  r.errors = errors.data;
}

Options with(bool check, std::optional<std::string> figures) {
  Options o;
  o.check = check;
  o.figuresFile = std::move(figures);
  return o;
}

TEST(RunWithOptions, TheRunAsWithoutThemAndWhatTheyAdd) {
  const struct {
    const char* name;
    std::string input;
    int status;
    const char* fault;  ///< in the figures file
  } cases[] = {
      {"motor", kMotorInput, 0, "null"},
      {"pushing cylinder", cylinderInput(4), 0, "null"},
      {"division fault", "0\n2\n0.5 10\n1 1\n", 131, "\"M6103\""},
      {"end of input", "16\n2\n0.5 10\n", 1, "\"F6501\""},
  };
  for (const auto& c : cases) {
    InProcessRun plain;
    const RunResult without = plain.run(c.input);
    ASSERT_EQ(without.status, c.status) << c.name;

    OptionRun r;
    runOptions(r, c.input, with(true, "f.json"));
    EXPECT_EQ(r.status, without.status) << c.name;
    EXPECT_EQ(r.errors, without.errors) << c.name;
    ASSERT_NE(r.files.contents("r.txt"), nullptr) << c.name;
    EXPECT_EQ(*r.files.contents("r.txt"), *without.report) << c.name;
    ASSERT_GT(r.screen.size(), without.screen.size()) << c.name;
    EXPECT_EQ(r.screen.substr(0, without.screen.size()), without.screen) << c.name;
    // The heading "ПРОВЕРКА ПРОЕКТА" in code page 866.
    EXPECT_EQ(r.screen.substr(without.screen.size(), 16), "\x8F\x90\x8E\x82\x85\x90\x8A\x80 \x8F\x90\x8E\x85\x8A\x92\x80")
        << c.name;
    const std::string* json = r.files.contents("f.json");
    ASSERT_NE(json, nullptr) << c.name;
    EXPECT_EQ(json->substr(0, 14), "{\n  \"status\": ") << c.name;
    EXPECT_NE(json->find("\"status\": " + std::to_string(c.status) + ",\n  \"fault\": " + c.fault + ",\n"),
              std::string::npos)
        << c.name << *json;
  }
}

TEST(RunWithOptions, NoOptionsNoObserverNoBlock) {
  InProcessRun plain;
  const RunResult without = plain.run(kMotorInput);
  OptionRun r;
  runOptions(r, kMotorInput, with(false, {}));
  EXPECT_EQ(r.screen, without.screen);
  EXPECT_EQ(r.files.names(), std::vector<std::string>{"r.txt"});
}

TEST(RunWithOptions, TheCallersObserverIsStillTold) {
  CountingObserver alone, beside;
  OptionRun a, b;
  runOptions(a, kMotorInput, with(false, {}), &alone);
  runOptions(b, kMotorInput, with(true, "f.json"), &beside);
  EXPECT_GT(alone.count, 0);
  EXPECT_EQ(beside.count, alone.count);
}

TEST(RunWithOptions, AFiguresFileRefused) {
  const struct {
    const char* name;
    std::string input;
    int err;
    int status;
    const char* reason;
  } cases[] = {
      {"normal run, access denied", kMotorInput, EACCES, 1, "access denied"},
      {"normal run, no such folder", kMotorInput, ENOENT, 1, "file not found"},
      {"division fault keeps its status", "0\n2\n0.5 10\n1 1\n", EACCES, 131, "access denied"},
      // The common causes in plain words, not the report's fault reasons.
      {"a folder", kMotorInput, EISDIR, 1, "it is a folder"},
      {"a name too long", kMotorInput, ENAMETOOLONG, 1, "the name is too long"},
      {"a size limit", kMotorInput, EFBIG, 1, "the file would pass the size limit"},
      {"a full disk", kMotorInput, ENOSPC, 1, "disk full"},
  };
  for (const auto& c : cases) {
    InProcessRun plain;
    const RunResult without = plain.run(c.input);
    OptionRun r;
    r.files.refuse("out/f.json", c.err);
    runOptions(r, c.input, with(false, "out/f.json"));
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.screen, without.screen) << c.name;
    EXPECT_EQ(r.errors, without.errors + "hydrodrive: cannot write the figures file 'out/f.json': " + c.reason + "\n")
        << c.name;
    EXPECT_EQ(*r.files.contents("r.txt"), *without.report) << c.name;
  }
}

TEST(RunWithOptions, AFiguresFileWhoseClosingFailsIsNotWritten) {
  InProcessRun plain;
  const RunResult without = plain.run(kMotorInput);
  OptionRun r;
  r.files.failClose("f.json", ENOSPC);
  runOptions(r, kMotorInput, with(false, "f.json"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.screen, without.screen);
  EXPECT_EQ(r.errors, without.errors + "hydrodrive: cannot write the figures file 'f.json': disk full\n");
}

TEST(RunWithOptions, ASignalWhileTheFiguresFileIsWrittenEndsTheRunAsTheSignalDoes) {
  const struct {
    const char* name;
    std::string input;
    bool check;
  } cases[] = {
      {"normal run", kMotorInput, false},
      {"normal run with the block", kMotorInput, true},
      {"run ended by a fault", "0\n2\n0.5 10\n1 1\n", false},
  };
  for (const auto& c : cases) {
    InProcessRun plain;
    const RunResult without = plain.run(c.input);
    OptionRun r;
    r.files.interruptWrites("f.json", RunInterrupted{"SIGTERM", 143});
    runOptions(r, c.input, with(c.check, "f.json"));
    EXPECT_EQ(r.status, 143) << c.name;
    EXPECT_EQ(r.screen.substr(0, without.screen.size()), without.screen) << c.name;
    EXPECT_EQ(r.errors, without.errors + "\r\nrun interrupted by SIGTERM\r\n") << c.name;
    EXPECT_EQ(*r.files.contents("r.txt"), *without.report) << c.name;
  }
}

}  // namespace
}  // namespace hd::test
