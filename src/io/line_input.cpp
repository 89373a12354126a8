#include "io/line_input.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace hd {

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

bool LineInput::skipSeparators() {
  constexpr std::uint64_t kNewlines = 0x0A0A0A0A0A0A0A0AULL;
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  bool lineEnded = false;
  for (;;) {
    if (pos_ == len_ && !fill()) return lineEnded;  // the next next() reports the end
    const char* b = buf_.get();
    // Whole words of newlines (at a line start) or of blanks.
    while (len_ - pos_ >= 8) {
      std::uint64_t word;
      std::memcpy(&word, b + pos_, 8);
      if (word == kNewlines && !midLine_) {
        lineEnded = true;
      } else if (word == kBlanks) {
        midLine_ = true;
        last_ = ' ';
      } else {
        break;
      }
      pos_ += 8;
    }
    while (pos_ < len_) {
      const char c = b[pos_];
      if (c == ' ' || c == '\t') {
        midLine_ = true;
        last_ = static_cast<unsigned char>(c);
        ++pos_;
      } else if (c == '\n' || c == '\r') {
        ++pos_;
        lineEnd(static_cast<unsigned char>(c));
        lineEnded = true;
        if (len_ - pos_ >= 8) break;  // back to whole words
      } else {
        return lineEnded;
      }
    }
  }
}

void LineInput::skipRestOfLine() {
  if (!midLine_) return;
  for (;;) {
    // The line end is searched for inside the buffer, not byte by byte.
    const char* b = buf_.get() + pos_;
    const std::size_t avail = len_ - pos_;
    const void* lf = std::memchr(b, '\n', avail);
    const std::size_t upToLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - b) : avail;
    const void* cr = std::memchr(b, '\r', upToLf);
    const std::size_t ordinary = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - b) : upToLf;
    if (ordinary > 0) {
      last_ = static_cast<unsigned char>(b[ordinary - 1]);
      pos_ += ordinary;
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
