#include "io/line_input.h"

#include "io/interrupts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace hd {

std::size_t FdSource::read(char* buf, std::size_t n) {
  for (;;) {
    interrupts::throwIfPending();
    // Waiting for input and for an interrupt at once: a signal that comes just
    // before the read still wakes it.
    if (const int wake = interrupts::wakeDescriptor(); wake >= 0) {
      pollfd fds[2] = {{fd_, POLLIN, 0}, {wake, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0 && errno != EINTR) return 0;
      if (fds[1].revents) {
        char drain[16];
        while (::read(wake, drain, sizeof drain) > 0) {
        }
        interrupts::throwIfPending();
      }
      if (!fds[0].revents) continue;
    }
    const ssize_t got = ::read(fd_, buf, n);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return 0;  // a failing keyboard is the end of input
  }
}

std::size_t StringSource::read(char* buf, std::size_t n) {
  const std::size_t k = std::min({n, chunk_, text_.size() - pos_});
  std::memcpy(buf, text_.data() + pos_, k);
  pos_ += k;
  return k;
}

LineInput::LineInput(InputSource& source) : source_(source), buf_(new char[kBufferSize]) {}

bool LineInput::fill() {
  while (!ended_) {
    const std::size_t got = source_.read(buf_.get(), kBufferSize);
    if (got == 0) {
      ended_ = true;
      break;
    }
    pos_ = 0;
    len_ = got;
    if (pendingCr_) {
      pendingCr_ = false;
      if (buf_[0] == '\n') pos_ = 1;
    }
    if (pos_ < len_) return true;
  }
  pos_ = len_ = 0;
  return false;
}

int LineInput::endOfInput() {
  if (!midLine_) throw keyboardFault(FaultCode::F6501);
  return lineEnd('\n');  // the last line had no line end
}

int LineInput::lineEnd(unsigned char c) {
  if (c == '\r') {
    if (pos_ < len_) {
      if (buf_[pos_] == '\n') ++pos_;
    } else {
      pendingCr_ = true;
    }
  }
  const bool endMark = midLine_ && last_ == kCtrlZ;
  midLine_ = false;
  last_ = 0;
  if (endMark) throw keyboardFault(FaultCode::F6501);
  return kLineEnd;
}

void LineInput::skipRestOfLine() {
  if (!midLine_) return;
  for (;;) {
    // Runs of ordinary bytes are passed over inside the buffer.
    while (pos_ < len_) {
      const char c = buf_[pos_];
      if (c == '\n' || c == '\r') break;
      last_ = static_cast<unsigned char>(c);
      ++pos_;
    }
    if (next() == kLineEnd) return;
  }
}

std::string LineInput::readLine(std::size_t limit, bool& truncated) {
  truncated = false;
  std::string line;
  for (int c = next(); c != kLineEnd; c = next()) {
    if (line.size() < limit)
      line.push_back(static_cast<char>(c));
    else
      truncated = true;
  }
  return line;
}

}  // namespace hd
