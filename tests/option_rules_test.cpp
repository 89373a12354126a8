// The command line's options by the GNU rules: what each argument list asks for.
#include <gtest/gtest.h>

#include "case_name.h"
#include "options.h"

namespace hd::test {
namespace {

using Action = Options::Action;

struct OptionCase {
  std::string name;
  std::vector<std::string> args;
  Action action;
  bool check = false;
  std::optional<std::string> figures;
  std::vector<std::string> operands;
  std::string refusal;  ///< the first line of the message when refused
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

/// A run with its choices and operands.
OptionCase run(std::string name, std::vector<std::string> args, bool check, std::optional<std::string> figures,
               std::vector<std::string> operands) {
  return {std::move(name), std::move(args), Action::Run, check, std::move(figures), std::move(operands), {}};
}
/// --help or --version.
OptionCase acts(std::string name, std::vector<std::string> args, Action action) {
  return {std::move(name), std::move(args), action, false, {}, {}, {}};
}
/// A wrong option, with the first line of its message.
OptionCase refused(std::string name, std::vector<std::string> args, std::string line) {
  return {std::move(name), std::move(args), Action::Refused, false, {}, {}, std::move(line)};
}

constexpr std::string_view kTry = "Try 'hydrodrive --help' for more information.\n";

class OptionRules : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionRules, ReadAsGnuProgramsDo) {
  const OptionCase& c = GetParam();
  const Options o = parseOptions(c.args);
  EXPECT_EQ(o.action, c.action);
  if (c.action == Action::Refused) {
    EXPECT_EQ(o.message, "hydrodrive: " + c.refusal + "\n" + std::string(kTry));
    return;
  }
  EXPECT_EQ(o.message, "");
  if (c.action != Action::Run) return;
  EXPECT_EQ(o.check, c.check);
  EXPECT_EQ(o.figuresFile, c.figures);
  EXPECT_EQ(o.operands, c.operands);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionRules,
    testing::Values(
        run("none", {}, false, {}, {}),
        run("report_name_only", {"r.txt"}, false, {}, {"r.txt"}),
        run("further_arguments_kept_after_the_name", {"r.txt", "x"}, false, {}, {"r.txt", "x"}),
        run("check", {"--check", "r.txt"}, true, {}, {"r.txt"}),
        run("check_twice", {"--check", "--check"}, true, {}, {}),
        run("figures_then_file", {"--figures", "f.json", "r.txt"}, false, "f.json", {"r.txt"}),
        run("figures_equals_file", {"--figures=f.json", "r.txt"}, false, "f.json", {"r.txt"}),
        run("figures_file_with_equals", {"--figures=a=b"}, false, "a=b", {}),
        run("figures_takes_the_next_argument", {"--figures", "--check", "r.txt"}, false, "--check", {"r.txt"}),
        run("figures_last_given_wins", {"--figures", "a", "--figures=b"}, false, "b", {}),
        run("both", {"--check", "--figures", "f.json"}, true, "f.json", {}),
        run("shortened", {"--ch", "--fig=f", "r.txt"}, true, "f", {"r.txt"}),
        run("one_letter", {"--c", "--f", "f"}, true, "f", {}),
        run("double_dash_ends_options", {"--", "--check"}, false, {}, {"--check"}),
        run("double_dash_after_options", {"--check", "--", "--", "x"}, true, {}, {"--", "x"}),
        run("double_dash_alone", {"--"}, false, {}, {}),
        run("option_after_the_name_is_an_argument", {"r.txt", "--check"}, false, {}, {"r.txt", "--check"}),
        run("lone_dash_is_a_name", {"-", "--check"}, false, {}, {"-", "--check"}),
        // No one-letter options: one dash begins a report name, whatever follows.
        run("one_dash_name", {"-rep.txt"}, false, {}, {"-rep.txt"}),
        run("one_dash_letter", {"-x", "--check"}, false, {}, {"-x", "--check"}),
        run("one_dash_like_a_group", {"-hv"}, false, {}, {"-hv"}),
        run("one_dash_after_an_option", {"--check", "-c"}, true, {}, {"-c"}),
        run("one_dash_with_equals", {"-figures=f"}, false, {}, {"-figures=f"}),
        run("help_as_a_name_after_double_dash", {"--", "--help"}, false, {}, {"--help"}),
        acts("help", {"--help"}, Action::Help),
        acts("help_then_a_name", {"--help", "x"}, Action::Help),
        acts("help_then_a_wrong_option", {"--help", "--bogus"}, Action::Help),
        acts("help_after_check", {"--check", "--help"}, Action::Help),
        acts("help_shortened", {"--he"}, Action::Help),
        acts("version", {"--version"}, Action::Version),
        acts("version_before_help", {"--version", "--help"}, Action::Version),
        refused("unknown", {"--bogus"}, "unrecognized option '--bogus'"),
        refused("unknown_with_value", {"--bogus=1"}, "unrecognized option '--bogus=1'"),
        refused("longer_than_a_name", {"--checks"}, "unrecognized option '--checks'"),
        refused("empty_name", {"--=x"}, "unrecognized option '--=x'"),
        refused("three_dashes", {"---"}, "unrecognized option '---'"),
        refused("wrong_before_help", {"--bogus", "--help"}, "unrecognized option '--bogus'"),
        refused("figures_missing", {"--figures"}, "option '--figures' requires an argument"),
        refused("figures_empty", {"--figures="}, "option '--figures' requires an argument"),
        refused("figures_empty_next", {"--figures", ""}, "option '--figures' requires an argument"),
        refused("check_with_value", {"--check=1"}, "option '--check' doesn't allow an argument"),
        refused("shortened_with_value", {"--he=1"}, "option '--help' doesn't allow an argument"),
        // A design writes no report: a name after its file would be ignored.
        refused("design_with_an_operand", {"--design", "r.json", "extra.txt"},
                "extra operand 'extra.txt' with '--design'"),
        refused("design_with_operands_after_double_dash", {"--design=r.json", "--", "a", "b"},
                "extra operand 'a' with '--design'"),
        refused("design_with_an_option_after_double_dash", {"--check", "--des=-", "--", "--design"},
                "extra operand '--design' with '--design'")),
    ByName{});

}  // namespace
}  // namespace hd::test

namespace hd::test {
namespace {

/// The options the design checks take: a number by the dialogue's own reader
/// (a point, whatever the locale; its exponent forms), or a name.
struct DesignOptionCase {
  std::string name;
  std::vector<std::string> args;
  std::string refusal;  ///< empty when taken
  std::optional<double> stroke = std::nullopt, tank = std::nullopt;
  double suctionHeight = 0;
  design::Mounting mounting = design::Mounting::Pinned;
  std::vector<std::string> operands = {};
};

void PrintTo(const DesignOptionCase& c, std::ostream* os) { *os << c.name; }

class DesignOptionRules : public testing::TestWithParam<DesignOptionCase> {};

TEST_P(DesignOptionRules, TakeTheirNumbersAndNames) {
  const DesignOptionCase& c = GetParam();
  const Options o = parseOptions(c.args);
  if (!c.refusal.empty()) {
    EXPECT_EQ(o.action, Action::Refused);
    EXPECT_EQ(o.message, "hydrodrive: " + c.refusal + "\n" + std::string(kTry));
    return;
  }
  ASSERT_EQ(o.action, Action::Run) << o.message;
  // What the checks of the run are given: the options over the defaults.
  design::DesignOptions checks;
  o.designGiven.applyTo(checks);
  EXPECT_EQ(checks.stroke, c.stroke);
  EXPECT_EQ(checks.tankLitres, c.tank);
  EXPECT_EQ(checks.suctionHeight, c.suctionHeight);
  EXPECT_EQ(checks.mounting, c.mounting);
  EXPECT_EQ(o.operands, c.operands);
}

const double kHalf = static_cast<double>(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignOptionRules,
    testing::Values(
        DesignOptionCase{"StrokeNextArgument", {"--stroke", "0.5", "r.txt"}, "", kHalf, {}, 0, design::Mounting::Pinned, {"r.txt"}},
        DesignOptionCase{"StrokeAfterEquals", {"--stroke=0.5", "r.txt"}, "", kHalf, {}, 0, design::Mounting::Pinned, {"r.txt"}},
        // 5-1 is 5 x 10^-1 in the dialogue's reader, 1.2D2 is 120.
        DesignOptionCase{"StrokeInTheDialoguesForm", {"--stroke", "5-1"}, "", kHalf, {}, 0, design::Mounting::Pinned, {}},
        DesignOptionCase{"TankWithAnExponent", {"--tank", "1.2D2"}, "", {}, 120.0, 0, design::Mounting::Pinned, {}},
        DesignOptionCase{"SuctionHeightBelowTheTank", {"--suction-height", "-0.5"}, "", {}, {}, -kHalf,
                         design::Mounting::Pinned, {}},
        DesignOptionCase{"EveryMounting", {"--mounting", "fixed-free"}, "", {}, {}, 0, design::Mounting::FixedFree, {}},
        DesignOptionCase{"FixedPinned", {"--mounting=fixed-pinned"}, "", {}, {}, 0, design::Mounting::FixedPinned, {}},
        DesignOptionCase{"FixedFixed", {"--mount", "fixed-fixed"}, "", {}, {}, 0, design::Mounting::FixedFixed, {}},
        DesignOptionCase{"StrokeNegative", {"--stroke", "-1", "r.txt"}, "invalid number '-1' for option '--stroke'"},
        DesignOptionCase{"StrokeZero", {"--stroke", "0"}, "invalid number '0' for option '--stroke'"},
        DesignOptionCase{"TankZero", {"--tank=0"}, "invalid number '0' for option '--tank'"},
        DesignOptionCase{"StrokeWithAComma", {"--stroke", "0,5"}, "invalid number '0,5' for option '--stroke'"},
        DesignOptionCase{"StrokeNotANumber", {"--stroke", "long"}, "invalid number 'long' for option '--stroke'"},
        DesignOptionCase{"StrokeOverflows", {"--stroke", "1e39"}, "invalid number '1e39' for option '--stroke'"},
        DesignOptionCase{"StrokeMissing", {"--stroke"}, "option '--stroke' requires an argument"},
        DesignOptionCase{"MountingUnknown", {"--mounting", "clamped"},
                         "invalid mounting 'clamped' for option '--mounting' (fixed-free, pinned, fixed-pinned or "
                         "fixed-fixed)"}),
    ByName{});

}  // namespace
}  // namespace hd::test
