#include "platform/posix/fd_streams.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "platform/posix/interrupts.h"

namespace hd::posix {

std::size_t FdSource::read(char* buf, std::size_t n) {
  for (;;) {
    interrupts::throwIfPending();
    // Waiting for input and for an interrupt at once: a signal that comes just
    // before the read still wakes it.
    if (const int wake = interrupts::wakeDescriptor(); wake >= 0) {
      pollfd fds[2] = {{fd_, POLLIN, 0}, {wake, POLLIN, 0}};
      const int ready = ::poll(fds, 2, -1);
      if (ready < 0 && errno != EINTR) return 0;
      if (ready > 0 && fds[1].revents) interrupts::drainWake();
      // A signal that has arrived wins over input, or the end of input, that
      // the same wake-up reports.
      interrupts::throwIfPending();
      if (ready <= 0 || !fds[0].revents) continue;
    }
    const ssize_t got = ::read(fd_, buf, n);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return 0;  // a failing keyboard is the end of input
  }
}

FdSink::~FdSink() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

void FdSink::write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (interrupts::runEnded()) {
      // After the interrupt only what the descriptor takes at once is written:
      // a full screen pipe nobody reads must not hold the end of the run.
      pollfd out{fd_, POLLOUT, 0};
      if (::poll(&out, 1, 0) != 1 || !(out.revents & POLLOUT)) throw SinkError{EAGAIN};
    }
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno != EINTR) throw SinkError{errno};
      interrupts::throwIfPending();
      continue;
    }
    if (n == 0) throw SinkError{EIO};
    // A write cut short may have been cut by a signal, which then says nothing
    // more: the rest would wait for a reader that may never come.
    if (static_cast<std::size_t>(n) < bytes.size()) interrupts::throwIfPending();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void FdSink::close() {
  if (!owned_ || fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw SinkError{errno};
}

}  // namespace hd::posix
