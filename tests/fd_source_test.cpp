// The keyboard's descriptor source and the interrupt watch together, in a
// child of the test program (the watch's handlers are the process's own).
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "io/interrupts.h"
#include "platform/posix/fd_streams.h"
#include "platform/posix/interrupts.h"
#include "poll_interposer.h"

namespace hd::test {
namespace {

/// What a read of the source on a pipe at its end gives, run in a child:
/// 0 the end of input, 1 input, 2 an interrupt, 3 the watch could not start.
/// `beforeRead` runs after the watch is installed.
int readAtTheEndOfAPipe(void (*beforeRead)()) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int ends[2];
    if (!posix::interrupts::install() || ::pipe(ends) != 0) ::_exit(3);
    ::close(ends[1]);
    posix::FdSource source(ends[0]);
    beforeRead();
    try {
      char buf[16];
      ::_exit(source.read(buf, sizeof buf) == 0 ? 0 : 1);
    } catch (const RunInterrupted&) {
      ::_exit(2);
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Signal, ArrivingTogetherWithTheEndOfInputWins) {
  // SIGINT comes after the last check before the wait, just before the wait
  // begins: the wait wakes with the signal and the end of input at once.
  EXPECT_EQ(readAtTheEndOfAPipe([] { raiseBeforeNextPoll(SIGINT); }), 2);
}

TEST(Signal, ArrivedBeforeTheReadWins) {
  EXPECT_EQ(readAtTheEndOfAPipe([] { ::raise(SIGTERM); }), 2);
}

TEST(Signal, NoneLeavesTheEndOfInput) {
  EXPECT_EQ(readAtTheEndOfAPipe([] {}), 0);
}

}  // namespace
}  // namespace hd::test
