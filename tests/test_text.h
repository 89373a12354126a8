#pragma once
// Helpers for writing expected bytes in tests as readable UTF-8.
#include <stdexcept>
#include <string>
#include <string_view>

namespace hd::test {

/// UTF-8 text of ASCII and Cyrillic capitals to code page 866 bytes (А..Я -> 0x80..0x9F).
inline std::string cp866(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if (c != 0xD0 || i + 1 >= utf8.size()) throw std::invalid_argument("not a Cyrillic capital");
    const auto c2 = static_cast<unsigned char>(utf8[++i]);
    if (c2 < 0x90 || c2 > 0xAF) throw std::invalid_argument("not a Cyrillic capital");
    out.push_back(static_cast<char>(0x80 + (c2 - 0x90)));
  }
  return out;
}

/// UTF-8 text of ASCII and Russian letters, capital and small, to code page
/// 866 bytes by the code page's own layout: А..Я 0x80..0x9F, а..п 0xA0..0xAF,
/// р..я 0xE0..0xEF, Ё 0xF0, ё 0xF1. For the program's sentences.
inline std::string cp866Russian(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if ((c & 0xE0) != 0xC0 || i + 1 >= utf8.size()) throw std::invalid_argument("not a Russian letter");
    const char32_t cp = (char32_t(c & 0x1F) << 6) | char32_t(static_cast<unsigned char>(utf8[++i]) & 0x3F);
    if (cp >= 0x410 && cp <= 0x42F) out.push_back(static_cast<char>(0x80 + (cp - 0x410)));
    else if (cp >= 0x430 && cp <= 0x43F) out.push_back(static_cast<char>(0xA0 + (cp - 0x430)));
    else if (cp >= 0x440 && cp <= 0x44F) out.push_back(static_cast<char>(0xE0 + (cp - 0x440)));
    else if (cp == 0x401) out.push_back(static_cast<char>(0xF0));
    else if (cp == 0x451) out.push_back(static_cast<char>(0xF1));
    else throw std::invalid_argument("not a Russian letter");
  }
  return out;
}

/// Report lines: each followed by CR LF.
inline std::string reportLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) {
    out += cp866(l);
    out += "\r\n";
  }
  return out;
}

}  // namespace hd::test
