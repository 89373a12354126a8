#pragma once
#include <string_view>

#include "io/byte_sink.h"

namespace hd {

/// Writes lines by the console rule: the first character of a line is its
/// line-advance control and is not shown, and the line break goes before a line.
/// Keeps the open-line state of its device.
class LineControlWriter {
 public:
  /// The console's line buffer: a longer line goes out in pieces of this size.
  static constexpr std::size_t kLineBuffer = 132;

  explicit LineControlWriter(ByteSink& out) : out_(out) {}

  /// Writes one rendered line (possibly empty); the line stays open.
  void writeLine(std::string_view line);
  /// Writes CR LF when a line is open; the state stays as it is.
  void breakOpenLine();
  void markLineEnded() { lineOpen_ = false; }
  bool lineOpen() const { return lineOpen_; }
  ByteSink& sink() { return out_; }
  const ByteSink& sink() const { return out_; }

 private:
  ByteSink& out_;
  bool lineOpen_ = false;
};

}  // namespace hd
