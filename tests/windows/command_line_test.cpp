// The report name from the Windows command line: the tail split into
// arguments, then taken in code page 866.
#include "platform/windows/command_line.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "platform/windows/code_page_text.h"

namespace hd::test {
namespace {

struct TailCase {
  std::string name;
  std::wstring line;
  std::vector<std::wstring> args;
};

class CommandTail : public testing::TestWithParam<TailCase> {};

TEST_P(CommandTail, SplitsIntoArguments) { EXPECT_EQ(windows::commandArguments(GetParam().line), GetParam().args); }

INSTANTIATE_TEST_SUITE_P(
    Table, CommandTail,
    testing::Values(
        TailCase{"one_name", L"hydrodrive r.txt", {L"r.txt"}},
        TailCase{"no_argument", L"hydrodrive", {}},
        TailCase{"blanks_and_tabs_only", L"hydrodrive  \t ", {}},
        TailCase{"blanks_and_tabs_part_arguments", L"hydrodrive a\t b  c", {L"a", L"b", L"c"}},
        TailCase{"quoted_program_name_with_blanks", L"\"C:\\Program Files\\hydrodrive.exe\" r.txt", {L"r.txt"}},
        TailCase{"program_name_keeps_its_backslashes", L"C:\\tools\\hydrodrive.exe \"r.txt\"", {L"r.txt"}},
        TailCase{"quoted_blanks_belong_to_the_argument", L"h \"my report.txt\"", {L"my report.txt"}},
        TailCase{"quoted_parts_inside_an_argument", L"h a\"b c\"d", {L"ab cd"}},
        TailCase{"two_quotes_inside_quotes_are_a_literal_quote", L"h \"a\"\"b\"", {L"a\"b"}},
        TailCase{"the_quoted_part_goes_on_after_them", L"h \"a\"\"b c\" d", {L"a\"b c", L"d"}},
        TailCase{"four_quotes_are_one_literal_quote", L"h \"\"\"\" x", {L"\"", L"x"}},
        TailCase{"two_quotes_outside_quotes_are_an_empty_part", L"h a\"\"b c", {L"ab", L"c"}},
        TailCase{"empty_quoted_argument", L"h \"\" x", {L"", L"x"}},
        TailCase{"unclosed_quote_runs_to_the_end", L"h \"a b\t", {L"a b\t"}},
        TailCase{"backslashes_alone_are_ordinary", L"h C:\\dir\\r.txt \\\\srv\\share\\", {L"C:\\dir\\r.txt", L"\\\\srv\\share\\"}},
        TailCase{"one_backslash_makes_a_literal_quote", L"h a\\\"b", {L"a\"b"}},
        TailCase{"two_backslashes_give_one_and_the_quote_quotes", L"h \"a\\\\\" b", {L"a\\", L"b"}},
        TailCase{"three_backslashes_give_one_and_a_literal_quote", L"h a\\\\\\\"b", {L"a\\\"b"}},
        TailCase{"four_backslashes_give_two", L"h a\\\\\\\\\"b c\"", {L"a\\\\b c"}},
        TailCase{"cyrillic_name", L"h \u043E\u0442\u0447\u0451\u0442.txt", {L"\u043E\u0442\u0447\u0451\u0442.txt"}}),
    ByName{});

TEST(CommandArgument, CyrillicNameIsTakenInCodePage866) {
  const std::vector<std::wstring> args = windows::commandArguments(L"h \"\u041E\u0422\u0427\u0401\u0422 \u043E\u0442\u0447\u0451\u0442.txt\"");
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(windows::wideToCp866(args[0]), "\x8E\x92\x97\xF0\x92 \xAE\xE2\xE7\xF1\xE2.txt");
}

}  // namespace
}  // namespace hd::test
