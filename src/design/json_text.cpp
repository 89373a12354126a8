#include "design/json_text.h"

#include <cmath>

#include "design/shortest_real.h"
#include "io/utf8.h"

namespace hd::design {

void appendJsonString(std::string& out, std::string_view utf8) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < utf8.size();) {
    // A run of ASCII characters that need no escape goes in at once.
    std::size_t plain = i;
    while (plain < utf8.size()) {
      const auto b = static_cast<unsigned char>(utf8[plain]);
      if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') break;
      ++plain;
    }
    out.append(utf8, i, plain - i);
    i = plain;
    if (i == utf8.size()) break;
    const std::size_t start = i;
    const char32_t cp = decodeUtf8(utf8, i);
    if (cp == '"' || cp == '\\') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp < 0x20) {
      out += "\\u00";
      out += kHex[cp >> 4];
      out += kHex[cp & 0xF];
    } else if (cp == kReplacementCharacter && utf8.substr(start, i - start) != "\xEF\xBF\xBD") {
      out += "\\ufffd";
    } else {
      out += utf8.substr(start, i - start);
    }
  }
  out += '"';
}

std::string jsonReal(double value) {
  std::string text;
  appendJsonReal(text, value);
  return text;
}

void appendJsonReal(std::string& out, double value) {
  if (std::isfinite(value)) appendShortestReal(out, value);
  else out += "null";
}

}  // namespace hd::design
