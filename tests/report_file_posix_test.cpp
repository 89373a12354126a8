// Report-file faults that only a POSIX system can bring about: a device that is
// always full, and a process out of descriptors.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "disk_run.h"
#include "expected_runs.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

TEST(DiskReport, FullDeviceIsDiskFullAtTheFirstBlock) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  DiskRun run;
  const RunResult got = run.run(kMotorInput, {"/dev/full"});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, "\r\nrun-time error F6422: WRITE(/dev/full)\r\n- disk full\r\n");
  EXPECT_EQ(got.screen.find("Stop"), std::string::npos);
}

TEST(DiskReport, TooManyOpenFiles) {
  TempDir dir;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only the descriptors already open remain allowed.
    // The lowest free descriptor is the limit: the report's open cannot get one.
    rlimit lim{};
    ::getrlimit(RLIMIT_NOFILE, &lim);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    lim.rlim_cur = static_cast<rlim_t>(lowestFree);
    ::setrlimit(RLIMIT_NOFILE, &lim);
    DiskRun run;
    const RunResult got = run.run("16\n", {dir.file("r.txt")});
    const bool ok = got.errors == openFrame("F6417", dir.file("r.txt"), "too many open files");
    ::_exit(ok ? got.status : 99);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace hd::test
