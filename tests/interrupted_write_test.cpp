// A signal that comes while the program is blocked in a write: to a screen pipe
// that nobody reads, or to a report that cannot take its last block. The run
// ends at once with the signal's status; it neither waits for the reader nor
// loses the signal.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "child_process.h"
#include "expected_runs.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

const std::string kInterruptedBySigint = "\r\nrun interrupted by SIGINT\r\n";

/// The descriptor of the process that is open on `path`, or -1.
int descriptorOn(pid_t pid, const std::string& path) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
    std::error_code linkError;
    if (std::filesystem::read_symlink(entry.path(), linkError) == path) return std::stoi(entry.path().filename());
  }
  return -1;
}

TEST(InterruptedWrite, SignalEndsARunBlockedOnAFullScreenPipe) {
  TempDir dir;
  PipedChild child(dir.path().string(), {"r.txt"});
  // Every rejected answer shows the type question again: far more than a pipe holds.
  std::string answers = "16\n";
  for (int i = 0; i < 3000; ++i) answers += "3\n";
  ASSERT_TRUE(child.type(answers));
  child.closeInput();
  const std::optional<bool> blocked = waitUntilBlockedInWrite(child.pid(), STDOUT_FILENO);
  if (!blocked) GTEST_SKIP() << "the system does not tell where a process waits";
  ASSERT_TRUE(*blocked) << "the program never waited on its screen";
  child.signal(SIGINT);
  // Nobody reads the screen until the program has ended.
  EXPECT_EQ(child.waitWithoutReading(), 128 + SIGINT);
  EXPECT_EQ(child.errors, kInterruptedBySigint);
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(reportStart(" 16.00")));
}

/// Fills the pipe on standard output to its last byte, so that not even a
/// line end fits; run in the child before the program starts.
void fillStandardOutput() {
  const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
  ::fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  while (::write(STDOUT_FILENO, "f", 1) == 1) {
  }
  ::fcntl(STDOUT_FILENO, F_SETFL, flags);
}

TEST(InterruptedWrite, SignalEndsARunWhoseScreenTakesNotOneByteMore) {
  TempDir dir;
  // The first prompt waits on the full pipe; after the signal the run still
  // has the last line's end and the message to write, and none of it fits.
  PipedChild child(dir.path().string(), {"r.txt"}, {}, fillStandardOutput);
  child.closeInput();
  const std::optional<bool> blocked = waitUntilBlockedInWrite(child.pid(), STDOUT_FILENO);
  if (!blocked) GTEST_SKIP() << "the system does not tell where a process waits";
  ASSERT_TRUE(*blocked) << "the program never waited on its screen";
  child.signal(SIGINT);
  EXPECT_EQ(child.waitWithoutReading(), 128 + SIGINT);
  EXPECT_EQ(child.errors, kInterruptedBySigint);
}

TEST(InterruptedWrite, SignalDuringTheReportsLastBlockIsNoNormalEnd) {
  TempDir dir;
  const std::string fifo = dir.file("r.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The test holds the pipe open at both ends and fills it so that it takes
  // the report's whole blocks and not one byte more.
  const int held = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(held, 0);
  const std::string report = reportOf(motorReport());
  constexpr std::size_t kBlock = 1024;  // the report is written in blocks of this size
  const std::size_t whole = report.size() / kBlock * kBlock;
  ASSERT_NE(whole, report.size());
  const int capacity = ::fcntl(held, F_GETPIPE_SZ);
  ASSERT_GT(capacity, 0);
  ASSERT_EQ(capacity % kBlock, 0u);
  ASSERT_LT(whole, static_cast<std::size_t>(capacity));
  // Written block by block, as the program writes, so that the pipe's pages
  // fill the same way.
  const std::string filler(kBlock, 'f');
  for (std::size_t filled = 0; filled < capacity - whole; filled += kBlock)
    ASSERT_EQ(::write(held, filler.data(), kBlock), static_cast<ssize_t>(kBlock));

  PipedChild child(dir.path().string(), {"r.fifo"});
  ASSERT_TRUE(child.type(kMotorInput));
  child.closeInput();
  ASSERT_TRUE(child.waitForScreen(std::string(kStopMessage)));
  const int reportFd = descriptorOn(child.pid(), fifo);
  if (reportFd < 0) GTEST_SKIP() << "the system does not tell what a process has open";
  const std::optional<bool> blocked = waitUntilBlockedInWrite(child.pid(), reportFd);
  if (!blocked) GTEST_SKIP() << "the system does not tell where a process waits";
  ASSERT_TRUE(*blocked) << "the program never waited on its report";
  child.signal(SIGINT);
  EXPECT_EQ(child.wait(), 128 + SIGINT);
  EXPECT_EQ(child.errors, kInterruptedBySigint);
  EXPECT_EQ(child.screen, screenOf(motorScreen(1)) + kNormalEnd);

  std::string got;
  char buf[4096];
  for (ssize_t n; (n = ::read(held, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  ::close(held);
  EXPECT_EQ(got, std::string(capacity - whole, 'f') + report.substr(0, whole));
}

}  // namespace
}  // namespace hd::test
