// The shortest decimal of a binary32 value, against the standard library's
// to_chars where the library has it, and on cases worked out by hand.
#include "design/shortest_real.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

struct Case {
  float value;
  const char* text;
};

// Worked out from the binary32 values: 2329973.75 is a tie at 8 digits (even
// wins), 240823472 is a whole number written with its own digits. The form is
// the shorter of %f and %e, %f when both are as long: "1e+10" rather than
// "10000000000", "1e-04" rather than "0.0001", but "0.001" against "1e-03";
// 1234567e3 is 1234567040 in binary32, ten characters against "1.234567e+09".
const Case kCases[] = {
    {0.23f, "0.23"},       {1e-5f, "1e-05"},        {123456.7f, "123456.7"}, {1e30f, "1e+30"},
    {-0.0f, "-0"},         {0.0f, "0"},             {100.0f, "100"},          {1e16f, "1e+16"},
    {2329973.75f, "2329973.8"}, {240823472.0f, "240823472"}, {0.1f, "0.1"},   {3.4028235e38f, "3.4028235e+38"},
    {1e10f, "1e+10"},      {1e-4f, "1e-04"},        {1e-3f, "0.001"},         {1234567e3f, "1234567040"},
    {std::numeric_limits<float>::infinity(), "inf"}, {-std::numeric_limits<float>::infinity(), "-inf"},
};

TEST(ShortestReal, WorkedCases) {
  for (const Case& c : kCases) EXPECT_EQ(hd::design::shortestReal(c.value), c.text) << c.text;
  EXPECT_EQ(hd::design::shortestReal(std::nanf("")), "nan");
}

TEST(ShortestReal, AgreesWithToCharsOnNormalValues) {
#if defined(__cpp_lib_to_chars)
  std::mt19937 bits(20261231);
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t b = bits();
    float f;
    std::memcpy(&f, &b, sizeof f);
    if (!std::isfinite(f) || (f != 0 && std::fabs(f) < std::numeric_limits<float>::min())) continue;
    char text[32];
    const std::string want(text, std::to_chars(text, text + sizeof text, f).ptr);
    ASSERT_EQ(hd::design::shortestReal(f), want) << std::hexfloat << f;
    ++checked;
  }
  EXPECT_GT(checked, 10000);
#else
  GTEST_SKIP() << "this standard library has no floating-point to_chars";
#endif
}

TEST(ShortestReal, AgreesWithToCharsOnSubnormalValues) {
#if defined(__cpp_lib_to_chars)
  std::mt19937 bits(20261231);
  for (int i = 0; i < 20000; ++i) {
    // Every subnormal, from the smallest up, by its sign and its 23 fraction bits.
    const std::uint32_t b = (bits() & 0x807fffffu) | (i == 0 ? 1u : 0u);
    float f;
    std::memcpy(&f, &b, sizeof f);
    if (f == 0) continue;
    char text[32];
    const std::string want(text, std::to_chars(text, text + sizeof text, f).ptr);
    ASSERT_EQ(hd::design::shortestReal(f), want) << std::hexfloat << f;
  }
#else
  GTEST_SKIP() << "this standard library has no floating-point to_chars";
#endif
}

}  // namespace
