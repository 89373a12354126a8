// The lines' checks and the tube table, judged on whole runs driven through
// the program's core. The expected figures are worked out by
// tests/figures/line_checks.py (run it to print them) or by hand, with the
// reasoning beside each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "design/check_kit.h"
#include "design/checks.h"
#include "design/choices.h"
#include "design/steel_tubes.h"
#include "design_run.h"
#include "expected_runs.h"

namespace hd::test {
namespace {

using design::Check;
using design::Suggestion;
using design::Verdict;

using Judged = DesignRun;

/// The tube the chooser takes for a line of the run itself, at the run's
/// delivery and chosen speed (the proposed design's own pump may differ).
std::optional<design::TubeChoice> chosenTube(const Judged& j, std::string_view id) {
  const design::Figures f(j.figures, design::DesignOptions{});
  for (std::size_t i = 0; i < 3; ++i) {
    if (design::kLines[i].tubeId != id) continue;
    const auto qhd = f.get("qhd"), speed = f.get(design::kLines[i].chosen);
    const auto band = design::recommendedSpeed(f, i);
    if (!qhd || !speed || !band) return std::nullopt;
    return design::chooseTube(*qhd, *speed, *band, design::linePressure(f, i), f.get("nyu"));
  }
  return std::nullopt;
}

const Answers kCavitates = linesOf("10\n1\n50 0.1\n1.2 1.1\n0.032 25 0.92\n1.2 4 2\n28 32 32\n900 40\n200 200 200\n10 6\n3\n");
const Answers kFiftyMPa = linesOf("50\n1\n300 0.1\n1.2 1.1\n0.036 25 0.92\n1.2 5.25 2\n28 14 21.8\n900 40\n1 5 3\n10 6\n3\n");

// One check of one run: its verdict, value and limits (a limit of NAN: none).
struct CheckCase {
  const char* name;
  Answers answers;
  double suctionHeight;
  const char* id;
  Verdict verdict;
  double value, low, high;
  const char* ru;  ///< a part the Russian sentence holds
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class LineCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(LineCheck, VerdictValueAndLimits) {
  const CheckCase& c = GetParam();
  design::DesignOptions options;
  options.suctionHeight = c.suctionHeight;
  const Judged j = judge(c.answers, options);
  const Check* check = j.check(c.id);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->verdict, c.verdict) << check->en;
  EXPECT_TRUE(near(check->value, c.value)) << check->value;
  EXPECT_EQ(check->low.has_value(), !std::isnan(c.low));
  EXPECT_EQ(check->high.has_value(), !std::isnan(c.high));
  if (check->low && !std::isnan(c.low)) {
    EXPECT_TRUE(near(*check->low, c.low)) << *check->low;
  }
  if (check->high && !std::isnan(c.high)) {
    EXPECT_TRUE(near(*check->high, c.high)) << *check->high;
  }
  EXPECT_NE(check->ru.find(c.ru), std::string::npos) << check->ru;
  EXPECT_FALSE(check->en.empty() || check->ru.find('{') != std::string::npos || check->en.find('{') != std::string::npos)
      << check->ru << "\n" << check->en;
}

constexpr double kNone = NAN;

INSTANTIATE_TEST_SUITE_P(
    Lines, LineCheck,
    testing::Values(
        // The regime: laminar up to 2000, below the critical zone; turbulent
        // from 4000; intermittent strictly between 2320 and 4000, where the
        // program's Blasius friction is the larger and the line passes; from
        // 2000 to 2320 laminar by the program's friction, held again with the
        // Blasius one. The viscosities put RE1 of the motor example (v1 d1
        // 1000 = 62718.70 in binary32, tests/figures/figures.py) exactly on
        // the ends: 31.3593502044677734375 cSt gives 2000, 15.679675102233887
        // gives 4000. The regime has no limits of its own (its verdict is the
        // losses'), so none is given.
        CheckCase{"ReynoldsOnTheLaminarEnd", changed("motor.txt", {{kFluid, "880 31.3593502044677734375"}}), 0,
                  "line.suction.regime", Verdict::Ok, 2000, kNone, kNone, "ламинарный (Re не больше 2000"},
        CheckCase{"ReynoldsOnTheTurbulentEnd", changed("motor.txt", {{kFluid, "880 15.679675102233887"}}), 0,
                  "line.suction.regime", Verdict::Ok, 4000, kNone, kNone, "турбулентный"},
        // 28.45676 cSt: RE1 = 2204, within 2000 to 2320: with the Blasius
        // friction (0.3164 / 2204^0.25) / (75 / 2204) = 1.357 times the
        // laminar one, the suction line's PLBC 561.06 Pa grows to 761.4 Pa and
        // the inlet keeps 101325 - 761.4 - 880 x 1.16146² / 2 = 99970 Pa.
        CheckCase{"ReynoldsNearTheSwitchInletHolds", changed("motor.txt", {{kFluid, "880 28.45676"}}), 0,
                  "line.suction.regime", Verdict::Ok, 2204, kNone, kNone, "давление на входе насоса 99970 Па не ниже"},
        // The cylinder example at 27 cSt: RE2 = 2169.22, and the Blasius
        // friction 1.3409 times the laminar one. A 10 m pressure line loses
        // PHП + PCЛ = 211656 Pa, with the Blasius friction 211656 + 0.3409 x
        // 130300 = 256078 Pa, within 500000; a 28 m one 446196 Pa (within
        // the losses' own 5 %), but 446196 + 0.3409 x 364840 = 570577 Pa with
        // the Blasius friction: it warns.
        CheckCase{"ReynoldsNearTheSwitchLossesHold", changed("cylinder.txt", {{kFluid, "900 27"}, {kLengths, "1 10 3"}}),
                  0, "line.pressure.regime", Verdict::Ok, 2169.2178, kNone, kNone, "256078 Па не больше допустимых 500000"},
        CheckCase{"ReynoldsNearTheSwitchLossesTooHigh",
                  changed("cylinder.txt", {{kFluid, "900 27"}, {kLengths, "1 28 3"}}), 0, "line.pressure.regime",
                  Verdict::Warn, 2169.2178, kNone, kNone, "570577 Па больше допустимых 500000"},
        // Both lines of the losses' sum within the critical zone: the cylinder
        // example with a 17 mm drain tube at 26 cSt and a 22 m pressure line
        // gives RE2 = 2252.65 and RE3 = 2120.14, the Blasius friction 1.37942
        // and 1.31810 times the laminar one, PHП + PCЛ = 394266.5 Pa, PLНП =
        // 276043 and PLСЛ = 29536.54 Pa (tests/figures/figures.py). With the
        // pressure line's extra alone 394266.5 + 0.37942 x 276043 = 499002 Pa
        // would pass; with the drain line's too, 499002 + 0.31810 x 29536.54
        // = 508397 Pa is over 500000, and each line's check says so.
        CheckCase{"ReynoldsNearTheSwitchInBothLinesPressure",
                  changed("cylinder.txt", {{kTubes, "28 16 17"}, {kFluid, "900 26"}, {kLengths, "1 22 3"}}), 0,
                  "line.pressure.regime", Verdict::Warn, 2252.6492, kNone, kNone, "508397 Па больше допустимых 500000"},
        CheckCase{"ReynoldsNearTheSwitchInBothLinesDrain",
                  changed("cylinder.txt", {{kTubes, "28 16 17"}, {kFluid, "900 26"}, {kLengths, "1 22 3"}}), 0,
                  "line.drain.regime", Verdict::Warn, 2120.1406, kNone, kNone, "508397 Па больше допустимых 500000"},
        // The motor example's drain line: RE3 2687.94, intermittent; it passes.
        CheckCase{"DrainIntermittent", example("motor.txt"), 0, "line.drain.regime", Verdict::Ok, 2687.944, kNone,
                  kNone, "перемежающееся"},
        // The pressure line's speeds by class (first and last rows, both ends):
        // up to 2.5 MPa about 2 m/s, 1.6 to 2.5; up to 100 MPa about 10 m/s,
        // 8 to 12.5; above 100 the last row holds.
        CheckCase{"SpeedClass2_5Low", changed("cylinder.txt", {{kPressure, "2.5"}, {kSpeeds, "1.2 1.6 2"}}), 0,
                  "line.pressure.range", Verdict::Ok, 1.6, 1.6, 2.5, "около 2 м/с при давлении до 2,5 МПа"},
        CheckCase{"SpeedClass2_5Value", changed("cylinder.txt", {{kPressure, "2.5"}, {kSpeeds, "1.2 2 2"}}), 0,
                  "line.pressure.range", Verdict::Ok, 2, 1.6, 2.5, "1,6–2,5 м/с"},
        CheckCase{"SpeedClass2_5High", changed("cylinder.txt", {{kPressure, "2.5"}, {kSpeeds, "1.2 2.5 2"}}), 0,
                  "line.pressure.range", Verdict::Ok, 2.5, 1.6, 2.5, "в рекомендованных пределах"},
        // 2.6 MPa is past the first class: 2.5 to 4 m/s.
        CheckCase{"SpeedClassPast2_5", changed("cylinder.txt", {{kPressure, "2.6"}, {kSpeeds, "1.2 2 2"}}), 0,
                  "line.pressure.range", Verdict::Warn, 2, 2.5, 4, "ниже"},
        // The suction and drain bands, each end on it.
        CheckCase{"SuctionBandLow", changed("cylinder.txt", {{kSpeeds, "0.5 4 2"}}), 0, "line.suction.range",
                  Verdict::Ok, 0.5, 0.5, 1.5, "Скорость 0,5 м/с во всасывающей линии в рекомендованных пределах"},
        CheckCase{"SuctionBandHigh", changed("cylinder.txt", {{kSpeeds, "1.5 4 2"}}), 0, "line.suction.range",
                  Verdict::Ok, 1.5, 0.5, 1.5, "0,5–1,5 м/с"},
        CheckCase{"DrainBandLow", changed("cylinder.txt", {{kSpeeds, "1.2 4 1.4"}}), 0, "line.drain.range", Verdict::Ok,
                  1.4, 1.4, 2.25, "в сливной линии"},
        CheckCase{"DrainBandHigh", changed("cylinder.txt", {{kSpeeds, "1.2 4 2.25"}}), 0, "line.drain.range",
                  Verdict::Ok, 2.25, 1.4, 2.25, "1,4–2,25 м/с"},
        CheckCase{"DrainBandOver", changed("cylinder.txt", {{kSpeeds, "1.2 4 2.3"}}), 0, "line.drain.range",
                  Verdict::Warn, 2.3, 1.4, 2.25, "потери и удары"},
        CheckCase{"SpeedClass2_5Over", changed("cylinder.txt", {{kPressure, "2.5"}, {kSpeeds, "1.2 2.6 2"}}), 0,
                  "line.pressure.range", Verdict::Warn, 2.6, 1.6, 2.5, "выше"},
        CheckCase{"SpeedClass6_3", changed("cylinder.txt", {{kPressure, "6.3"}, {kSpeeds, "1.2 2.5 2"}}), 0,
                  "line.pressure.range", Verdict::Ok, 2.5, 2.5, 4, "около 3,2 м/с"},
        CheckCase{"SpeedClass100High", changed("cylinder.txt", {{kPressure, "100"}, {kSpeeds, "1.2 12.5 2"}}), 0,
                  "line.pressure.range", Verdict::Ok, 12.5, 8, 12.5, "около 10 м/с"},
        CheckCase{"SpeedAbove100", changed("cylinder.txt", {{kPressure, "160"}, {kSpeeds, "1.2 7.9 2"}}), 0,
                  "line.pressure.range", Verdict::Warn, 7.9, 8, 12.5, "ниже"},
        // The speed in the tube taken against the band's low end: a 28 mm
        // pressure tube runs 0.736 x 0.004 / (0.028² x 3.1416) = 1.195283 m/s,
        // below 3.2 (the cylinder example at 10 MPa).
        CheckCase{"ActualSpeedTooSlow", changed("cylinder.txt", {{kTubes, "28 28 22"}}), 0, "line.pressure.speed",
                  Verdict::Warn, 1.195283, 3.2, 4.2, "медленнее"},
        // The pump's inlet: 101325 less PLBC 2058.205, 900 x 1.195283² / 2 and
        // 900 g h (tests/figures/line_checks.py): 98623.88 Pa at the tank's
        // level; 2.2 m above it 98623.88 - 900 x 9.80665 x 2.2 = 79206.7, under
        // the 80000 allowed.
        CheckCase{"InletCylinder", example("cylinder.txt"), 0, "line.suction.inlet", Verdict::Ok, 98623.88, 80000,
                  kNone, "98624 Па"},
        CheckCase{"InletSuctionHeight", example("cylinder.txt"), 2.2, "line.suction.inlet", Verdict::Warn, 79206.71,
                  80000, kNone, "кавитировать"},
        // On the limit: at 2.1101190207234524 m the inlet is exactly 80000 Pa
        // (line_checks.py, height_for), and passes; at 2.1101190207234546 m,
        // the first double above it that lowers the inlet, it is
        // 79999.99999999999 Pa (80000 in binary32), and warns.
        CheckCase{"InletOnTheLimit", example("cylinder.txt"), 2.1101190207234524, "line.suction.inlet", Verdict::Ok,
                  80000, 80000, kNone, "не ниже допустимых 80000 Па"},
        CheckCase{"InletJustBelowTheLimit", example("cylinder.txt"), 2.1101190207234546, "line.suction.inlet",
                  Verdict::Warn, 80000, 80000, kNone, "ниже допустимых 80000 Па: насос будет кавитировать"},
        // 200 m of suction line loses 411641 Pa: the inlet is at -310958.9 Pa.
        CheckCase{"InletCavitates", kCavitates, 0, "line.suction.inlet", Verdict::Warn, -310958.9, 80000, kNone,
                  "кавитировать"},
        // The walls (tests/figures/line_checks.py lists the tubes of each inner
        // diameter). The suction line holds one atmosphere: 28 mm inside, the
        // lightest is 30 x 1 (least wall 0.88 mm: 2 x 103 x 0.88 / 30 = 6.04
        // MPa), the strongest 50 x 11 (2 x 103 x 10.12 / 50 = 41.6944 MPa).
        CheckCase{"SuctionWall", example("cylinder.txt"), 0, "line.suction.wall", Verdict::Ok, 0.1, kNone, 41.6944,
                  "Труба 30×1 по ГОСТ 8734-75 (тонкостенная) с внутренним диаметром 28 мм держит 6,04 МПа"},
        // The pressure line: 1.15 x 10 + 900 x 1300 x 3.660555 x 1e-6 = 15.7828
        // MPa; 16 mm inside: 18 x 1 holds 2 x 103 x 0.88 / 18 = 10.07 MPa, 20 x
        // 2 holds 2 x 103 x 1.8 / 20 = 18.54 (the first that holds); the
        // strongest is 32 x 8 (2 x 103 x 7.36 / 32 = 47.38 MPa).
        CheckCase{"PressureWall", example("cylinder.txt"), 0, "line.pressure.wall", Verdict::Ok, 15.78285, kNone,
                  47.38, "Труба 20×2 по ГОСТ 8734-75 (толстостенная)"},
        // At 50 MPa the pressure line's 14 mm tube must hold 57.5 + 900 x 1300
        // x v2 = 57.5 + 5.2 (v2 = 0.828 x 0.004 / (0.014² x 3.1416) = 5.3788):
        // 63.79 MPa; the strongest 14 mm tube, 30 x 8, holds 2 x 103 x 7.36 /
        // 30 = 50.54 MPa.
        CheckCase{"PressureWallAt50MPa", kFiftyMPa, 0, "line.pressure.wall", Verdict::Warn, 63.7932, kNone, 50.53867,
                  "Ни одна труба"},
        // 21.5 mm inside is no tube of the standard's; the drain's highest
        // pressure in it, its losses PCЛ (under 0.1 MPa) taken as 0.1 MPa plus
        // the shock 900 x 1300 x v3, is 2.471897 MPa (line_checks.py).
        CheckCase{"NoSuchTube", changed("cylinder.txt", {{kTubes, "28 16 21.5"}}), 0, "line.drain.wall", Verdict::Warn,
                  2.471897, kNone, kNone, "не делает трубы"}),
    [](const testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

// The tube suggested for a line: the lightest whose wall, less the
// standard's minus tolerance, holds the line's highest pressure in that very
// tube (tests/figures/line_checks.py, wall_check, lists the tubes of an inner
// diameter lightest first and works out the pressures).
TEST(LineSuggestions, TubeWallsHoldTheHighestPressure) {
  struct Case {
    const char* name;
    Answers answers;
    const char* line;
    double inner, outer, wall;
    double holds;  ///< the line's highest pressure in that tube, MPa
  };
  const Case cases[] = {
      // The motor example at 32 MPa: at the chosen 4 m/s (DHП 29.1 mm) every
      // tube up to 48.7 mm inside runs at Re 2320 to 4000 and wider ones
      // slower than 4 m/s, so the narrower 26 mm runs at 5.010073 m/s (Re
      // 4342). Its highest pressure is 1.15 x 32 + 880 x 1300 x 5.010073e-6 =
      // 42.5315 MPa; of its tubes 48 x 11 (least wall 10.12 mm: 2 x 103 x 10.12
      // / 48 = 43.43 MPa) is the lightest that holds.
      {"PressureLineAt32MPa", changed("motor.txt", {{kPressure, "32"}}), "tube.pressure", 26, 48, 11, 42.5315},
      // Tubes 4 4 4 in the cylinder example: the drain tube proposed, 25 x 1.6
      // (21.8 mm), holds its own line's pressure, 0.1 MPa (its losses are less)
      // and the shock 900 x 1300 x v3: 2.40706 MPa, not the 51.1 MPa of the
      // 4 mm tube's losses.
      {"DrainOfTubes444", changed("cylinder.txt", {{kTubes, "4 4 4"}}), "tube.drain", 21.8, 25, 1.6, 2.40706},
  };
  for (const Case& c : cases) {
    const Judged j = judge(c.answers);
    const auto t = chosenTube(j, c.line);
    ASSERT_TRUE(t) << c.name;
    EXPECT_TRUE(near(t->tube.inner(), c.inner)) << c.name << ": " << t->tube.inner();
    EXPECT_TRUE(near(t->tube.outer, c.outer)) << c.name << ": " << t->tube.outer;
    EXPECT_TRUE(near(t->tube.wall, c.wall)) << c.name << ": " << t->tube.wall;
    EXPECT_TRUE(near(t->pressure, c.holds, 1e-4)) << c.name << ": " << t->pressure;
  }
}

// The tube chosen at the chosen speed, as tests/figures/line_checks.py's
// choose() reads the rule: the lightest of the smallest inner diameter at or
// above the one needed whose flow is clear of Re 2320 to 4000, no slower than
// the band and whose least wall holds the line's highest pressure.
TEST(LineSuggestions, TubeAtTheChosenSpeed) {
  struct Case {
    const char* name;
    Answers answers;
    const char* line;
    double outer, wall, inner;
  };
  const Case cases[] = {
      // The cylinder example's pressure line: DHП 15.3 mm; 18 x 1.2 (15.6
      // mm) holds 2 x 103 x 1.08 / 18 = 12.36 MPa, short of 1.15 x 10 + 900 x
      // 1300 x 3.850682e-6 = 16.005; 20 x 2.2 holds 2 x 103 x 1.98 / 20 =
      // 20.39.
      {"CylinderPressureLine", example("cylinder.txt"), "tube.pressure", 20, 2.2, 15.6},
      // The motor example's suction line at 27 cSt: DBC 53.1 mm; 53.4 mm runs
      // at Re 2349, 54 mm at 2323, both intermittent; 54.4 mm (60 x 2.8) at
      // 2305.8, laminar.
      {"SuctionLeavesTheUncertainBand", changed("motor.txt", {{kFluid, "880 27"}}), "tube.suction", 60, 2.8, 54.4},
  };
  for (const Case& c : cases) {
    const Judged j = judge(c.answers);
    const auto t = chosenTube(j, c.line);
    ASSERT_TRUE(t) << c.name;
    EXPECT_TRUE(near(t->tube.outer, c.outer)) << c.name << ": " << t->tube.outer;
    EXPECT_TRUE(near(t->tube.wall, c.wall)) << c.name << ": " << t->tube.wall;
    EXPECT_TRUE(near(t->tube.inner(), c.inner)) << c.name << ": " << t->tube.inner();
  }
}

// At 50 MPa no tube of the table holds the pressure line's 63.79 MPa with 14
// mm or more inside: the strongest, 30 x 8 (50.54 MPa, tests/figures/
// line_checks.py searches them all), falls short, and no tube is suggested
// rather than one that bursts: the chooser has none, and the design is none,
// saying why.
TEST(LineSuggestions, NoTubeHoldsFiftyMPa) {
  const Judged j = judge(kFiftyMPa);
  EXPECT_FALSE(chosenTube(j, "tube.pressure"));
  EXPECT_TRUE(chosenTube(j, "tube.suction"));
  EXPECT_EQ(j.suggestion("tube.pressure"), nullptr);
  EXPECT_EQ(j.assessment.suggestedAnswers, "");
  EXPECT_NE(j.assessment.noDesignEn.find("The pressure line"), std::string::npos) << j.assessment.noDesignEn;
}

// The table of GOST 8734-75: sorted by inner diameter, outer diameters 6 to
// 100 mm, walls from 1 mm, no wall thinner than D/40 (76 x 1 is beyond the
// thin-walled class), its first and last rows.
TEST(LineSuggestions, TubeTable) {
  const auto& tubes = design::steelTubes();
  ASSERT_FALSE(tubes.empty());
  for (std::size_t i = 1; i < tubes.size(); ++i) EXPECT_LE(tubes[i - 1].inner(), tubes[i].inner()) << i;
  bool thickest = false;
  for (const design::Tube& t : tubes) {
    EXPECT_GE(t.outer, 6);
    EXPECT_LE(t.outer, 100);
    EXPECT_GE(t.wall, 1);
    EXPECT_LE(t.outer / t.wall, 40) << t.outer << "x" << t.wall;
    EXPECT_FALSE(t.outer == 76 && t.wall == 1);
    if (t.outer == 100 && t.wall == 22) thickest = true;
  }
  EXPECT_TRUE(thickest) << "100 x 22, the standard's thickest wall of its largest diameter";
  // D/s 40 is the thin-walled class's end: 40 x 1 is made, 42 x 1 (42) is not.
  const auto has = [&](double outer, double wall) {
    return std::any_of(tubes.begin(), tubes.end(), [&](const design::Tube& t) { return t.outer == outer && t.wall == wall; });
  };
  EXPECT_TRUE(has(40, 1));
  EXPECT_FALSE(has(42, 1));
  EXPECT_FALSE(has(76, 1.8));  // D/s 42.2
  EXPECT_TRUE(has(76, 2));     // D/s 38
  // The classes by D/s, each end on it: 12.5 and 6 are thick-walled.
  const struct {
    double outer, wall;
    design::WallClass wallClass;
  } classes[] = {{40, 1, design::WallClass::Thin},       {25, 1.8, design::WallClass::Thin},
                 {25, 2, design::WallClass::Thick},      {30, 5, design::WallClass::Thick},
                 {28, 5, design::WallClass::ExtraThick}, {6, 2, design::WallClass::ExtraThick}};
  for (const auto& c : classes)
    EXPECT_EQ(design::wallClass({c.outer, c.wall}), c.wallClass) << c.outer << "x" << c.wall;
  // The narrowest: 6 x 2 (2 mm inside); the widest: 100 x 2.5 (95 mm; 100 x
  // 2 has D/s 50).
  EXPECT_EQ(tubes.front().outer, 6);
  EXPECT_EQ(tubes.front().wall, 2);
  EXPECT_EQ(tubes.back().outer, 100);
  EXPECT_EQ(tubes.back().wall, 2.5);
  // The tolerance's bands, each end on it.
  const struct {
    double wall, tolerance;
  } tolerances[] = {{1, 0.12}, {1.2, 0.12}, {5, 0.5}, {5.5, 0.44}, {22, 1.76}};
  for (const auto& c : tolerances) EXPECT_TRUE(near(design::wallTolerance(c.wall), c.tolerance)) << c.wall;
}

}  // namespace
}  // namespace hd::test
