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

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

/// Zero if and only if every byte of `word` is a blank (0x20), a tab (0x09) or
/// an LF (0x0A). A byte b passes when neither b nor b + 1 holds a bit of 0xD4,
/// which leaves 0-2, 8-10, 32-34 and 40-42, and b + 55 holds neither 0x20 nor
/// 0x08, which leaves 9, 10 and 32 of those. These three add without a carry,
/// so a carry into a byte comes only from a failing byte below it, and that
/// byte leaves the word nonzero anyway.
constexpr std::uint64_t notBlankTabLf(std::uint64_t word) {
  return ((word | (word + kEveryByte)) & (0xD4 * kEveryByte)) | ((word + 55 * kEveryByte) & (0x28 * kEveryByte));
}

/// Zero if and only if every byte of `word` is a blank, a tab, an LF or a CR
/// (0x0D). With bit 0x04 cleared, the test above passes those four and 0x0E
/// and 0x24 ('$'); of the bytes among them holding 0x04, only the CR also holds
/// 0x01. Clearing a bit and shifting within a byte carry nothing across bytes.
constexpr std::uint64_t notSeparator(std::uint64_t word) {
  constexpr std::uint64_t bit04 = 0x04 * kEveryByte;
  return notBlankTabLf(word & ~bit04) | (word & ~(word << 2) & bit04);
}

/// Passes the pairs of words from b[p] on whose bytes `test` passes, up to len;
/// the bytes passed are ORed into `seen`. Gives where it stopped.
template <std::uint64_t (*test)(std::uint64_t)>
std::size_t passWordPairs(const char* b, std::size_t p, std::size_t len, std::uint64_t& seen) {
  for (std::uint64_t w[2]; len - p >= 16; p += 16) {
    std::memcpy(w, b + p, 16);
    if ((test(w[0]) | test(w[1])) != 0) break;
    seen |= w[0] | w[1];
  }
  return p;
}

/// In a word of separators, the line ends are the bytes holding 0x02 (LF) or 0x04 (CR).
constexpr std::uint64_t kLineEndBits = 0x06 * kEveryByte;

}  // namespace

bool LineInput::skipSeparators() {
  bool lineEnded = false;
  for (;;) {
    if (pos_ == len_ && !fill()) return lineEnded;  // the next next() reports the end
    const char* b = buf_.get();
    // Whole words of blanks, tabs, LFs and CRs. None of their line ends can end
    // the input: each line inside a word ends in a blank, a tab or nothing. Only
    // a line that Ctrl-Z has left open could, at a line end first in the word,
    // so such a line goes byte by byte. A CR LF counts here as two line ends,
    // the second ending an empty line: nothing that this pass tells differs.
    if (!(midLine_ && last_ == kCtrlZ)) {
      // Two words a step, then one: a test of two costs little more than one.
      // Words without CRs pass the shorter test; from the first word with a
      // CR on, the longer one alone.
      std::uint64_t seen = 0;
      std::size_t p = passWordPairs<notBlankTabLf>(b, pos_, len_, seen);
      p = passWordPairs<notSeparator>(b, p, len_, seen);
      for (std::uint64_t w; len_ - p >= 8; p += 8) {
        std::memcpy(&w, b + p, 8);
        if (notSeparator(w) != 0) break;
        seen |= w;
      }
      if (p != pos_) {
        if ((seen & kLineEndBits) != 0) lineEnded = true;
        // The last byte leaves the state: a line start after a line end, else
        // a line that has taken that blank or tab.
        const auto lastByte = static_cast<unsigned char>(b[p - 1]);
        midLine_ = lastByte != '\n' && lastByte != '\r';
        last_ = midLine_ ? lastByte : 0;
        pos_ = p;
      }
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
