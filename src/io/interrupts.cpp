#include "io/interrupts.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace hd::interrupts {

namespace {

volatile std::sig_atomic_t pendingSignal = 0;
int wakePipe[2] = {-1, -1};

extern "C" void onSignal(int signal) {
  const int savedErrno = errno;
  pendingSignal = signal;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakePipe[1], &byte, 1);  // async-signal-safe
  errno = savedErrno;
}

}  // namespace

void install() {
  if (wakePipe[0] >= 0) return;
  if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read or write returns EINTR
  for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &action, nullptr);
}

void throwIfPending() {
  const int s = pendingSignal;
  if (s == 0) return;
  pendingSignal = 0;
  throw RunInterrupted{s};
}

int wakeDescriptor() { return wakePipe[0]; }

const char* nameOf(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

}  // namespace hd::interrupts
