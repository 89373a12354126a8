// The figures file on the real file system, in-process: a process killed or
// signalled between the steps of a replacement keeps the old file whole, and
// a pipe whose reader is slow gets every byte.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "child_process.h"
#include "expected_runs.h"
#include "io/interrupts.h"
#include "platform/posix/interrupts.h"
#include "platform/system_files.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

const std::string kOld = "{\"old\": true}\n";
const std::string kNew(20000, 'n');

/// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void writeOld(const std::string& path) {
  std::ofstream(path, std::ios::binary) << kOld;
}

/// Replaces the file in a child process that `atStep` stops at a step; the
/// child's wait status.
int replaceInChild(const std::string& path, const std::string& stopAt, void (*atStep)()) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!posix::interrupts::install()) ::_exit(125);
    SystemFileSystem files;
    files.onStep([&](std::string_view step) {
      if (step == stopAt) atStep();
    });
    try {
      const WholeFileResult result = files.writeWholeFile(path, kNew);
      ::_exit(result.end == WholeFileEnd::Written ? 0 : 10);
    } catch (const RunInterrupted& interrupt) {
      ::_exit(interrupt.status);
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

void killed() { ::raise(SIGKILL); }
void terminated() { ::raise(SIGTERM); }

TEST(WholeFile, KilledBetweenTheStepsKeepsOneFileWhole) {
  const struct {
    const char* step;
    bool replaced;
  } cases[] = {
      {"created", false}, {"written", false}, {"synced", false}, {"closed", false}, {"replaced", true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.file("f.json");
    writeOld(path);
    const int status = replaceInChild(path, c.step, killed);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.step << ": the child was not killed";
    EXPECT_EQ(readFile(path), c.replaced ? kNew : kOld) << c.step;
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"f.json"}) << c.step << ": something left behind";
  }
}

TEST(WholeFile, SignalDuringTheWriteEndsItAndKeepsTheOldFile) {
  for (const char* step : {"created", "written", "synced", "closed"}) {
    TempDir dir;
    const std::string path = dir.file("f.json");
    writeOld(path);
    const int status = replaceInChild(path, step, terminated);
    ASSERT_TRUE(WIFEXITED(status)) << step;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << step;
    EXPECT_EQ(readFile(path), kOld) << step;
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"f.json"}) << step << ": something left behind";
  }
}

TEST(WholeFile, APipeWhoseReaderWaitsGetsEveryByte) {
  TempDir dir;
  const std::string fifo = dir.file("f.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The test holds the pipe's reading end and reads nothing until the program
  // waits on it: one page is far less than the figures file.
  const int held = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_GT(::fcntl(held, F_SETPIPE_SZ, 4096), 0);
  PipedChild child(dir.path().string(), {"--figures", "f.fifo", "r.txt"});
  ASSERT_TRUE(child.type(kMotorInput));
  child.closeInput();
  ASSERT_TRUE(child.waitForScreen(std::string(kStopMessage)));
  const std::optional<bool> blocked = waitUntilBlockedInWrite(child.pid(), -1);
  if (!blocked) GTEST_SKIP() << "the system does not tell where a process waits (or the program ended)";
  ASSERT_TRUE(*blocked) << "the program never waited on the pipe";
  std::string got;
  for (;;) {
    pollfd p{held, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) {
      // Nothing came for a while: the program is done when it has ended.
      int status = 0;
      if (::waitpid(child.pid(), &status, WNOHANG) == child.pid()) break;
      continue;
    }
    char buf[4096];
    const ssize_t n = ::read(held, buf, sizeof buf);
    if (n > 0) got.append(buf, static_cast<std::size_t>(n));
  }
  ::close(held);
  // The same bytes as an ordinary file gets from the same run.
  PipedChild toFile(dir.path().string(), {"--figures", "f.json", "r2.txt"});
  ASSERT_TRUE(toFile.type(kMotorInput));
  toFile.closeInput();
  ASSERT_EQ(toFile.wait(), 0);
  const std::string whole = readFile(dir.file("f.json"));
  EXPECT_GT(whole.size(), 4096u);
  EXPECT_EQ(got, whole);
}

}  // namespace
}  // namespace hd::test
