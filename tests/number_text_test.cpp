// The real reader rounds a decimal to the nearest binary32 value, ties to
// even, whether double precision decides it quickly or the exact division
// must.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

#include "io/number_text.h"

namespace hd {
namespace {

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

struct Rounded {
  const char* text;
  std::uint32_t bits;  ///< the correctly rounded binary32 value
};

// The first eight lines are tests/figures/decimal_midpoints.py's: at most 15
// digits, the nearest double exactly a midpoint between two binary32 values,
// the decimal itself not (rounding through double takes the wrong one). The
// rest worked out by hand: 2^24 + 1 and 2^24 + 3 are ties, to the even
// neighbour; 0.1 is 13421773 x 2^-27 (0.1 x 2^27 = 13421772.8); 1 + 2^-24
// less 10^-23 lies below the midpoint above 1; 2.5 is exact.
constexpr Rounded kRounded[] = {
    {"8.72502323545632e-06", 0x371261b1},
    {"8.48134469985962e+00", 0x4107b397},
    {"8.10975645435974e-04", 0x3a5497a7},
    {"7.74628961153212e-06", 0x3701f60f},
    {"7.82552115197177e-06", 0x37034a5b},
    {"1.93371856585145e-02", 0x3c9e6905},
    {"7.27888778783381e-03", 0x3bee83bd},
    {"4.73197060637176e-03", 0x3b9b0ea5},
    {"16777217", 0x4b800000},
    {"16777219", 0x4b800002},
    {"0.1", 0x3dcccccd},
    {"1.00000005960464477539061", 0x3f800000},
    {"2.5", 0x40200000},
};

TEST(RealReader, RoundsToTheNearestBinary32) {
  for (const Rounded& c : kRounded) {
    const Parsed<float> read = parseReal(c.text);
    ASSERT_FALSE(read.fault) << c.text;
    EXPECT_EQ(bitsOf(read.value), c.bits) << c.text << " read as " << read.value;
  }
}

/// A fixed sequence of pseudo-random 64-bit numbers (SplitMix64).
struct Sequence {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }
};

/// Decimals near binary32 midpoints and short decimals of every size a
/// normal value takes, each read against the standard library's correctly
/// rounded reader of binary32 (std::from_chars).
TEST(RealReader, AgreesWithTheStandardLibrarysReader) {
  Sequence seq{20261231};
  int compared = 0;
  char text[64];
  for (int i = 0; i < 40000; ++i) {
    // A normal binary32 value from 2^-120 to 2^120 and the midpoint above it
    // (exact in double), written with 6 to 17 significant digits.
    const std::uint32_t exponent = 7 + static_cast<std::uint32_t>(seq.next() % 241);
    const float low = std::bit_cast<float>((exponent << 23) | static_cast<std::uint32_t>(seq.next() & 0x7fffff));
    const float high = std::bit_cast<float>(bitsOf(low) + 1);
    const double midpoint = (static_cast<double>(low) + static_cast<double>(high)) / 2;
    const int digits = 6 + static_cast<int>(seq.next() % 12);
    std::snprintf(text, sizeof text, "%.*e", digits - 1, i % 2 ? midpoint : static_cast<double>(low));
    // A short decimal: up to nine digits, a point, an exponent.
    char shortText[40];
    std::snprintf(shortText, sizeof shortText, "%llu.%03lluE%d",
                  static_cast<unsigned long long>(seq.next() % 1000000),
                  static_cast<unsigned long long>(seq.next() % 1000), static_cast<int>(seq.next() % 61) - 30);
    for (const char* t : {static_cast<const char*>(text), static_cast<const char*>(shortText)}) {
      const std::string s(t);
      float want = 0;
      const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), want);
      // from_chars takes no letter D and keeps subnormals: only normal values compared.
      if (error != std::errc() || end != s.data() + s.size() || !(want >= 0x1p-126f)) continue;
      const Parsed<float> read = parseReal(s);
      ASSERT_FALSE(read.fault) << s;
      ASSERT_EQ(bitsOf(read.value), bitsOf(want)) << s;
      ++compared;
    }
  }
  EXPECT_GT(compared, 70000);
}

}  // namespace
}  // namespace hd
