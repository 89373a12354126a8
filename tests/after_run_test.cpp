// What the options write after the run, from the outside: a signal while the
// --check block or the figures file's error line waits on a full pipe ends the
// run as the signal does, and --help or --version that cannot be written say so.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "child_process.h"
#include "expected_runs.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

const std::string kInterruptedBySigint = "\r\nrun interrupted by SIGINT\r\n";

/// Makes the screen pipe one page or two.
void onePageScreenPipe() { ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 4096); }
void twoPageScreenPipe() { ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 8192); }

/// Fills the pipe on standard error to its last byte.
void fillStandardError() {
  const int flags = ::fcntl(STDERR_FILENO, F_GETFL);
  ::fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK);
  while (::write(STDERR_FILENO, "f", 1) == 1) {
  }
  ::fcntl(STDERR_FILENO, F_SETFL, flags);
}

TEST(AfterTheRun, SignalWhileTheCheckBlockWaitsOnAFullScreen) {
  const struct {
    const char* name;
    std::string answers;
    std::string screen, report;
    void (*pipe)();
  } cases[] = {
      // The motor run's screen fits one page and its block does not fit at
      // all: the write waits before it takes a byte.
      {"nothing of the block fits", kMotorInput, screenOf(motorScreen(1)) + kNormalEnd, reportOf(motorReport()),
       onePageScreenPipe},
      // The cylinder run's block is longer than a page: the pipe takes what
      // fits of it, and the write then waits for the rest.
      {"a part of the block fits", cylinderInput(4), screenOf(cylinderScreen(kPushingTitle, kPushingRows)) + kNormalEnd,
       reportOf(cylinderReport(kPushingTitle, kPushingRows)), twoPageScreenPipe},
  };
  for (const auto& c : cases) {
    TempDir dir;
    ASSERT_LT(c.screen.size(), 4096u * (c.pipe == onePageScreenPipe ? 1 : 2)) << c.name << ": the screen must fit";
    PipedChild child(dir.path().string(), {"--check", "r.txt"}, {}, c.pipe);
    ASSERT_TRUE(child.type(c.answers));
    child.closeInput();
    const std::optional<bool> blocked = waitUntilBlockedInWrite(child.pid(), STDOUT_FILENO);
    if (!blocked) GTEST_SKIP() << "the system does not tell where a process waits";
    ASSERT_TRUE(*blocked) << c.name << ": the program never waited on its screen";
    // The run itself is over: its report is whole, so the write that waits is the block's.
    ASSERT_EQ(readFile(dir.file("r.txt")), c.report) << c.name;
    child.signal(SIGINT);
    EXPECT_EQ(child.waitWithoutReading(), 128 + SIGINT) << c.name;
    EXPECT_EQ(child.errors, kInterruptedBySigint) << c.name;
    // What of the block got out, if any, follows the run's screen.
    EXPECT_EQ(child.screen.substr(0, c.screen.size()), c.screen) << c.name;
  }
}

TEST(AfterTheRun, SignalWhileTheFiguresFilesErrorLineWaitsOnAFullErrorStream) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("adir"));
  PipedChild child(dir.path().string(), {"--figures", "adir", "r.txt"}, {}, fillStandardError);
  ASSERT_TRUE(child.type(kMotorInput));
  child.closeInput();
  ASSERT_TRUE(child.waitForScreen(std::string(kStopMessage)));
  const std::optional<bool> blocked = waitUntilBlockedInWrite(child.pid(), STDERR_FILENO);
  if (!blocked) GTEST_SKIP() << "the system does not tell where a process waits";
  ASSERT_TRUE(*blocked) << "the program never waited on its error stream";
  child.signal(SIGINT);
  EXPECT_EQ(child.wait(), 128 + SIGINT);
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(motorReport()));
  // Nothing but the filling: neither the line nor the message fits.
  EXPECT_EQ(child.errors.find_first_not_of('f'), std::string::npos);
}

/// Standard output a pipe whose reading end is already closed.
void closedScreenPipe() {
  int p[2];
  if (::pipe(p) != 0) ::_exit(125);
  ::close(p[0]);
  ::dup2(p[1], STDOUT_FILENO);
  ::close(p[1]);
}

/// Standard output the full device, where there is one.
void fullDeviceScreen() {
  const int fd = ::open("/dev/full", O_WRONLY);
  if (fd < 0) ::_exit(125);
  ::dup2(fd, STDOUT_FILENO);
  ::close(fd);
}

TEST(AfterTheRun, HelpAndVersionThatCannotBeWrittenSaySo) {
  const struct {
    const char* name;
    const char* option;
    void (*screen)();
    const char* message;
  } cases[] = {
      {"usage to a closed pipe", "--help", closedScreenPipe,
       "hydrodrive: cannot write the usage: the pipe is closed (no reader)\n"},
      {"version to a closed pipe", "--version", closedScreenPipe,
       "hydrodrive: cannot write the version: the pipe is closed (no reader)\n"},
      {"usage to a full device", "--help", fullDeviceScreen, "hydrodrive: cannot write the usage: disk full\n"},
      {"version to a full device", "--version", fullDeviceScreen, "hydrodrive: cannot write the version: disk full\n"},
  };
  for (const auto& c : cases) {
    if (c.screen == fullDeviceScreen && ::access("/dev/full", W_OK) != 0) {
      GTEST_SKIP() << "no writable /dev/full here";
    }
    TempDir dir;
    PipedChild child(dir.path().string(), {c.option}, {}, c.screen);
    child.closeInput();
    EXPECT_EQ(child.wait(), 1) << c.name;
    EXPECT_EQ(child.errors, c.message) << c.name;
  }
}

}  // namespace
}  // namespace hd::test
