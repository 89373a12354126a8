// The pump's design checks, judged on whole runs driven through the program's
// core. The expected figures are worked out by tests/figures/drive_checks.py
// (its pump() part: the need NH / P, the delivery's ratio to it and the
// smallest standard pump's delivery, in binary32 as the program works them),
// or by hand with the reasoning beside each case.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "design/choices.h"
#include "design/displacements.h"
#include "case_name.h"
#include "design_run.h"

namespace hd::test {
namespace {

using design::Verdict;

/// The cylinder example with another pump answer.
std::string cylinder(const std::string& pump) {
  return "10 / 1 / 50 0.1 / 1.2 1.1 / " + pump + " / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3";
}
/// The motor example with another pump answer.
std::string motor(const std::string& pump) {
  return "16 / 2 / 0.5 10 / 1.1 1.2 / " + pump + " / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8";
}
/// A cylinder of 9.5 kN at 0.1 m/s, no safety factors, at 10 MPa: the need is
/// NH / P over the cylinder's 0.95, 0.95 / 10 / 0.95 = 0.1 dm³/s, exactly the
/// binary32 0.1 (drive_checks.py).
std::string tenth(const std::string& pump) {
  return "10 / 1 / 9.5 0.1 / 1 1 / " + pump + " / 1.2 4 2 / 12 6 8 / 900 40 / 1 5 3 / 10 6 / 3";
}
/// The same pushing.
std::string tenthPushing(const std::string& pump) {
  return "10 / 1 / 9.5 0.1 / 1 1 / " + pump + " / 1.2 4 2 / 12 6 8 / 900 40 / 1 5 3 / 10 6 / 4";
}
/// A load below the smallest standard pump: 1 kN at 0.02 m/s at 16 MPa with
/// the factors 1.2 and 1.1, pulling.
std::string small(const std::string& pump) {
  return "16 / 1 / 1 0.02 / 1.2 1.1 / " + pump + " / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3";
}

struct PumpCase {
  const char* name;
  std::string answers;
  const char* id;
  Verdict verdict;
  double value;
  std::optional<double> low, high;
  const char* sentence;
  std::vector<std::string> ru, en;  ///< parts each sentence must hold
  std::vector<std::string> notRu;   ///< parts the Russian one must not
};

class PumpCheck : public ::testing::TestWithParam<PumpCase> {};

TEST_P(PumpCheck, VerdictFigureAndSentence) {
  const PumpCase& c = GetParam();
  const DesignRun j = designRun(c.answers);
  const design::Check* check = j.check(c.id);
  ASSERT_NE(check, nullptr);
  expectCheck(*check, {c.verdict, c.value, c.low, c.high, c.sentence, c.ru, c.en, c.notRu});
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Units, PumpCheck,
    ::testing::Values(
        // The cylinder example needs 6.6 / 10 / 0.95 = 0.69474 dm³/s, the
        // slip's limit 100 times that, 69.474. NOБ typed in per cent: 0.032 x
        // 25 x 92 = 73.6 dm³/s, 105.9 times the need; only NOБ lies outside its
        // band (0.5 to 1) and comes inside it over 100. 106 takes "раз".
        PumpCase{"EfficiencyInPerCent", cylinder("0.032 25 92"), "pump.units", Verdict::Warn, 73.6, none, 69.4736862,
                 "pump.units.more.nob", {"в 106 раз больше", "NOБ = 92 % — это 0,92"}, {"106 times", "NOБ = 92 % is 0.92"},
                 {"GH =", "см³ вместо"}},
        // The shaft speed in rev/min: 0.032 x 1500 x 0.92 = 44.16 dm³/s, 63.6
        // times the need, under the 100 times of a slip by the ratio alone;
        // 1500 rev/s lies outside 5 to 100 rev/s, 1500 / 60 = 25 inside. 64
        // ends in 4: "раза".
        PumpCase{"ShaftSpeedInRevPerMinute", cylinder("0.032 1500 0.92"), "pump.units", Verdict::Warn, 44.16, none,
                 69.4736862, "pump.units.more.nhd", {"в 64 раза больше", "NHД = 1500 об/мин — это 25 об/с"},
                 {"64 times", "1500 rev/min is 25 rev/s"}, {"соразмерна", "верны"}},
        // The displacement in cm³: 32 x 25 x 0.92 = 736, 1059.4 times.
        PumpCase{"DisplacementInCubicCentimetres", cylinder("32 25 0.92"), "pump.units", Verdict::Warn, 736, none,
                 69.4736862, "pump.units.more.gh", {"в 1059 раз больше", "GH = 32 см³ — это 0,032 дм³"}, {"1059 times"},
                 {}},
        // 33.59 x 25 x 0.92 = 772.57, 1112.03 times: a count ending in 12
        // takes "раз", not "раза" (the teens rule).
        PumpCase{"TeensTakeRaz", cylinder("33.59 25 0.92"), "pump.units", Verdict::Warn, 772.57000732, none, 69.4736862,
                 "pump.units.more.gh", {"в 1112 раз больше"}, {"1112 times"}, {"1112 раза"}},
        // Exactly 100 times: 0.4 x 25 x 1 = 10 dm³/s against 100 x 0.1, every
        // figure in its band: the limit itself passes.
        PumpCase{"ExactlyTheLimit", tenth("0.4 25 1"), "pump.units", Verdict::Ok, 10, none, 10, "pump.units.ok",
                 {"не более чем в 100 раз"}, {"at most 100 times"}, {}},
        // The ends of NHД's band, 5 to 100 rev/s: 100 is a shaft speed
        // (0.004 x 100 x 1 = 0.4, 4 times the need, no slip); 300 is not,
        // and 300 / 60 = 5 is: rev/min (1.2 dm³/s, 12 times).
        PumpCase{"FastestShaftSpeed", tenth("0.004 100 1"), "pump.units", Verdict::Ok, 0.4, none, 10, "pump.units.ok",
                 {}, {}, {}},
        PumpCase{"SlowestInRevPerMinute", tenth("0.004 300 1"), "pump.units", Verdict::Warn, 1.2, none, 10,
                 "pump.units.more.nhd", {"в 12 раз больше", "NHД = 300 об/мин — это 5 об/с"}, {"12 times"}, {}},
        // Every figure in its band, 4 x 100 x 1 = 400 dm³/s against the
        // 0.0052632 of NH / P / 0.95 = 1 x 0.05 / 10 / 0.95: 76000 times, and
        // undoing cm³ for dm³ leaves 76, beyond ten times the need: no slip
        // explains it.
        PumpCase{"NoSlipExplains", "10 / 1 / 1 0.05 / 1 1 / 4 100 1 / 1.2 4 2 / 12 6 8 / 900 40 / 1 5 3 / 10 6 / 3",
                 "pump.units", Verdict::Warn, 400, none, 0.526315749, "pump.units.unexplained", {"в 76000 раз больше"},
                 {"no usual slip of units"}, {}},
        // Slips that leave the delivery short of the need are named without
        // "в N раз больше": NOБ 92 in the motor example (0.001 x 25 x 92 =
        // 2.3 against 41.469 / 16 / 0.855 = 3.0314), NHД 1500 with a tenth of
        // a cm³ (0.0001 x 1500 x 0.92 = 0.138 against 0.69474), GH 5 for a
        // motor needing 229.65 (50 x 10 x 6.2832 / 16 / 0.855) from 5 x 5 x
        // 0.5 = 12.5.
        PumpCase{"PerCentShort", motor("0.001 25 92"), "pump.units", Verdict::Warn, 2.3, none, 303.136841,
                 "pump.units.at.nob", {"при потребной 3,03 дм³/с", "NOБ = 92 %"}, {"NOБ = 92 % is 0.92"}, {"больше"}},
        PumpCase{"RevPerMinuteShort", cylinder("0.0001 1500 0.92"), "pump.units", Verdict::Warn, 0.138, none, 69.4736862,
                 "pump.units.at.nhd", {"NHД = 1500 об/мин — это 25 об/с"}, {"rev/min"}, {"больше"}},
        PumpCase{"CubicCentimetresShort",
                 "16 / 2 / 50 10 / 1 1 / 5 5 0.5 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8", "pump.units",
                 Verdict::Warn, 12.5, none, 22964.9102, "pump.units.at.gh", {"GH = 5 см³ — это 0,005 дм³"},
                 {"GH = 5 cm³ is 0.005 dm³"}, {"больше"}}),
    ByName{});

// The delivery is held against what the actuator the run chose takes of it
// (tests/figures/pump_checks.py): the pair the checks recommend at V x KЗC on
// its piston (pushing) or annulus (pulling), the motor at NM x KЗC over its
// 0.95; each take by hand beside its case.
INSTANTIATE_TEST_SUITE_P(
    Delivery, PumpCheck,
    ::testing::Values(
        // tenth() pushing with a pump of 0.0050265486 x 25 x 1 = 0.12566371
        // dm³/s: its pair is 40/28 (FI 0.7), whose piston takes 0.1 x pi/4 x
        // 40² / 1000 = 0.12566371: the take itself passes.
        PumpCase{"EqualToTheTake", tenthPushing("0.0050265486 25 1"), "pump.delivery", Verdict::Ok, 0.125663713,
                 0.125663713, 0.157079637, "pump.delivery.ok",
                 {"0,126 дм³/с", "не более 25 %", "поршень 40 мм, шток 28 мм", "поршневой полостью"},
                 {"within 25 %", "on the piston side"}, {}},
        // tenth() pulling with 0.006031858 x 25 x 1 = 0.15079644: its pair
        // 56/40 (FI 0.7) takes 0.1 x pi/4 x (56² - 40²) / 1000 = 0.12063716 on
        // its annulus, 1.25 times that 0.15079644: the margin itself passes.
        PumpCase{"AtTheMargin", tenth("0.006031858 25 1"), "pump.delivery", Verdict::Ok, 0.150796443, 0.120637156,
                 0.150796443, "pump.delivery.ok", {"0,151 дм³/с", "штоковой полостью"}, {"on the rod side"}, {}},
        // The cylinder example with a third of its pump: 0.23 dm³/s; its pair
        // 80/40 (FI 0.5) takes 0.11 x pi/4 x (80² - 40²) / 1000 = 0.41469.
        PumpCase{"Short", cylinder("0.01 25 0.92"), "pump.delivery", Verdict::Warn, 0.23, 0.414690256, 0.518362820,
                 "pump.delivery.low", {"меньше потребной 0,415"}, {"cannot reach its speed"}, {}},
        // Twice its pump, 1.472 dm³/s: the run chooses 160/125 (FI 0.7), which
        // takes 0.11 x pi/4 x (160² - 125²) / 1000 = 0.86178: 1.7 times, more
        // than 25 % over the actuator chosen, still a warning.
        PumpCase{"Over", cylinder("0.064 25 0.92"), "pump.delivery", Verdict::Warn, 1.472, 0.861778200, 1.07722270,
                 "pump.delivery.high", {"более чем на 25 %", "поршень 160 мм, шток 125 мм"}, {"relief valve"}, {}},
        // No load: NH = 0, a need of 0 that nothing can be held against.
        PumpCase{"NoNeed", "10 / 1 / 0 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3",
                 "pump.delivery", Verdict::Warn, 0.736, 0, none, "pump.delivery.none", {"не положительна"},
                 {"not positive"}, {}},
        // Below the smallest pump: 1 kN at 0.02 m/s at 16 MPa, pulling; its
        // pair 32/25 takes 0.022 x pi/4 x (32² - 25²) / 1000 = 0.0068942
        // dm³/s, and 1 cm³ at 1000 rev/min gives 0.001 x (1000 / 60) x 0.92 =
        // 0.015333334, over 1.25 times that. That pump itself is the design
        // (its delivery the top that passes); 1 cm³ at 1500 rev/min, 0.023,
        // is not (the run then takes 36/28: 0.022 x pi/4 x 512 / 1000 =
        // 0.0088467).
        PumpCase{"TheSmallestPump", small("0.001 16.666666 0.92"), "pump.delivery", Verdict::Ok, 0.015333334,
                 0.00689422525, 0.015333334, "pump.delivery.smallest",
                 {"Нагрузка меньше наименьшего стандартного насоса", "1 см³ при 1000 об/мин", "дросселем"},
                 {"below the smallest standard pump", "throttle"}, {"возьмите насос меньшего"}},
        PumpCase{"FasterThanTheSmallest", small("0.001 25 0.92"), "pump.delivery", Verdict::Warn, 0.023,
                 0.00884672441, 0.015333334, "pump.delivery.smallest-over",
                 {"наименьшего стандартного насоса", "0,0153 дм³/с"}, {"exceeds even that one's"},
                 {"возьмите насос меньшего"}}),
    ByName{});

// The motor's take: the motor example's 250 cm³ (GГMCP of 0.5 kN·m at 16
// MPa less its losses) at NM x KЗC = 12 rev/s over 0.95 takes 0.25 x 12 /
// 0.95 = 3.1578948 dm³/s, more than its 2.66.
INSTANTIATE_TEST_SUITE_P(
    MotorDelivery, PumpCheck,
    ::testing::Values(PumpCase{"MotorExample", motor("0.112 25 0.95"), "pump.delivery", Verdict::Warn, 2.66, 3.15789485,
                               3.94736862, "pump.delivery.low",
                               {"меньше потребной 3,16", "гидромотор 250 см³", "NM·KЗC = 12 об/с"},
                               {"chosen motor of 250 cm³ takes 3.16 dm³/s"}, {}}),
    ByName{});

INSTANTIATE_TEST_SUITE_P(
    Efficiency, PumpCheck,
    ::testing::Values(
        // Both ends of 0.5 to 1 pass; just outside them does not.
        PumpCase{"One", cylinder("0.032 25 1"), "pump.efficiency", Verdict::Ok, 1, 0.5, 1, "pump.efficiency.ok",
                 {"КПД насоса 1 в пределах обычных 0,5–1"}, {"within the usual 0.5 to 1"}, {}},
        PumpCase{"OneHalf", cylinder("0.032 25 0.5"), "pump.efficiency", Verdict::Ok, 0.5, 0.5, 1, "pump.efficiency.ok",
                 {"0,5 в пределах"}, {"0.5 lies within"}, {}},
        PumpCase{"BelowOneHalf", cylinder("0.032 25 0.49"), "pump.efficiency", Verdict::Warn, 0.49, 0.5, 1,
                 "pump.efficiency.slip", {"0,49 вне обычных 0,5–1", "0,95, а не 95"}, {"0.95, not 95"}, {}},
        PumpCase{"AboveOne", cylinder("0.032 25 1.01"), "pump.efficiency", Verdict::Warn, 1.01, 0.5, 1,
                 "pump.efficiency.slip", {"1,01 вне"}, {"1.01 lies outside"}, {}}),
    ByName{});

// The examples' pumps show no slip of units; their sentence says so.
TEST(PumpChecks, ExamplesShowNoSlip) {
  for (const char* answers : {"10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3",
                              "16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8"}) {
    const DesignRun j = designRun(answers);
    const design::Check* c = j.check("pump.units");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->verdict, Verdict::Ok) << c->en;
    EXPECT_EQ(c->sentence, "pump.units.ok");
  }
}

// The displacement row is R20 of GOST 8032-84 throughout: 1 to 4000 cm³, each
// decade the one before times ten, every step between 1.10 and 1.14 times the
// one before (R20's ratio is 10^(1/20) = 1.122; the rounded R'20's 3.2 after
// 2.8 and 1.1 after 1 would be 1.143 and 1.100 next to a 1.12).
TEST(PumpChoice, TheDisplacementRowIsR20Whole) {
  const auto& row = design::kDisplacementsCm3;
  EXPECT_EQ(row[0], 1);
  EXPECT_EQ(row[std::size(row) - 1], 4000);
  EXPECT_EQ(std::size(row), 73u);  // 1 to 1000 in three decades of 20, then 1000 ... 4000: 12 more and 4000
  const double r20[] = {1, 1.12, 1.25, 1.4, 1.6, 1.8, 2, 2.24, 2.5, 2.8, 3.15, 3.55, 4, 4.5, 5, 5.6, 6.3, 7.1, 8, 9};
  for (std::size_t i = 0; i < std::size(row); ++i) {
    const double decade = std::pow(10.0, static_cast<double>(i / 20));
    EXPECT_TRUE(near(row[i], r20[i % 20] * decade)) << i << ": " << row[i];
  }
}

// The pump lookup: the smallest displacement whose delivery reaches the need,
// the need itself included; the first and last rows; none beyond the last.
TEST(PumpChoice, SmallestDisplacementThatMeetsTheNeed) {
  struct Case {
    const char* name;
    float need, nob;
    int rpm;
    std::optional<double> gh;  ///< dm³
  } cases[] = {
      // Any need below 1 cm³'s delivery takes the first row.
      {"FirstRow", 1e-6f, 1, 1500, 0.001},
      // 0.004 x 25 x 1 is the binary32 0.1: 4 cm³ meets 0.1 exactly, 4.5 is
      // not taken.
      {"NeedMetExactly", 0.1f, 1, 1500, 0.004},
      // 0.75 dm³/s at 1500 rev/min: 28 cm³ gives 0.7, R20's 31.5 gives
      // 0.7875 (the R'20 row would take 32).
      {"R20Step", 0.75f, 1, 1500, 0.0315},
      // 0.8: 35.5 cm³ gives 0.8875 (not R'20's 36).
      {"R20StepAbove", 0.8f, 1, 1500, 0.0355},
      // 90 dm³/s: 3550 cm³ gives 88.75, the last row 4000 gives 100.
      {"LastRow", 90, 1, 1500, 4},
      // 100.5: beyond the last row's 100, no standard pump.
      {"BeyondTheRow", 100.5f, 1, 1500, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto pump = design::choosePump(c.need, c.nob, c.rpm);
    ASSERT_EQ(pump.has_value(), c.gh.has_value()) << c.name;
    if (c.gh) {
      EXPECT_EQ(pump->gh, static_cast<float>(*c.gh)) << c.name << ": " << pump->gh;
      EXPECT_GE(pump->qhd, c.need) << c.name;
    }
  }
}

}  // namespace
}  // namespace hd::test
