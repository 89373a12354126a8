#include "io/number_field.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "case_name.h"

namespace hd {
namespace {

struct FixedCase {
  int w, d;
  float x;
  const char* shown;
};

class FixedField : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedField, ShowsTheRoundedValue) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(formatFixed(c.x, c.w, c.d), c.shown) << c.x << " in fix(" << c.w << "," << c.d << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedField,
    testing::Values(
        // The field examples of the layout rules.
        FixedCase{4, 2, 0.2f, " .20"}, FixedCase{4, 2, -0.5f, "-.50"}, FixedCase{4, 2, 9.999f, "****"},
        FixedCase{5, 1, 99.96f, "100.0"}, FixedCase{5, 1, 999.96f, "*****"}, FixedCase{5, 2, 0.0f, "  .00"},
        FixedCase{6, 1, -0.04f, "    .0"}, FixedCase{6, 1, -0.06f, "   -.1"}, FixedCase{6, 2, 16.0f, " 16.00"},
        FixedCase{6, 2, -0.004f, "   .00"}, FixedCase{6, 2, -10.0f, "-10.00"}, FixedCase{6, 2, -100.0f, "******"},
        // Negative zero shows as zero; values below the resolution show no digit.
        FixedCase{5, 2, -0.0f, "  .00"}, FixedCase{7, 4, 0.00004f, "  .0000"}, FixedCase{7, 4, 0.00006f, "  .0001"},
        FixedCase{7, 4, 0.00005f, "  .0000"},  // the binary value is 0.0000499999987...
        FixedCase{7, 4, 0.000049f, "  .0000"}, FixedCase{6, 1, 0.05f, "    .1"},
        // Rounding is half away from zero on the exact binary value: 0.125 is exact,
        // 0.115 is stored as 0.11500000208..., 1.005 as 1.00499999523...
        FixedCase{4, 2, 0.125f, " .13"}, FixedCase{4, 2, -0.125f, "-.13"}, FixedCase{4, 2, 0.115f, " .12"},
        FixedCase{5, 2, 1.005f, " 1.00"},
        FixedCase{6, 1, 2.25f, "   2.3"},
        // No more than seven significant digits: further positions show 0.
        FixedCase{10, 1, 12345678.0f, "12345680.0"}, FixedCase{10, 4, 123.45678f, "  123.4568"},
        FixedCase{9, 1, 9999999.0f, "9999999.0"}, FixedCase{10, 1, 99999995.0f, "99999990.0"},
        FixedCase{10, 1, 99999999.0f, "**********"},
        FixedCase{10, 1, 1234567.9f, " 1234568.0"},
        // A carry past the first digit.
        FixedCase{7, 3, 0.9996f, "  1.000"}, FixedCase{8, 4, 999.99995f, "999.9999"},
        FixedCase{8, 3, 12.5f, "  12.500"}, FixedCase{7, 3, 11.666667f, " 11.667"},
        // Large and tiny magnitudes.
        FixedCase{10, 1, 3.4028235e38f, "**********"}, FixedCase{6, 3, 1e-40f, "  .000"}),
    // fix(w,d), what it shows, and the case's place (several values show alike).
    [](const testing::TestParamInfo<FixedCase>& info) {
      return "fix" + std::to_string(info.param.w) + "_" + std::to_string(info.param.d) + "_" +
             test::spelled(info.param.shown) + "_" + std::to_string(info.index);
    });

TEST(FixedField, NonFiniteValuesShowAsterisks) {
  EXPECT_EQ(formatFixed(std::numeric_limits<float>::infinity(), 6, 2), "******");
  EXPECT_EQ(formatFixed(-std::numeric_limits<float>::infinity(), 4, 1), "****");
  EXPECT_EQ(formatFixed(std::nanf(""), 8, 3), "********");
}

struct IntegerCase {
  std::int32_t v;
  const char* shown;
};

class IntegerField : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerField, ShowsTheDigits) { EXPECT_EQ(formatInteger(GetParam().v, 4), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Table, IntegerField,
                         testing::Values(IntegerCase{700, " 700"}, IntegerCase{1800, "1800"}, IntegerCase{0, "   0"},
                                         IntegerCase{-999, "-999"}, IntegerCase{-1000, "****"},
                                         IntegerCase{10000, "****"}, IntegerCase{INT32_MIN, "****"},
                                         IntegerCase{7, "   7"}),
                         [](const testing::TestParamInfo<IntegerCase>& info) {
                           return "value_" + test::spelled(std::to_string(info.param.v));
                         });

}  // namespace
}  // namespace hd
