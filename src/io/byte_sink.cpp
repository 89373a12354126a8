#include "io/byte_sink.h"

#include <cerrno>
#include <unistd.h>

#include "io/cp866.h"
#include "io/interrupts.h"

namespace hd {

FdSink::~FdSink() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

void FdSink::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno != EINTR) throw SinkError{errno};
      interrupts::throwIfPending();
      continue;
    }
    if (n == 0) throw SinkError{EIO};
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void FdSink::close() {
  if (!owned_ || fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw SinkError{errno};
}

void Utf8ConsoleSink::write(std::string_view bytes) {
  console_.write(cp866StringToUtf8(bytes));
}

}  // namespace hd
