#include "platform/posix/interrupts.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "io/fault.h"
#include "io/interrupts.h"

namespace hd::posix::interrupts {

namespace {

volatile std::sig_atomic_t pendingSignal = 0;
bool ended = false;
int wakePipe[2] = {-1, -1};

extern "C" void onSignal(int signal) {
  const int savedErrno = errno;
  pendingSignal = signal;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakePipe[1], &byte, 1);  // async-signal-safe
  errno = savedErrno;
}

const char* nameOf(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

bool setAction(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read or write returns EINTR
  return ::sigaction(signal, &action, nullptr) == 0;
}

}  // namespace

bool install() {
  if (wakePipe[0] >= 0) return true;
  if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  // A closed screen pipe and a file over its size limit are reported by the
  // write itself (EPIPE, EFBIG), not by a signal that ends the program unheard.
  for (int s : {SIGPIPE, SIGXFSZ})
    if (!setAction(s, SIG_IGN)) return false;
  for (int s : {SIGINT, SIGTERM, SIGHUP})
    if (!setAction(s, onSignal)) return false;
  return true;
}

void throwIfPending() {
  const int s = pendingSignal;
  if (s == 0) return;
  pendingSignal = 0;
  ended = true;
  throw RunInterrupted{nameOf(s), static_cast<int>(ExitStatus::Interrupted) + s};
}

bool runEnded() { return ended; }

int wakeDescriptor() { return wakePipe[0]; }

void drainWake() {
  char drain[16];
  while (::read(wakePipe[0], drain, sizeof drain) > 0) {
  }
}

}  // namespace hd::posix::interrupts
