#include "io/cp866.h"

#include <array>
#include <string_view>

#include "io/utf8.h"

namespace hd {

namespace {

// Upper half of code page 866, 0x80..0xFF, as Unicode characters (all of them in
// the Basic Multilingual Plane).
constexpr std::u16string_view kUpperHalf =
    u"АБВГДЕЖЗИЙКЛМНОП"
    u"РСТУФХЦЧШЩЪЫЬЭЮЯ"
    u"абвгдежзийклмноп"
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    u"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"рстуфхцчшщъыьэюя"
    u"ЁёЄєЇїЎў°∙·√№¤■\u00A0";
static_assert(kUpperHalf.size() == 128);

/// The bytes of the characters U+0400..U+045F that the upper half holds (0 for
/// the others), made from it: Cyrillic letters found without a search.
constexpr std::array<unsigned char, 0x60> kCyrillicBytes = [] {
  std::array<unsigned char, 0x60> bytes{};
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
    if (kUpperHalf[i] >= 0x400 && kUpperHalf[i] < 0x460)
      bytes[kUpperHalf[i] - 0x400] = static_cast<unsigned char>(0x80 + i);
  return bytes;
}();

/// Spellings in code page 866 of characters it lacks.
struct Spelling {
  char32_t character;
  std::string_view bytes;
};

constexpr Spelling kSpellings[] = {
    {U'\u00B2', "2"},   {U'\u00B3', "3"},   {U'\u2265', ">="}, {U'\u2264', "<="}, {U'\u2013', "-"},
    {U'\u2014', "-"},   {U'\u2212', "-"},   {U'\u00AB', "\""}, {U'\u00BB', "\""}, {U'\u201C', "\""},
    {U'\u201D', "\""},  {U'\u2018', "'"},   {U'\u2019', "'"},  {U'\u2026', "..."}, {U'\u00D7', "x"},
    {U'\u00B5', "mk"},  {U'\u03BC', "mk"},  {U'\u00B1', "+-"}, {U'\u2248', "~"},
};

}  // namespace

char16_t cp866Character(unsigned char byte) { return byte < 0x80 ? byte : kUpperHalf[byte - 0x80]; }

std::string cp866StringToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const char16_t u = cp866Character(static_cast<unsigned char>(c));
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

std::string utf8ToCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i++];
      continue;
    }
    // A two-byte sequence (all of Cyrillic) decoded here; the rest by decodeUtf8.
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      cp = (static_cast<char32_t>(lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      i += 2;
    } else {
      cp = decodeUtf8(utf8, i);
    }
    if (cp >= 0x400 && cp < 0x460 && kCyrillicBytes[cp - 0x400] != 0) {
      out += static_cast<char>(kCyrillicBytes[cp - 0x400]);
      continue;
    }
    const std::size_t at = cp <= 0xFFFF ? kUpperHalf.find(static_cast<char16_t>(cp)) : std::u16string_view::npos;
    if (at != std::u16string_view::npos) {
      out += static_cast<char>(0x80 + at);
      continue;
    }
    std::string_view spelled = "?";
    for (const Spelling& sp : kSpellings)
      if (sp.character == cp) spelled = sp.bytes;
    out += spelled;
  }
  return out;
}

}  // namespace hd
