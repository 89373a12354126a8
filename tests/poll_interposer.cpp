#include "poll_interposer.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>

#include <atomic>

namespace {

std::atomic<int> signalToRaise{0};

}  // namespace

namespace hd::test {

void raiseBeforeNextPoll(int signal) { signalToRaise = signal; }

}  // namespace hd::test

// Defined in the test program, this poll is the one that the program's sources
// linked into it call; it hands every call on to the system's.
extern "C" int poll(pollfd* fds, nfds_t n, int timeout) {
  using PollFunction = int (*)(pollfd*, nfds_t, int);
  static const auto real = reinterpret_cast<PollFunction>(::dlsym(RTLD_NEXT, "poll"));
  if (const int signal = signalToRaise.exchange(0)) ::raise(signal);
  return real(fds, n, timeout);
}
