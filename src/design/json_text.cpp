#include "design/json_text.h"

#include <cmath>

#include "design/shortest_real.h"
#include "io/utf8.h"

namespace hd::design {

void appendJsonString(std::string& out, std::string_view utf8) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < utf8.size();) {
    // A run of characters that need no escape goes in at once: ASCII, and the
    // well-formed two- and three-byte sequences of UTF-8 (RFC 3629 section 4);
    // the rest is decoded one by one below.
    std::size_t plain = i;
    while (plain < utf8.size()) {
      const auto b = static_cast<unsigned char>(utf8[plain]);
      if (b >= 0x20 && b < 0x80 && b != '"' && b != '\\') {
        ++plain;
        continue;
      }
      const std::size_t left = utf8.size() - plain;
      const auto next = [&](std::size_t k) { return static_cast<unsigned char>(utf8[plain + k]); };
      const auto tail = [](unsigned char c) { return c >= 0x80 && c <= 0xBF; };
      if (b >= 0xC2 && b <= 0xDF && left >= 2 && tail(next(1))) {
        plain += 2;
        continue;
      }
      if (b >= 0xE0 && b <= 0xEF && left >= 3 && tail(next(1)) && tail(next(2)) &&
          (b != 0xE0 || next(1) >= 0xA0) && (b != 0xED || next(1) <= 0x9F)) {
        plain += 3;
        continue;
      }
      break;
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
