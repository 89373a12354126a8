// The program's code page 866 text and UTF-16: what the wide console and file
// APIs get, and what a line typed at the console becomes.
#include "platform/windows/code_page_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "case_name.h"


namespace hd::test {
namespace {

using windows::cp866ToWide;
using windows::wideToCp866;

TEST(CodePage866, LettersAndSignsAsTheirUnicodeCharacters) {
  // Code page 866: А..П 0x80..0x8F, Р..Я 0x90..0x9F, а..п 0xA0..0xAF, р..я
  // 0xE0..0xEF, Ё 0xF0, ё 0xF1, the box and shade signs between them, and the
  // no-break space at 0xFF.
  EXPECT_EQ(cp866ToWide("\x80\x8F\x90\x9F"), L"\u0410\u041F\u0420\u042F");
  EXPECT_EQ(cp866ToWide("\xA0\xAF\xE0\xEF"), L"\u0430\u043F\u0440\u044F");
  EXPECT_EQ(cp866ToWide("\xF0\xF1"), L"\u0401\u0451");
  EXPECT_EQ(cp866ToWide("\xB0\xC4\xDB\xFC\xFF"), L"\u2591\u2500\u2588\u2116\u00A0");
  EXPECT_EQ(cp866ToWide("P= 16.00 M"), L"P= 16.00 M");
}

TEST(CodePage866, EveryByteComesBackFromItsCharacter) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::wstring wide = cp866ToWide(all);
  ASSERT_EQ(wide.size(), 256u);
  EXPECT_EQ(wideToCp866(wide), all);
}

TEST(CodePage866, CharacterItLacksBecomesAQuestionMark) {
  // і (Ukrainian), Ω, a Chinese character and a character beyond the BMP (two UTF-16 units).
  EXPECT_EQ(wideToCp866(L"a\u0456b\u03A9\u4E2D\U0001F600"), "a?b????");
}

struct LatinCase {
  std::string name;
  std::wstring text;
  std::string bytes;
};

class CodePage866Upper : public testing::TestWithParam<LatinCase> {};

TEST_P(CodePage866Upper, TakesACharacterByItsLetterNotByItsNumber) {
  // Code page 866 holds few characters between U+0080 and U+00FF, at other
  // places: ° at 0xF8, ¤ at 0xFD, the no-break space at 0xFF. A unit's low byte
  // is never its byte: U+0080 would be А, U+00B0 a shade sign.
  EXPECT_EQ(windows::wideToCp866(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodePage866Upper,
    testing::Values(LatinCase{"control_u0080_in_a_name", L"r\u0080.txt", "r?.txt"},
                    LatinCase{"control_u009f", L"\u009F", "?"},
                    LatinCase{"no_break_space", L"\u00A0", "\xFF"},
                    LatinCase{"degree_sign", L"\u00B0", "\xF8"},
                    LatinCase{"currency_sign", L"\u00A4", "\xFD"},
                    LatinCase{"y_with_diaeresis", L"\u00FF", "?"}),
    ByName{});

TEST(CodePage866, TypedCyrillicNameComesInCodePage866) {
  // "отчёт.txt" as the console reads it in UTF-16, and the bytes the report name must have.
  EXPECT_EQ(wideToCp866(L"\u043E\u0442\u0447\u0451\u0442.txt\r\n"), "\xAE\xE2\xE7\xF1\xE2.txt\r\n");
}

}  // namespace
}  // namespace hd::test
