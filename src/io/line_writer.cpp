#include "io/line_writer.h"

#include <string>

namespace hd {

namespace {

/// Bytes written before a line for its control character.
std::string_view controlBytes(char control, bool lineOpen) {
  switch (control) {
    case '0':
      return lineOpen ? "\r\n\r\n" : "\r\n";
    case '1':
      return "\r\n\f\b \r";
    case '+':
      return "\r";
    default:
      return lineOpen ? "\r\n" : "";
  }
}

}  // namespace

void LineControlWriter::writeLine(std::string_view line) {
  if (line.empty()) line = " ";
  std::string piece(controlBytes(line[0], lineOpen_));
  // The line buffer holds the control character and what follows it; a longer
  // line leaves in consecutive pieces, only the first with control bytes.
  std::size_t taken = std::min(line.size(), kLineBuffer);
  piece.append(line.substr(1, taken - 1));
  lineOpen_ = true;
  out_.write(piece);
  while (taken < line.size()) {
    const std::size_t n = std::min(line.size() - taken, kLineBuffer);
    out_.write(line.substr(taken, n));
    taken += n;
  }
}

void LineControlWriter::breakOpenLine() {
  if (lineOpen_) out_.write("\r\n");
}

}  // namespace hd
