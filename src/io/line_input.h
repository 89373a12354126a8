#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "io/fault.h"

namespace hd {

/// Where keyboard bytes come from: standard input, or a test's text.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Reads up to n bytes; 0 means the end of input.
  virtual std::size_t read(char* buf, std::size_t n) = 0;
};

/// A fixed text, handed out in pieces of at most `chunk` bytes.
class StringSource final : public InputSource {
 public:
  explicit StringSource(std::string text, std::size_t chunk = 1 << 16) : text_(std::move(text)), chunk_(chunk) {}
  std::size_t read(char* buf, std::size_t n) override;

 private:
  std::string text_;
  std::size_t pos_ = 0;
  std::size_t chunk_;
};

/// The keyboard as a stream of lines, read through a buffer of its own so that
/// lines of any length take bounded memory. A line ends at LF, CR LF or a lone CR;
/// a last line without a line end is still a line. A line whose last character
/// before its line end is Ctrl-Z means the end of input.
class LineInput {
 public:
  /// Returned by next() for a line end.
  static constexpr int kLineEnd = -1;
  static constexpr unsigned char kCtrlZ = 26;
  static constexpr std::size_t kBufferSize = 1 << 16;

  explicit LineInput(InputSource& source);

  /// The next byte of the current line, or kLineEnd once the line end has been
  /// consumed. Throws F6501 at the end of input and for a line ending in Ctrl-Z.
  int next() {
    if (pos_ == len_ && !fill()) return endOfInput();
    const auto c = static_cast<unsigned char>(buf_[pos_++]);
    if (c == '\n' || c == '\r') return lineEnd(c);
    midLine_ = true;
    last_ = c;
    return c;
  }

  /// Passes over blanks, tabs and line ends, and says whether a line end was
  /// among them. Runs of blanks, tabs and line ends go by whole words.
  bool skipSeparators();

  /// Consumes the rest of the current line with its line end; nothing at a line
  /// start. Like every line end, it throws F6501 for a line ending in Ctrl-Z, so a
  /// fault raised inside such a line gives way to the end of input.
  void skipRestOfLine();

  /// Reads one whole line without its line end. Bytes past `limit` are dropped
  /// and `truncated` is set. Throws F6501 at the end of input.
  std::string readLine(std::size_t limit, bool& truncated);

 private:
  bool fill();
  int endOfInput();
  int lineEnd(unsigned char c);

  InputSource& source_;
  std::unique_ptr<char[]> buf_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool ended_ = false;      // the source said end of input
  bool pendingCr_ = false;  // a CR ended the last buffer: an LF starting the next belongs to it
  bool midLine_ = false;    // a character of the current line has been taken
  unsigned char last_ = 0;  // the last character taken on the current line
};

}  // namespace hd
