#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hd {

/// Whether a character may stand in a dialogue text: blanks, digits, the
/// punctuation ! ( ) * , - . / : ; = and the Latin capitals that the texts use
/// (look-alikes of Cyrillic letters and the letters of quantity names).
constexpr bool isDialogueAscii(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  switch (c) {
    case ' ': case '!': case '(': case ')': case '*': case ',': case '-':
    case '.': case '/': case ':': case ';': case '=':
    case 'A': case 'B': case 'C': case 'E': case 'H': case 'K': case 'M':
    case 'O': case 'P': case 'T': case 'X':
    case 'D': case 'F': case 'G': case 'I': case 'L': case 'N': case 'Q':
    case 'R': case 'V':
      return true;
    default:
      return false;
  }
}

/// Whether a Cyrillic capital (a code point of U+0410..U+042F) may stand in a
/// dialogue text: only those without a Latin look-alike that the texts use.
constexpr bool isDialogueCyrillic(char32_t cp) {
  constexpr std::u32string_view allowed =
      U"\u0411\u0413\u0414\u0416\u0417\u0418\u0419\u041B\u041F\u0423\u0424"
      U"\u0426\u0427\u0428\u0429\u042B\u042C\u042D\u042E\u042F";  // БГДЖЗИЙЛПУФЦЧШЩЫЬЭЮЯ
  return allowed.find(cp) != std::u32string_view::npos;
}

/// A text of the program's own, written in the source as UTF-8 and held as its
/// code page 866 bytes, converted while the program is compiled. A character
/// outside the dialogue alphabet, or a text of more than 55 characters, is no
/// constant expression and so fails the build.
template <std::size_t N>
struct Cp866Text {
  char bytes[N]{};
  std::size_t size = 0;

  consteval Cp866Text(const char (&utf8)[N]) {
    std::size_t i = 0;
    while (i + 1 < N) {  // N counts the terminating NUL
      const auto c = static_cast<unsigned char>(utf8[i]);
      if (c < 0x80) {
        if (!isDialogueAscii(c)) throw "character outside the dialogue alphabet";
        bytes[size++] = static_cast<char>(c);
        i += 1;
        continue;
      }
      if ((c & 0xE0) != 0xC0 || i + 2 >= N) throw "character outside the dialogue alphabet";
      const auto c2 = static_cast<unsigned char>(utf8[i + 1]);
      if ((c2 & 0xC0) != 0x80) throw "malformed UTF-8";
      const char32_t cp = (char32_t(c & 0x1F) << 6) | char32_t(c2 & 0x3F);
      if (!isDialogueCyrillic(cp)) throw "character outside the dialogue alphabet";
      bytes[size++] = static_cast<char>(0x80 + (cp - 0x410));  // А..Я are 0x80..0x9F
      i += 2;
    }
    if (size == 0 || size > 55) throw "a dialogue text holds 1 to 55 characters";
  }

  constexpr std::string_view view() const { return {bytes, size}; }
};

/// The Unicode character of one code page 866 byte (ASCII bytes stand for themselves).
char16_t cp866Character(unsigned char byte);

/// A code page 866 byte string spelled in UTF-8.
std::string cp866StringToUtf8(std::string_view bytes);

/// UTF-8 text in code page 866. A few characters that code page lacks are
/// spelled in its own (">=" for the sign, "3" for a superscript three, "-" for
/// the dashes, quotes for the guillemets); any other, and a malformed byte,
/// becomes '?'.
std::string utf8ToCp866(std::string_view utf8);

}  // namespace hd
