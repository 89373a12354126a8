#include "design/json_text.h"

#include <array>
#include <cmath>

#include "design/shortest_real.h"
#include "io/utf8.h"

namespace hd::design {

namespace {

/// What a byte is to a JSON string: one that goes in as it is, one that must
/// be escaped or decoded, or a part of a UTF-8 sequence.
enum class ByteClass : unsigned char { Other, Plain, LeadOfTwo, LeadOfThree, Tail };

constexpr std::array<ByteClass, 256> kClassOf = [] {
  std::array<ByteClass, 256> classes{};
  for (int b = 0; b < 256; ++b)
    classes[b] = b >= 0x20 && b < 0x80 && b != '"' && b != '\\' ? ByteClass::Plain
                 : b >= 0x80 && b <= 0xBF                         ? ByteClass::Tail
                 : b >= 0xC2 && b <= 0xDF                         ? ByteClass::LeadOfTwo
                 : b >= 0xE0 && b <= 0xEF                         ? ByteClass::LeadOfThree
                                                                  : ByteClass::Other;
  return classes;
}();

}  // namespace

void appendJsonString(std::string& out, std::string_view utf8) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < utf8.size();) {
    // A run of characters that need no escape goes in at once: ASCII, and the
    // well-formed two- and three-byte sequences of UTF-8 (RFC 3629 section 4);
    // the rest is decoded one by one below.
    std::size_t plain = i;
    for (;;) {
      const std::size_t left = utf8.size() - plain;
      if (left == 0) break;
      const ByteClass lead = kClassOf[static_cast<unsigned char>(utf8[plain])];
      if (lead == ByteClass::Plain) {
        ++plain;
        continue;
      }
      const auto tail = [&](std::size_t k) {
        return kClassOf[static_cast<unsigned char>(utf8[plain + k])] == ByteClass::Tail;
      };
      if (lead == ByteClass::LeadOfTwo && left >= 2 && tail(1)) {
        plain += 2;
        continue;
      }
      if (lead == ByteClass::LeadOfThree && left >= 3 && tail(1) && tail(2)) {
        // E0 must not lead an overlong form, ED a surrogate.
        const auto second = static_cast<unsigned char>(utf8[plain + 1]);
        const auto first = static_cast<unsigned char>(utf8[plain]);
        if ((first != 0xE0 || second >= 0xA0) && (first != 0xED || second <= 0x9F)) {
          plain += 3;
          continue;
        }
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
