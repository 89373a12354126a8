// The built program started or stopped the hard way: standard streams closed at
// the start, a report held by another run, a signal that comes together with the
// end of input, system limits.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "child_process.h"
#include "expected_runs.h"
#include "file_locks.h"
#include "platform/system_files.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

const std::string kPrompt = screenOf(kPressurePrompt);
const std::string kEndOfInput = "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n";
const std::string kReportStart = reportOf(reportStart(" 16.00"));

std::function<void()> closing(int fd) {
  return [fd] { ::close(fd); };
}

TEST(ClosedStream, InputClosedIsTheEndOfInputAtTheFirstQuestion) {
  TempDir dir;
  PipedChild child(dir.path().string(), {"r.txt"}, {}, closing(0));
  EXPECT_EQ(child.wait(), 1);  // a program that waited on the closed stream would hang here
  EXPECT_EQ(child.errors, kEndOfInput);
  EXPECT_EQ(child.screen, kPrompt + "\r\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ClosedStream, OutputClosedIsAScreenThatRefusesItsBytes) {
  TempDir dir;
  PipedChild child(dir.path().string(), {"r.txt"}, {}, closing(1));
  child.type(kMotorInput);
  child.closeInput();
  EXPECT_EQ(child.wait(), 1);
  EXPECT_EQ(child.errors, "\r\nrun interrupted: the screen refused its output\r\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

/// What the program's descriptor fd is open on, as the system names it
/// ("/dev/null", "pipe:[...]", a file's path); empty where the system does not tell.
std::string openOn(pid_t pid, int fd) {
  char target[4096];
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
  return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "";
}

TEST(ClosedStream, ErrorStreamClosedLeavesTheRunAndItsStatusAsTheyAre) {
  TempDir dir;
  PipedChild faulty(dir.path().string(), {"r.txt"}, {}, closing(2));
  faulty.type("16\n1.\n");
  faulty.closeInput();
  EXPECT_EQ(faulty.wait(), 1);
  EXPECT_EQ(faulty.screen, kPrompt + "\r\n" + screenOf(kTypeQuestion) + "\r\n");
  EXPECT_EQ(readFile(dir.file("r.txt")), kReportStart);

  PipedChild whole(dir.path().string(), {"r.txt"}, {}, closing(2));
  whole.type(kMotorInput);
  whole.closeInput();
  EXPECT_EQ(whole.wait(), 0);
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(motorReport()));
}

TEST(ClosedStream, ErrorStreamClosedGetsTheNullDevice) {
  if (!std::filesystem::exists("/proc/self/fd")) GTEST_SKIP() << "the system does not tell what a process has open";
  TempDir dir;
  PipedChild child(dir.path().string(), {"r.txt"}, {}, closing(2));
  child.type("16\n");
  ASSERT_TRUE(child.waitForScreen(cp866("ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP")));
  // The first descriptors the program opens are the interrupt watch's pipe:
  // were descriptor 2 left free, the pipe would take it, and the fault frames
  // meant for standard error would be written to the watch's own pipe.
  EXPECT_EQ(openOn(child.pid(), 2), "/dev/null");
}

/// The answers of the cylinder run up to and with the pump (five answers): the
/// report is open and the run waits at the line speeds.
std::string firstFiveAnswers() { return firstAnswers(cylinderInput(3), 5); }

TEST(HeldReport, SecondRunIsRefusedAndTheFirstReportStaysWhole) {
  TempDir dir;
  if (!fileSystemHoldsFiles(dir.path())) GTEST_SKIP() << "the file system here cannot hold a file";
  const std::string answers = cylinderInput(3);
  const std::string five = firstFiveAnswers();
  PipedChild first(dir.path().string(), {"r.txt"});
  first.type(five);
  ASSERT_TRUE(first.waitForScreen(cp866("B CЛИBHOЙ ГИДPOЛИHИИ")));
  const std::string before = readFile(dir.file("r.txt"));

  PipedChild second(dir.path().string(), {"r.txt"});
  second.type(kMotorInput);
  second.closeInput();
  EXPECT_EQ(second.wait(), 1);
  EXPECT_EQ(second.errors, "\r\nrun-time error F6414: OPEN(r.txt)\r\n- access denied\r\n");
  EXPECT_EQ(readFile(dir.file("r.txt")), before);

  first.type(answers.substr(five.size()));
  first.closeInput();
  EXPECT_EQ(first.wait(), 0);
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(cylinderReport(kPullingTitle, kPullingRows)));

  // Once the first run has ended, the name is free again.
  PipedChild third(dir.path().string(), {"r.txt"});
  third.type(kMotorInput);
  third.closeInput();
  EXPECT_EQ(third.wait(), 0);
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(motorReport()));
}

TEST(HeldReport, FileHeldByAnotherLockIsLeftUntouched) {
  TempDir dir;
  if (!fileSystemHoldsFiles(dir.path())) GTEST_SKIP() << "the file system here cannot hold a file";
  const std::string path = dir.file("r.txt");
  writeFile(path, "an earlier report\r\n");
  const int holder = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  SystemFileSystem files;
  const RunResult got = runWith(files, "16\n2\n", {path});
  ::close(holder);
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, "\r\nrun-time error F6414: OPEN(" + path + ")\r\n- access denied\r\n");
  EXPECT_EQ(readFile(path), "an earlier report\r\n");
}

TEST(Signal, SentWhileStoppedAtAQuestionEndsTheRunWithTheEndOfInput) {
  // Stopped at a question, the program gets SIGINT and then the end of its
  // input; when it goes on, it ends as interrupted.
  TempDir dir;
  PipedChild child(dir.path().string(), {"r.txt"});
  child.type("16\n");
  ASSERT_TRUE(child.waitForScreen(cp866("ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP")));
  child.stop();
  child.signal(SIGINT);
  child.closeInput();
  child.resume();
  EXPECT_EQ(child.wait(), 128 + SIGINT);
  EXPECT_EQ(child.errors, "\r\nrun interrupted by SIGINT\r\n");
  EXPECT_EQ(readFile(dir.file("r.txt")), kReportStart);
}

TEST(Limit, NoDescriptorForTheInterruptWatchEndsTheStartWithAWord) {
#ifdef HYDRODRIVE_SANITIZED
  GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own to load";
#endif
  TempDir dir;
  PipedChild child(dir.path().string(), {"r.txt"}, {}, [] {
    // Only the three standard streams may be open.
    rlimit lim{};
    ::getrlimit(RLIMIT_NOFILE, &lim);
    lim.rlim_cur = 3;
    ::setrlimit(RLIMIT_NOFILE, &lim);
  });
  child.closeInput();
  EXPECT_EQ(child.wait(), 1);
  EXPECT_EQ(child.errors.rfind("hydrodrive: cannot watch for interrupts: ", 0), 0u) << child.errors;
  EXPECT_EQ(child.screen, "");
}

TEST(Limit, FileSizeLimitIsNoRoomForTheReport) {
  TempDir dir;
  constexpr rlim_t kLimit = 1500;
  PipedChild child(dir.path().string(), {"r.txt"}, {}, [] {
    rlimit lim{kLimit, kLimit};
    ::setrlimit(RLIMIT_FSIZE, &lim);
  });
  child.type(kMotorInput);
  child.closeInput();
  EXPECT_EQ(child.wait(), 1);
  EXPECT_EQ(child.errors, "\r\nrun-time error F6422: WRITE(r.txt)\r\n- disk full\r\n");
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(motorReport()).substr(0, kLimit));
}

}  // namespace
}  // namespace hd::test
