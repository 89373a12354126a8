// The program's code page 866 table against the C library's own converter, an
// independent decoder: every one of the 256 bytes.
#include <iconv.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "io/cp866.h"

namespace hd {
namespace {

/// The bytes converted by iconv from `from` to `to`; nothing when the
/// conversion fails.
std::optional<std::string> converted(const char* to, const char* from, std::string in) {
  const iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(in.size() * 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const std::size_t done = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  ::iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

std::string everyByte() {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  return all;
}

TEST(Cp866Table, EveryByteIsTheCharacterThatIconvGives) {
  const std::optional<std::string> utf16 = converted("UTF-16LE", "CP866", everyByte());
  if (!utf16) GTEST_SKIP() << "iconv here has no code page 866";
  ASSERT_EQ(utf16->size(), 512u);
  for (int b = 0; b < 256; ++b) {
    const auto lo = static_cast<unsigned char>((*utf16)[2 * b]);
    const auto hi = static_cast<unsigned char>((*utf16)[2 * b + 1]);
    EXPECT_EQ(static_cast<unsigned>(cp866Character(static_cast<unsigned char>(b))), hi * 256u + lo)
        << "byte 0x" << std::hex << b;
  }
}

TEST(Cp866Table, EveryByteSpelledInUtf8AsIconvSpellsIt) {
  const std::optional<std::string> utf8 = converted("UTF-8", "CP866", everyByte());
  if (!utf8) GTEST_SKIP() << "iconv here has no code page 866";
  EXPECT_EQ(cp866StringToUtf8(everyByte()), *utf8);
}

}  // namespace
}  // namespace hd
