#include "io/keyboard_reader.h"

#include <cfloat>
#include <climits>
#include <optional>
#include <variant>

#include <gtest/gtest.h>

#include "calc/layouts.h"
#include "case_name.h"
#include "recording_sink.h"

namespace hd {
namespace {

/// A request of reals (R) and integers (I), all items starting at 7 so that an
/// item left unchanged shows.
struct Request {
  explicit Request(std::string_view kinds) : kinds(kinds), reals(kinds.size(), 7.0f), ints(kinds.size(), 7) {}

  void readFrom(KeyboardReader& keys) {
    std::vector<ReadTarget> t;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i] == 'I')
        t.emplace_back(ints[i]);
      else
        t.emplace_back(reals[i]);
    }
    switch (t.size()) {
      case 1: keys.read({t[0]}); break;
      case 2: keys.read({t[0], t[1]}); break;
      case 3: keys.read({t[0], t[1], t[2]}); break;
      default: FAIL() << "requests hold one to three items";
    }
  }

  std::vector<double> values() const {
    std::vector<double> v;
    for (std::size_t i = 0; i < kinds.size(); ++i) v.push_back(kinds[i] == 'I' ? ints[i] : reals[i]);
    return v;
  }

  std::string kinds;
  std::vector<float> reals;
  std::vector<std::int32_t> ints;
};

/// A keyboard on a fixed text, with the screen it shares.
struct Keyboard {
  explicit Keyboard(std::string text, bool console = false, std::size_t chunk = 1 << 16)
      : source(std::move(text), chunk), input(source), keys(input, screen, console) {}

  /// Reads one request; the values, or the fault code.
  std::variant<std::vector<double>, FaultCode> read(std::string_view kinds) {
    Request r(kinds);
    try {
      r.readFrom(keys);
    } catch (const RunFault& f) {
      return f.code;
    }
    return r.values();
  }

  StringSource source;
  LineInput input;
  test::RecordingSink console;
  ScreenChannel screen{console};
  KeyboardReader keys;
};

struct ReadCase {
  const char* name;
  std::string input;
  const char* kinds;
  std::variant<std::vector<double>, FaultCode> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadRequest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadRequest, StoresValuesOrFaults) {
  const ReadCase& c = GetParam();
  Keyboard kb(c.input);
  const auto got = kb.read(c.kinds);
  if (std::holds_alternative<FaultCode>(c.expected)) {
    ASSERT_TRUE(std::holds_alternative<FaultCode>(got)) << "expected a fault";
    EXPECT_EQ(static_cast<int>(std::get<FaultCode>(got)), static_cast<int>(std::get<FaultCode>(c.expected)));
  } else {
    ASSERT_TRUE(std::holds_alternative<std::vector<double>>(got))
        << "unexpected fault " << static_cast<int>(std::get<FaultCode>(got));
    const auto& want = std::get<std::vector<double>>(c.expected);
    const auto& have = std::get<std::vector<double>>(got);
    ASSERT_EQ(have.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
      EXPECT_EQ(have[i], static_cast<double>(static_cast<float>(want[i]))) << "item " << i;
  }
}

using V = std::vector<double>;
using F = FaultCode;
const std::string k261(261, '1');

INSTANTIATE_TEST_SUITE_P(
    Separators, ReadRequest,
    testing::Values(ReadCase{"comma_then_rest_discarded", "1,5\n", "R", V{1}},
                    ReadCase{"repeat_to_two", "2*3.5\n", "RR", V{3.5, 3.5}},
                    ReadCase{"slash_alone", "/\n", "RRR", V{7, 7, 7}},
                    ReadCase{"value_then_slash", "1/\n", "RRR", V{1, 7, 7}},
                    ReadCase{"lone_comma", ",\n", "R", V{7}},
                    ReadCase{"over_two_lines", "1\n2 3\n", "RRR", V{1, 2, 3}},
                    ReadCase{"empty_lines_first", "\n\n   \n\t\n5\n", "R", V{5}},
                    ReadCase{"extra_values_ignored", "1 2 3 4\n", "RRR", V{1, 2, 3}},
                    ReadCase{"blank_comma_blank", "1 , 2\n", "RR", V{1, 2}},
                    ReadCase{"two_commas", "1,,2\n", "RRR", V{1, 7, 2}},
                    ReadCase{"comma_blank_comma", "1, ,2\n", "RRR", V{1, 7, 2}},
                    ReadCase{"leading_comma", ",5\n", "RR", V{7, 5}},
                    ReadCase{"blanks_then_comma_at_start", "   ,5\n", "RR", V{7, 5}},
                    ReadCase{"comma_at_line_end", "1,\n2\n", "RR", V{1, 2}},
                    ReadCase{"tab_separates", "1\t2\n", "RR", V{1, 2}},
                    ReadCase{"repeat_value_three", "3*1.5\n", "RRR", V{1.5, 1.5, 1.5}},
                    ReadCase{"repeat_nulls_at_line_end", "3*\n", "RRR", V{7, 7, 7}},
                    ReadCase{"repeat_nulls_then_blank", "3* 5\n", "RRR", V{7, 7, 7}},
                    ReadCase{"repeat_nulls_then_comma", "2*,5\n", "RRR", V{7, 7, 5}},
                    ReadCase{"repeat_of_one", "1* 5\n", "R", V{5}},
                    ReadCase{"repeat_of_one_twice", "1*1*5\n", "R", V{5}},
                    ReadCase{"repeat_over_kinds", "2*1 4\n", "IRR", V{1, 1, 4}},
                    ReadCase{"repeat_then_slash", "2*/\n", "RRR", V{7, 7, 7}},
                    ReadCase{"crlf_and_lone_cr", "1\r\n2\r3\n", "RRR", V{1, 2, 3}},
                    ReadCase{"last_line_without_end", "5", "R", V{5}},
                    ReadCase{"end_of_input", "", "R", F::F6501},
                    ReadCase{"end_after_blank_lines", "\n \n\n", "R", F::F6501},
                    ReadCase{"end_inside_request", "1 2\n", "RRR", F::F6501},
                    ReadCase{"ctrl_z_line", "\x1a\n", "R", F::F6501},
                    ReadCase{"digits_before_ctrl_z", "12\x1a\r\n", "R", F::F6501},
                    ReadCase{"ctrl_z_outweighs_bad_value", "1.5.3 x\x1a\n", "R", F::F6501},
                    ReadCase{"ctrl_z_at_end_of_input", "12\x1a", "R", F::F6501},
                    ReadCase{"second_asterisk", "2*3*4\n", "RRR", F::F6503},
                    ReadCase{"asterisk_alone", "*5\n", "R", F::F6502},
                    ReadCase{"zero_repeat", "0*5\n", "R", F::F6502},
                    ReadCase{"negative_repeat", "-1*5\n", "R", F::F6502},
                    ReadCase{"sign_only_repeat", "+*5\n", "R", F::F6502},
                    ReadCase{"real_repeat_count", "1.5*2\n", "RR", F::F6101},
                    ReadCase{"huge_repeat_count", "99999999999*1\n", "R", F::F6100},
                    ReadCase{"bracketed", "(1,2)\n", "R", F::F6504},
                    ReadCase{"bracket_to_line_end", "(1\n2\n", "R", F::F6504},
                    ReadCase{"quoted", "'abc'\n", "I", F::F6504},
                    ReadCase{"quoted_over_lines", "'a\nb' 5\n", "R", F::F6504},
                    ReadCase{"quote_never_closed", "'a\n", "R", F::F6501},
                    ReadCase{"bracket_inside_value", "5(\n", "R", F::F6103},
                    ReadCase{"long_integer_text", k261 + "\n", "I", F::F6101},
                    ReadCase{"long_real_text", k261 + "\n", "R", F::F6103}),
    test::ByName());

INSTANTIATE_TEST_SUITE_P(
    Integers, ReadRequest,
    testing::Values(ReadCase{"plus_one", "+1\n", "I", V{1}}, ReadCase{"leading_zero", "01\n", "I", V{1}},
                    ReadCase{"radix_two", "16#2\n", "I", V{2}}, ReadCase{"radix_1f", "16#1F\n", "I", V{31}},
                    ReadCase{"no_base", "#FF\n", "I", V{255}}, ReadCase{"base_zero", "0#10\n", "I", V{16}},
                    ReadCase{"lower_case_digit", "16#ff\n", "I", V{255}},
                    ReadCase{"negative_radix", "-2#101\n", "I", V{-5}},
                    ReadCase{"base_36", "36#Z\n", "I", V{35}},
                    ReadCase{"sign_only", "-\n", "I", V{0}}, ReadCase{"radix_without_digits", "#\n", "I", V{0}},
                    ReadCase{"largest", "2147483647\n", "I", V{INT_MAX}},
                    ReadCase{"smallest_decimal", "-2147483647\n", "I", V{-INT_MAX}},
                    ReadCase{"all_bits", "16#FFFFFFFF\n", "I", V{-1}},
                    ReadCase{"sign_applied_last", "-16#FFFFFFFF\n", "I", V{1}},
                    ReadCase{"top_bit", "16#80000000\n", "I", V{INT_MIN}},
                    ReadCase{"point", "1.\n", "I", F::F6101}, ReadCase{"decimals", "1.0\n", "I", F::F6101},
                    ReadCase{"exponent", "1E0\n", "I", F::F6101}, ReadCase{"letter", "12a\n", "I", F::F6101},
                    ReadCase{"digit_not_below_base", "2#3\n", "I", F::F6101},
                    ReadCase{"second_hash", "16#1#2\n", "I", F::F6302},
                    ReadCase{"base_37", "37#1\n", "I", F::F6303}, ReadCase{"base_one", "1#1\n", "I", F::F6303},
                    ReadCase{"two_to_31", "2147483648\n", "I", F::F6100},
                    ReadCase{"minus_two_to_31", "-2147483648\n", "I", F::F6100},
                    ReadCase{"base_ten_limit", "10#2147483648\n", "I", F::F6100},
                    ReadCase{"two_to_32", "16#100000000\n", "I", F::F6100},
                    ReadCase{"many_digits", "99999999999999999999\n", "I", F::F6100}),
    test::ByName());

INSTANTIATE_TEST_SUITE_P(
    Reals, ReadRequest,
    testing::Values(ReadCase{"lone_point", ".\n", "R", V{0}}, ReadCase{"lone_sign", "-\n", "R", V{0}},
                    ReadCase{"exponent_only", "E5\n", "R", V{0}}, ReadCase{"d_exponent_only", "D5\n", "R", V{0}},
                    ReadCase{"sign_exponent", "1.5-3\n", "R", V{0.0015}},
                    ReadCase{"plus_exponent", "2+1\n", "R", V{20}}, ReadCase{"e_exponent", "1.5E2\n", "R", V{150}},
                    ReadCase{"d_exponent", "1.5d2\n", "R", V{150}}, ReadCase{"signed_e", "25e-1\n", "R", V{2.5}},
                    ReadCase{"no_integer_part", "-.5\n", "R", V{-0.5}},
                    ReadCase{"point_before_exponent", "1.e1\n", "R", V{10}},
                    ReadCase{"integer_to_real", "16\n", "R", V{16}},
                    ReadCase{"tie_to_even", "16777217\n", "R", V{16777216}},
                    ReadCase{"above_tie", "16777219\n", "R", V{16777220}},
                    ReadCase{"tie_just_above", "16777217.000000000000000000001\n", "R", V{16777218}},
                    ReadCase{"largest_finite", "3.4028235E38\n", "R", V{FLT_MAX}},
                    ReadCase{"below_half_way_to_infinity", "3.4028235677973366E38\n", "R", V{FLT_MAX}},
                    ReadCase{"half_way_to_infinity", "340282356779733661637539395458142568448\n", "R", F::F6104},
                    ReadCase{"too_large", "1E39\n", "R", F::F6104},
                    ReadCase{"huge_exponent", "1E99999999999\n", "R", F::F6104},
                    ReadCase{"smallest_normal", "1.17549435E-38\n", "R", V{FLT_MIN}},
                    ReadCase{"below_smallest_normal", "1.1754942E-38\n", "R", V{0}},
                    ReadCase{"tiny", "1E-60\n", "R", V{0}},
                    ReadCase{"many_zero_digits", "0.000000000000000000000000000000000001E36\n", "R", V{1}},
                    ReadCase{"second_point", "1.5.3\n", "R", F::F6103},
                    ReadCase{"exponent_without_digits", "1E\n", "R", F::F6103},
                    ReadCase{"sign_without_digits", "1+\n", "R", F::F6103},
                    ReadCase{"letter_alone", "E\n", "R", F::F6103},
                    ReadCase{"hash_in_real", "1#\n", "R", F::F6103},
                    ReadCase{"letter_after_exponent", "1E5X\n", "R", F::F6103},
                    ReadCase{"over_100_characters", std::string(101, '1') + "\n", "R", F::F6103},
                    ReadCase{"100_characters", "1" + std::string(95, '0') + "E-95\n", "R", V{1}}),
    test::ByName());

TEST(KeyboardReader, ConvertsToTheNearestSingleValue) {
  Keyboard kb("0.1 0.3 1E-10\n");
  const auto got = std::get<std::vector<double>>(kb.read("RRR"));
  EXPECT_EQ(got[0], static_cast<double>(0.1f));
  EXPECT_EQ(got[1], static_cast<double>(0.3f));
  EXPECT_EQ(got[2], static_cast<double>(1e-10f));
}

TEST(KeyboardReader, NextRequestStartsOnANewLine) {
  struct Sequence {
    const char* input;
    const char* firstKinds;
    double nextValue;
  };
  for (const Sequence& s : {Sequence{"1,5\n9\n", "R", 9}, Sequence{"1 2 3 4\n9\n", "RRR", 9},
                            Sequence{"2*\n9\n", "RR", 9}, Sequence{"5\n9\n", "R", 9},
                            Sequence{"/ 4\n9\n", "RRR", 9}, Sequence{"1\r\n9\r\n", "R", 9},
                            Sequence{"3*1\n9\n", "R", 9}}) {
    Keyboard kb(s.input);
    kb.read(s.firstKinds);
    EXPECT_EQ(std::get<std::vector<double>>(kb.read("R")), V{s.nextValue}) << s.input;
  }
}

TEST(KeyboardReader, CrLfSplitAcrossReadsIsOneLineEnd) {
  Keyboard kb("1\r\n\r\n2\r\n", false, 2);  // the source hands out two bytes at a time
  EXPECT_EQ(std::get<std::vector<double>>(kb.read("R")), V{1});
  EXPECT_EQ(std::get<std::vector<double>>(kb.read("R")), V{2});
}

TEST(KeyboardReader, OnlyASharedConsoleBreaksThePromptLineAndTakesTheEnterKey) {
  // Shared: CR LF before the read, and the Enter key ends the line. Redirected:
  // nothing, and the prompt's line stays open until the next line is written.
  for (const bool console : {true, false}) {
    Keyboard kb("16\n", console);
    kb.screen.write(layouts::kPressurePrompt);
    kb.console.writes.clear();
    kb.read("R");
    EXPECT_EQ(kb.console.all(), console ? "\r\n" : "") << console;
    EXPECT_EQ(kb.screen.lineOpen(), !console);
  }
}

TEST(KeyboardReader, FaultBeforeAnyLineEndLeavesTheConsoleLineOpen) {
  Keyboard kb("1.5.3 x\n", true);
  kb.screen.write(layouts::kPressurePrompt);
  EXPECT_EQ(std::get<FaultCode>(kb.read("R")), FaultCode::F6103);
  EXPECT_TRUE(kb.screen.lineOpen());

  Keyboard atEnd("1.5.3\n", true);
  atEnd.screen.write(layouts::kPressurePrompt);
  EXPECT_EQ(std::get<FaultCode>(atEnd.read("R")), FaultCode::F6103);
  EXPECT_FALSE(atEnd.screen.lineOpen());
}

}  // namespace
}  // namespace hd

namespace hd {
namespace {

TEST(KeyboardReader, LongRunsOfSeparatorsAndLinesReadTheSameInAnyPieces) {
  struct Case {
    std::string input;
    std::variant<std::vector<double>, FaultCode> expected;
  };
  const std::string blanks(100, ' ');
  std::string crlf;
  for (int i = 0; i < 50; ++i) crlf += "\r\n";
  std::string blankLines;
  for (int i = 0; i < 30; ++i) blankLines += " \n";
  const std::vector<Case> cases = {
      {std::string(100, '\n') + "5\n", V{5}},
      {blanks + "5\n", V{5}},
      {crlf + "5", V{5}},
      {blankLines + "7 8\n", V{7}},
      {std::string(16, '\n') + "  \t \r" + std::string(9, '\n') + "3\r\n", V{3}},
      {std::string(24, '\r') + "4\n", V{4}},
      {blanks + "\x1a\n", FaultCode::F6501},
      {std::string(40, '\n') + blanks + "\x1a\r\n5\n", FaultCode::F6501},
      {"1.5.3" + std::string(100000, ' ') + "\x1a\n", FaultCode::F6501},
      {"1.5.3 " + std::string(100000, 'x') + "\n", FaultCode::F6103},
      {"6 " + std::string(100000, 'x') + "\x1a\n", FaultCode::F6501},
      {std::string(1000, '1') + "\n", FaultCode::F6103},
      {std::string(64, '\n'), FaultCode::F6501},
  };
  for (std::size_t chunk : {1u, 3u, 7u, 8u, 9u, 64u, 1u << 16}) {
    for (const Case& c : cases) {
      Keyboard kb(c.input, false, chunk);
      const auto got = kb.read("R");
      EXPECT_EQ(got, c.expected) << "chunk " << chunk << " input of " << c.input.size() << " bytes";
    }
  }
}

TEST(KeyboardReader, RestOfALongLineIsDiscardedBeforeTheNextRequest) {
  Keyboard kb("5 " + std::string(300000, '9') + "\n6\n");
  EXPECT_EQ(std::get<std::vector<double>>(kb.read("R")), V{5});
  EXPECT_EQ(std::get<std::vector<double>>(kb.read("R")), V{6});
}

}  // namespace
}  // namespace hd
