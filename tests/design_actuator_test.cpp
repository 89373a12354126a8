// The actuator's design checks: the cylinder pair and its force and speed,
// the rod's stress, its buckling, the barrel's wall, and the standard motor,
// judged on whole runs driven through the program's core, with the limits and
// the tables' ends held through the choosers themselves. The expected figures
// are worked out by tests/figures/actuator_checks.py (which prints every one of
// them) or by hand, the reasoning beside each.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/layouts.h"
#include "design/check_kit.h"
#include "design/checks.h"
#include "design/choices.h"
#include "design_run.h"
#include "expected_runs.h"

namespace hd::test {
namespace {

using design::Check;
using design::DesignOptions;
using design::Mounting;
using design::Verdict;

/// A judged run with what the checks chose on it: the pair and the motor.
struct Judged : DesignRun {
  DesignOptions options;
  /// The pair the checks judge on this run (not the proposed design's).
  std::optional<design::CylinderPair> pair() const {
    const design::Figures f(figures, options);
    const auto load = design::cylinderLoad(f);
    if (!load) return std::nullopt;
    return design::recommendedPair(design::cylinderPairs(f), *load);
  }
  /// The standard pair of a row of this run's table, by its IFI.
  std::optional<design::CylinderPair> row(int ifi) const {
    for (const design::CylinderPair& p : design::cylinderPairs(design::Figures(figures, options)))
      if (p.ifi == ifi) return p;
    return std::nullopt;
  }
  /// The motor the checks judge on this run.
  std::optional<design::MotorChoice> motor() const {
    const auto load = design::motorLoad(design::Figures(figures, options));
    return load ? design::motorChoice(*load) : std::nullopt;
  }
};

Judged judgeRun(const std::string& slashed, const DesignOptions& options = {}) {
  Judged j{designRun(slashed, options), options};
  return j;
}


DesignOptions stroke(double metres, Mounting mounting = Mounting::Pinned) {
  DesignOptions o;
  o.stroke = metres;
  o.mounting = mounting;
  return o;
}

// The inputs of the issue and designs of our own.
const char* const kRodFixture =
    "32 / 1 / 200 0.05 / 1.2 1.2 / 0.02 25 0.92 / 1 5 2 / 25 11 17 / 880 46 / 1 5 3 / 10 6 / 3";
const char* const kBucklingFixture =
    "16 / 1 / 160 0.1 / 1.15 1.1 / 0.05 25 0.92 / 1 4 2 / 32 20 28 / 880 30 / 1 5 3 / 10 6 / 4";
const char* const kCylinderExample =
    "10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3";
const char* const kBore220 =
    "2.5 / 1 / 50 0.1 / 1.2 1.1 / 0.125 25 0.92 / 1.2 2.75 2 / 28 18.6 21.8 / 900 40 / 1 5 3 / 10 6 / 3";
// 160 MPa pushing: even FI 0.8 carries p·D²/d² ≥ 1.5625 × 160 = 250 MPa.
const char* const kRodBreaks =
    "160 / 1 / 500 0.05 / 1 1 / 0.008 25 0.92 / 1 4 2 / 12 8 10 / 880 46 / 1 1 1 / 1 1 / 4";
// 100 MPa pushing 150 kN: the bore of every row is 45 mm.
const char* const kRodAtRelief =
    "100 / 1 / 150 0.05 / 1 1 / 0.004 25 0.92 / 1 6.3 2 / 12 8 10 / 880 46 / 1 1 1 / 1 1 / 4";

/// What one check of the recommended pair should say.
struct Want {
  const char* id;
  Verdict verdict;
  std::optional<double> value;
  std::optional<double> low, high;
  std::vector<std::string> says;  ///< in the Russian or the English sentence
};

struct Case {
  const char* name;
  const char* answers;
  DesignOptions options;
  double piston, rod;  ///< the recommended pair
  std::vector<Want> want;
};

// The recommended pair and the checks that judge it. Figures from
// tests/figures/actuator_checks.py; the hand reasoning beside each. The rod
// and the buckling push are held at the relief setting 1.15 P, the barrel at
// the pressure line's highest pressure (the relief setting and the shock
// ρ·1300·v2 of a closing valve).
TEST(ActuatorChecks, TheRecommendedPairAndItsChecks) {
  const Case cases[] = {
      // 32 MPa pulling, the relief set at 36.8 MPa: FI 0.2's 110/22 carries
      // 36.8 × (110² − 22²)/22² = 883.2 MPa, FI 0.3's 110/36 306.8 and FI
      // 0.4's 110/45 36.8 × 10075 / 2025 = 183.09 MPa, all above 355 / 2 =
      // 177.5 (110/45 held 159.21 MPa at the nominal 32 MPa: the pair once
      // taken). None of the pairs that hold meets 200 × 1.2 = 240 kN, so the
      // nearest to the load, min(F / 240, v / 0.06): 140/100's 0.940 beats
      // 125/80's 0.904 and 125/63's 0.838. Its rod: 36.8 × (19600 − 10000) /
      // 10000 = 35.328 MPa. Its barrel at the pressure line's 36.8 + 880 ×
      // 1300 × 4.8404 × 1e-6 = 42.337 MPa: the thin wall 42.337 × 140 / 355 =
      // 16.70 mm is thicker than 140 / 16, so Lamé: 70 × (√(219.84 / 135.16)
      // − 1) = 19.273 mm.
      {"RodFixture", kRodFixture, {}, 140, 100,
       {{"cylinder.rod", Verdict::Ok, 35.3279991, std::nullopt, 177.5,
         {"сталь 45", "35,3 МПа", "36,8 МПа (1,15 × P)", "up to FI = 0.4"}},
        {"cylinder.force", Verdict::Warn, 225.671783, 240.000015, std::nullopt, {"F·KЗУ = 240 кН"}},
        {"cylinder.buckling", Verdict::Ok, 0, std::nullopt, std::nullopt, {"растянут"}},
        {"cylinder.barrel", Verdict::Ok, 19.2730999, std::nullopt, std::nullopt,
         {"по Ламе", "19,3 мм", "42,3 МПа", "36,8 МПа", "5,54 МПа"}}}},
      // Pushing at 16 MPa with no stroke, the relief at 18.4 MPa: 125/25
      // carries 18.4 × 125² / 25² = 460 MPa, 125/40 179.69 MPa (156.25 at the
      // nominal pressure, the pair once taken), so 125/50 (115 MPa) is taken;
      // buckling needs the stroke.
      {"BucklingFixtureNoStroke", kBucklingFixture, {}, 125, 50,
       {{"cylinder.rod", Verdict::Ok, 115, std::nullopt, 177.5, {"сжат", "18,4 МПа"}},
        {"cylinder.buckling", Verdict::NeedsInput, std::nullopt, std::nullopt, std::nullopt,
         {"укажите ход штока", "--stroke"}}}},
      // The stroke 0.5 m, pinned ends, the push 18.4 MPa on π/4 × 125² mm²,
      // 225.80 kN, times 3.5: 790.31 kN. 125/50 over 0.5 m has λ = 500 / 12.5
      // = 40, below the limit π√(2 × 2.1e5 / 355) = 108.06: Johnson, 1963.5 mm²
      // × (355 − 355² × 40² / (4π² × 2.1e5)) = 649.28 kN, under 790.31; 125/63
      // (λ = 31.75) 1058.87 kN holds and is the first that holds of the pairs
      // that all come as near the load (the same bore, the same speed). Its
      // barrel at 18.4 + 880 × 1300 × 3.6606 × 1e-6 = 22.588 MPa, above 177.5
      // / 8 = 22.1875 where the thin wall reaches D / 16: Lamé, 62.5 ×
      // (√(200.09 / 154.91) − 1) = 8.5309 mm.
      {"BucklingFixtureHalfMetrePinned", kBucklingFixture, stroke(0.5), 125, 63,
       {{"cylinder.buckling", Verdict::Ok, 1058.86609, 790.306885, std::nullopt,
         {"по Джонсону", "0,5 м", "18,4 МПа", "с FI до 0,4 дают шток, который теряет устойчивость"}},
        {"cylinder.barrel", Verdict::Ok, 8.53088085, std::nullopt, std::nullopt, {"по Ламе", "22,6 МПа"}}}},
      // Fixed-free doubles the length: 125/63 over 1 m, λ = 63.49, 915.60 kN.
      {"BucklingFixtureFixedFree", kBucklingFixture, stroke(0.5, Mounting::FixedFree), 125, 63,
       {{"cylinder.buckling", Verdict::Ok, 915.598267, 790.306885, std::nullopt, {"2L"}}}},
      // 5 m fixed-free: 10 m of buckling length; even 125/100 (λ = 400, Euler:
      // π² × 2.1e5 × π × 100⁴ / 64 / 10000² = 101.74 kN) is far below 790 kN.
      // No pair holds, and the one nearest the load is taken and fails.
      {"LongStrokeBuckles", kBucklingFixture, stroke(5, Mounting::FixedFree), 125, 25,
       {{"cylinder.buckling", Verdict::Warn, 0.397419304, 790.306885, std::nullopt, {"по Эйлеру", "10 м"}}}},
      // A buckling that holds at the nominal pressure and not at the relief
      // setting: 3.7 m pinned, the stoutest rod, 125/100 (λ = 148, Euler: π² ×
      // 2.1e5 × π × 100⁴ / 64 / 3700² = 743.17 kN), holds 3.5 × 196.35 =
      // 687.22 kN of 16 MPa's push but not the 790.31 kN of 18.4 MPa's. No
      // pair holds: the first nearest the load, 125/25, is taken and warns.
      {"BucklesAtTheReliefSetting", kBucklingFixture, stroke(3.7), 125, 25,
       {{"cylinder.buckling", Verdict::Warn, 2.90298986, 790.306885, std::nullopt,
         {"по Эйлеру", "3,7 м", "18,4 МПа (1,15 × P)", "возьмите шток толще"}}}},
      // 160 MPa pushing: no rod of the table holds; the rod check warns. The
      // barrel meets 184 + 880 × 1300 × 3.6606 × 1e-6 = 188.19 MPa, above the
      // steel's 177.5 MPa: no wall holds (at the nominal 160 MPa Lamé's wall
      // was 118.7 mm).
      {"RodBreaks", kRodBreaks, {}, 70, 14,
       {{"cylinder.rod", Verdict::Warn, 4600, std::nullopt, 177.5, {"возьмите шток толще", "184 МПа"}},
        {"cylinder.barrel", Verdict::Warn, 0, std::nullopt, std::nullopt,
         {"не выдержит никакой стенки", "188 МПа", "184 МПа", "4,19 МПа"}}}},
      // A pushing rod that holds at the nominal pressure and breaks at the
      // relief setting: at 100 MPa every row's bore is 45 mm, and the
      // stoutest rod, FI 0.8's 36 mm, carries 100 × 2025 / 1296 = 156.25 MPa
      // at the nominal pressure, 115 × 1.5625 = 179.69 MPa at the relief
      // setting. No pair holds; 45/36 comes nearest the load and warns.
      {"PushingRodAtTheReliefSetting", kRodAtRelief, {}, 45, 36,
       {{"cylinder.rod", Verdict::Warn, 179.6875, std::nullopt, 177.5,
         {"115 МПа (1,15 × P)", "180 МПа", "возьмите шток толще"}}}},
      // The cylinder example at 10 MPa: of the rows only FI 0.4's 100/40 gives
      // both 0.95 × π/4 × (10 MPa − losses)(100² − 40²) = 61.50 kN ≥ 50 × 1.2
      // and 0.1116 m/s ≥ 0.1 × 1.1; the bare pair gives 64.7 kN, which the
      // checks once held against the bare 50 kN. Its rod at 11.5 MPa: 11.5 ×
      // 8400 / 1600 = 60.375 MPa. Its barrel at the pressure line's 11.5 + 900
      // × 1300 × 3.6606 × 1e-6 = 15.783 MPa: thin-wall, 15.783 × 100 / 355 =
      // 4.4459 mm.
      {"CylinderExample", kCylinderExample, {}, 100, 40,
       {{"cylinder.force", Verdict::Ok, 61.4955254, 60.0000038, std::nullopt, {"0,95"}},
        {"cylinder.speed", Verdict::Ok, 0.111560039, 0.110000007, std::nullopt, {"V·KЗC = 0,11 м/с"}},
        {"cylinder.rod", Verdict::Ok, 60.375, std::nullopt, 177.5, {"11,5 МПа (1,15 × P)", "60,4 МПа"}},
        {"cylinder.barrel", Verdict::Ok, 4.44587302, std::nullopt, std::nullopt,
         {"тонкостенная", "15,8 МПа", "11,5 МПа", "4,28 МПа", "4,45 мм"}}}},
      // At 10 MPa the usual share is 0.7: of the rows that all meet
      // 40 × 1.2 kN and 0.08 × 1.1 m/s, FI 0.7's 140/100 is taken, not FI 0.2's
      // first row (whose 100/20 also carries 276 MPa); its rod 11.5 × 9600 /
      // 10000 = 11.04 MPa.
      {"ShareByPressure", "10 / 1 / 40 0.08 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3",
       {}, 140, 100, {{"cylinder.rod", Verdict::Ok, 11.04, std::nullopt, 177.5, {}}}},
      // The 220 mm bore: FI 0.2 at 2.5 MPa asks DПCP near 215 mm; no row meets
      // the load, and 220/45 comes nearest (40.37 of 60 kN, 0.0789 of 0.11 m/s).
      {"Bore220", kBore220, {}, 220, 45, {{"cylinder.force", Verdict::Warn, 40.3686714, 60.0000038, std::nullopt, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Judged j = judgeRun(c.answers, c.options);
    const auto pair = j.pair();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->piston, c.piston);
    EXPECT_EQ(pair->rod, c.rod);
    for (const Want& w : c.want) {
      SCOPED_TRACE(w.id);
      const Check* check = j.check(w.id);
      ASSERT_NE(check, nullptr);
      EXPECT_EQ(check->verdict, w.verdict) << check->en;
      if (w.value) {
        EXPECT_TRUE(near(check->value, *w.value)) << check->value;
      }
      if (w.low) {
        EXPECT_TRUE(check->low && near(*check->low, *w.low)) << check->low.value_or(-1);
      }
      if (w.high) {
        EXPECT_TRUE(check->high && near(*check->high, *w.high)) << check->high.value_or(-1);
      }
      for (const std::string& s : w.says)
        EXPECT_TRUE(check->ru.find(s) != std::string::npos || check->en.find(s) != std::string::npos)
            << s << " not in: " << check->ru;
    }
    for (const Check& k : j.assessment.checks) {
      EXPECT_EQ(k.ru.find('{'), std::string::npos) << k.ru;
      EXPECT_EQ(k.en.find('{'), std::string::npos) << k.en;
    }
  }
}

// The pair of each row: the bore at or above DПCP, or, when that one falls
// short, the largest bore between DП1 and DП2 that meets the load.
TEST(ActuatorChecks, ThePairOfARow) {
  struct Row {
    const char* name;
    const char* answers;
    int ifi;
    double piston, rod;
  };
  const Row rows[] = {
      // FI 0.4 at 40 kN, 0.08 m/s: DПCP is just below 100, whose pair meets
      // the load; 110 (between DП1 and DП2) also meets it but is not taken.
      {"NextMeets", "10 / 1 / 40 0.08 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3",
       4, 100, 40},
      // FI 0.8 at 30 kN, 0.1 m/s: 140/120 falls short of the force; between
      // DП1 and DП2 both 125 and 160 meet, the largest, 160/140, is taken.
      {"LargestBetween", "10 / 1 / 30 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3",
       8, 160, 140},
      // FI 0.2 of the rod fixture: 110 × 0.2 = 22, a rod of the row.
      {"RodFixtureFirstRow", kRodFixture, 2, 110, 22},
      {"Bore220FirstRow", kBore220, 2, 220, 45},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const Judged j = judgeRun(r.answers);
    const auto pair = j.row(r.ifi);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->piston, r.piston);
    EXPECT_EQ(pair->rod, r.rod);
  }
}

// The stoutest rod of the buckling fixture over 3.7 m, pinned: 125/100
// buckles at π² × 2.1e5 × π × 100⁴ / 64 / 3700² = 743.17 kN (Euler, λ = 148),
// which over 3.5 holds the 196.35 kN that 16 MPa pushes the piston with, not
// the 225.80 kN of the relief setting 18.4 MPa.
TEST(ActuatorChecks, TheStoutestRodAtTheReliefSetting) {
  const Judged j = judgeRun(kBucklingFixture, stroke(3.7));
  const auto pair = j.row(8);
  ASSERT_TRUE(pair && pair->buckling);
  EXPECT_EQ(pair->rod, 100);
  EXPECT_TRUE(near(*pair->buckling, 743.165405)) << *pair->buckling;
  EXPECT_TRUE(near(pair->pushForce, 225.801971)) << pair->pushForce;
  EXPECT_FALSE(pair->bucklingHolds);
  EXPECT_TRUE(design::bucklingHolds(*pair->buckling, 196.349548));
}

/// Passes a run's statements on to its figures, all but the fluid's echo:
/// the run as the checks would have it without the density.
struct WithoutTheFluid final : StatementObserver {
  hd::RunFigures figures;
  void statement(Channel channel, Layout layout, std::span<const FieldValue> values) override {
    if (layout.data() != layouts::kFluidEcho) figures.statement(channel, layout, values);
  }
};

// The barrel is held at the figure the pressure line's wall is held at: the
// relief setting and the shock of a valve closing on the fluid in the
// pressure line, 1.15 P + ρ × 1300 × v2 × 1e-6 (actuator_checks.py's
// highest_pressure, line_checks.py's pressure_line_peak), its wall thin
// p·D/(2 × 177.5) or Lamé's.
TEST(ActuatorChecks, TheBarrelAtThePressureLinesHighestPressure) {
  const struct {
    const char* name;
    const char* answers;
    double pmax, wall;
    const char* says;
  } cases[] = {
      // 11.5 + 900 × 1300 × 3.66055 × 1e-6; 100 mm, thin: 4.4459 mm.
      {"CylinderExample", kCylinderExample, 15.7828492, 4.44587302, "15,8 МПа"},
      // 36.8 + 880 × 1300 × 4.8404 × 1e-6; 140 mm, Lamé: 19.273 mm.
      {"RodFixture", kRodFixture, 42.3374211, 19.2730999, "42,3 МПа"},
      // 2.875 + 900 × 1300 × 10.5809 × 1e-6, the shock four times the
      // relief setting; 220 mm, thin: 15.2546 × 220 / 355 = 9.4536 mm.
      {"Bore220", kBore220, 15.2546075, 9.45355956, "12,4 МПа"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Judged j = judgeRun(c.answers);
    const Check* line = j.check("line.pressure.wall");
    const Check* barrel = j.check("cylinder.barrel");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(barrel, nullptr);
    EXPECT_TRUE(near(line->value, c.pmax)) << line->value;
    EXPECT_EQ(barrel->verdict, Verdict::Ok) << barrel->en;
    EXPECT_TRUE(near(barrel->value, c.wall)) << barrel->value;
    EXPECT_NE(barrel->ru.find(c.says), std::string::npos) << barrel->ru;
    EXPECT_NE(barrel->en.find("highest pressure"), std::string::npos) << barrel->en;
  }
  // Without the density the shock cannot be worked out: the barrel says so
  // and is not made on the relief setting alone, as the pressure line's wall.
  WithoutTheFluid run;
  MemoryFileSystem files;
  StringSource keyboard(answersOf(kCylinderExample));
  StringSink screen, errors;
  ProgramIo io{keyboard, screen, errors, files, {"r.txt"}};
  io.statements = &run;
  ASSERT_EQ(runProgram(io), 0);
  const design::Assessment a = design::assess(run.figures, {});
  const auto verdictOf = [&](std::string_view id) -> const Check* {
    for (const Check& k : a.checks)
      if (k.id == id) return &k;
    return nullptr;
  };
  const Check* barrel = verdictOf("cylinder.barrel");
  const Check* rod = verdictOf("cylinder.rod");
  ASSERT_NE(barrel, nullptr);
  ASSERT_NE(rod, nullptr);
  EXPECT_EQ(rod->verdict, Verdict::Ok) << rod->en;  // the pair itself was judged
  EXPECT_EQ(barrel->verdict, Verdict::NotReached) << barrel->en;
  EXPECT_EQ(barrel->sentence, "cylinder.barrel.shock");
  EXPECT_NE(barrel->ru.find("плотности жидкости"), std::string::npos) << barrel->ru;
  EXPECT_NE(barrel->en.find("the fluid's density"), std::string::npos) << barrel->en;
  EXPECT_EQ(verdictOf("line.pressure.wall")->verdict, Verdict::NotReached);
}

// A run that ended within the cylinder table gets "not reached"; a run that
// ended normally never does: beyond the table's last bore, or beyond the
// largest motor, the checks warn and say so.
TEST(ActuatorChecks, NotReachedOnlyWhenTheRunEndedEarly) {
  struct Row {
    const char* name;
    const char* answers;
    std::vector<const char*> ids;
    Verdict verdict;
    const char* says;
  };
  const std::vector<const char*> cylinder = {"cylinder.force", "cylinder.speed", "cylinder.rod", "cylinder.buckling",
                                             "cylinder.barrel"};
  const Row rows[] = {
      // P 0.63 and lengths 1 5 60: the losses outgrow the pressure at FI 0.5
      // and the run ends after four rows.
      {"TableCutShort", "0.63 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 60 / 10 6 / 3",
       cylinder, Verdict::NotReached, "Расчёт закончился раньше"},
      // 10000 kN at 10 MPa asks DП1 = 1155 mm already at FI 0.2.
      {"BoreBeyond", "10 / 1 / 10000 0.01 / 1.2 1.1 / 0.6 25 0.92 / 1.2 4 2 / 150 80 100 / 900 40 / 1 5 3 / 10 6 / 3",
       cylinder, Verdict::Warn, "beyond the standard's table"},
      // 50 kN·m at 16 MPa asks GГMCP = 18.2 dm³, beyond 4000 cm³.
      {"MotorBeyond", "16 / 2 / 50 1 / 1.1 1.2 / 0.7 25 0.95 / 1.2 4 2 / 150 80 100 / 880 30 / 1.5 6 4 / 12 8",
       {"motor.torque", "motor.speed"}, Verdict::Warn, "beyond the standard's table"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const Judged j = judgeRun(r.answers);
    for (const char* id : r.ids) {
      const Check* c = j.check(id);
      ASSERT_NE(c, nullptr) << id;
      EXPECT_EQ(c->verdict, r.verdict) << id;
      EXPECT_TRUE(c->ru.find(r.says) != std::string::npos || c->en.find(r.says) != std::string::npos) << c->en;
    }
  }
}

// The motor: the next displacement at or above GГMCP, else the largest
// between GГM1 and GГM2 that gives the torque M·KЗУ with a mechanical
// efficiency of 0.9 and the speed NM·KЗC with a volumetric one of 0.95.
TEST(ActuatorChecks, TheStandardMotor) {
  struct Row {
    const char* name;
    const char* answers;
    double cm3, torque, speed;
    Verdict torqueVerdict, speedVerdict;
  };
  const Row rows[] = {
      // The motor example: 224 cm³ gives 0.9 × 0.224 × (16 − losses) / 2π =
      // 0.509 < 0.55 kN·m (it passed at 0.507 ≥ 0.5 with neither efficiency
      // nor factor); no motor between GГM1 and GГM2 gives both, so the next
      // one above GГMCP = 232 cm³, 250 cm³: 0.568 kN·m, but 0.95 × 2.66 / 0.25
      // = 10.11 rev/s, short of 10 × 1.2.
      {"MotorExample", "16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8",
       250, 0.567769825, 10.1080008, Verdict::Ok, Verdict::Warn},
      // 0.3 kN·m at 5 rev/s: GГMCP = 325.4 cm³; the next of the R20 row,
      // 355 cm³, gives 0.9 × 0.355 × 15.855 / 2π = 0.8062 kN·m ≥ 0.33 and
      // 0.95 × 2.66 / 0.355 = 7.118 rev/s ≥ 6; it is taken, though 400 cm³
      // (between GГM1 and GГM2) would meet the load too.
      {"NextMeets", "16 / 2 / 0.3 5 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8", 355,
       0.806233115, 7.11831030, Verdict::Ok, Verdict::Ok},
      // A pump of 0.14 dm³: GГMCP = 265.8 cm³, 280 cm³ turns too slowly;
      // between, 250 cm³ meets both (0.565 kN·m, 12.635 rev/s).
      {"Between", "16 / 2 / 0.5 10 / 1.1 1.2 / 0.14 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8", 250,
       0.565025032, 12.6350002, Verdict::Ok, Verdict::Ok},
      // A pump of 0.16 dm³: GГMCP = 290 cm³, 320 cm³ is too slow; between,
      // 250 and 280 cm³ both meet: the largest, 280 cm³, is taken.
      {"LargestBetween", "16 / 2 / 0.5 10 / 1.1 1.2 / 0.16 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8", 280,
       0.630253434, 12.8928566, Verdict::Ok, Verdict::Ok},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const Judged j = judgeRun(r.answers);
    const auto motor = j.motor();
    ASSERT_TRUE(motor);
    EXPECT_TRUE(near(static_cast<double>(motor->gm) * 1000, r.cm3)) << motor->gm;
    const Check* torque = j.check("motor.torque");
    const Check* speed = j.check("motor.speed");
    ASSERT_NE(torque, nullptr);
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(near(torque->value, r.torque)) << torque->value;
    EXPECT_TRUE(near(speed->value, r.speed)) << speed->value;
    EXPECT_EQ(torque->verdict, r.torqueVerdict) << torque->en;
    EXPECT_EQ(speed->verdict, r.speedVerdict) << speed->en;
  }
}

/// A load of one row whose DП1, DП2 and DПCP are all `bore`.
design::CylinderLoad loadAt(float p, bool pushing) {
  design::CylinderLoad l;
  l.f = 0, l.v = 0, l.p = p, l.php = 0, l.pcl = 0, l.qhd = 1, l.pushing = pushing;
  return l;
}

const float kUp = std::numeric_limits<float>::infinity();

// Each limit at a value exactly on it, and the next binary32 value past it.
TEST(ActuatorChecks, EachLimitExactlyOnIt) {
  // The rod: 100/50 pushing carries 4 × 1.15 p at the relief setting. At
  // p = 38.586956 (binary32) 1.15 p = 44.3749994 and the stress 177.4999977
  // MPa, 177.5 in binary32, the steel's allowable stress: it passes; the next
  // pressure up gives 177.500015 and does not (actuator_checks.py). At the
  // nominal pressure itself the rod would carry only 154.35 MPa.
  {
    const float p = 38.586956f;
    const auto on = design::cylinderPair(loadAt(p, true), 0.5f, 100, 100, 100);
    const auto past = design::cylinderPair(loadAt(std::nextafter(p, kUp), true), 0.5f, 100, 100, 100);
    ASSERT_TRUE(on && past);
    EXPECT_EQ(on->rod, 50);
    EXPECT_EQ(on->rodStress, 177.5f);
    EXPECT_TRUE(on->rodHolds);
    EXPECT_FALSE(past->rodHolds);
  }
  // The relief setting in the rod pulling and in the push: 100/40 at 10 MPa
  // pulls the rod with 11.5 × 8400 / 1600 = 60.375 MPa; pushing over a
  // stroke, 11.5 MPa on π/4 × 100² mm² is 90.3208 kN (78.54 at 10 MPa).
  {
    const auto pulling = design::cylinderPair(loadAt(10, false), 0.4f, 100, 100, 100);
    design::CylinderLoad pushing = loadAt(10, true);
    pushing.stroke = 1;
    const auto pushed = design::cylinderPair(pushing, 0.4f, 100, 100, 100);
    ASSERT_TRUE(pulling && pushed);
    EXPECT_EQ(pulling->rodStress, 60.375f);
    EXPECT_EQ(pushed->pushForce, 90.3207855f);
  }
  // The force and the speed: 100/40 pulling at 10 MPa without losses gives
  // 0.95 × π/4 × 10 × (100² − 40²) / 1000 = 62.674774 kN and 1 dm³/s over
  // π/4 × 8400 mm², 0.151576 m/s (the binary32 values from the Python model).
  {
    const float force = 62.674774169921875f, speed = 0.15157613158226013f;
    design::CylinderLoad on = loadAt(10, false);
    on.f = force, on.v = speed;
    design::CylinderLoad forcePast = on, speedPast = on;
    forcePast.f = std::nextafter(force, kUp);
    speedPast.v = std::nextafter(speed, kUp);
    EXPECT_TRUE(design::cylinderPair(on, 0.4f, 100, 100, 100)->meets);
    EXPECT_FALSE(design::cylinderPair(forcePast, 0.4f, 100, 100, 100)->meets);
    EXPECT_FALSE(design::cylinderPair(speedPast, 0.4f, 100, 100, 100)->meets);
    // The factors multiply the load: half the force at KЗУ 2 is the same limit.
    design::CylinderLoad factored = on;
    factored.f = force / 2, factored.kzu = 2;
    EXPECT_TRUE(design::cylinderPair(factored, 0.4f, 100, 100, 100)->meets);
    factored.kzu = std::nextafter(2.0f, kUp);
    EXPECT_FALSE(design::cylinderPair(factored, 0.4f, 100, 100, 100)->meets);
  }
  // The motor: 250 cm³ at 16 MPa without losses gives 0.9 × 0.25 × 16 / 2π =
  // 0.572958 kN·m, and 0.95 × 3 / 0.25 = 11.4 rev/s from 3 dm³/s.
  {
    const float torque = 0.5729578137397766f, speed = 11.399999618530273f;
    const auto at = [](float m, float nm) { return design::chooseMotor(0.25f, 0.25f, 0.25f, 16, 0, 3, nm, m); };
    EXPECT_TRUE(at(torque, speed)->meets);
    EXPECT_FALSE(at(std::nextafter(torque, kUp), speed)->meets);
    EXPECT_FALSE(at(torque, std::nextafter(speed, kUp))->meets);
  }
  // Buckling: Euler's load and Johnson's parabola meet at λ = π√(2E/σт),
  // where both give half the yield stress over the section: a 40 mm rod,
  // π × 400 × 177.5 / 1000 = 223.05 kN.
  {
    const double limit = design::bucklingSlendernessLimit();
    EXPECT_TRUE(near(limit, 108.058853)) << limit;
    const double half = std::acos(-1.0) * 400 * 177.5 / 1000;
    EXPECT_TRUE(near(design::bucklingLoadKN(40, limit * 10), half)) << design::bucklingLoadKN(40, limit * 10);
    // 125/25 over 0.5 m is short (λ = 80): Johnson's 490.87 mm² × (355 −
    // 355² × 6400 / (4π² × 2.1e5)) = 126.50 kN, not Euler's 158.97 kN.
    EXPECT_TRUE(near(design::bucklingLoadKN(25, 500), 126.504265)) << design::bucklingLoadKN(25, 500);
    // 25 mm over 3 m is slender (λ = 480): Euler's π² × 2.1e5 × π × 25⁴ / 64
    // / 3000² = 4.4158 kN.
    EXPECT_TRUE(near(design::bucklingLoadKN(25, 3000), 4.41577021)) << design::bucklingLoadKN(25, 3000);
  }
  // The buckling factor 3.5: 350 kN holds a push of 100 kN, a hair less does
  // not; the rod steel's 355 / 2 = 177.5 MPa likewise.
  EXPECT_TRUE(design::bucklingHolds(350, 100));
  EXPECT_FALSE(design::bucklingHolds(std::nextafter(350.0, 0.0), 100));
  EXPECT_TRUE(design::rodHolds(177.5));
  EXPECT_FALSE(design::rodHolds(std::nextafter(177.5, 1e9)));
  // The buckling lengths of the four mountings over a stroke of 1 m.
  {
    const std::pair<Mounting, double> lengths[] = {{Mounting::FixedFree, 2000},
                                                   {Mounting::Pinned, 1000},
                                                   {Mounting::FixedPinned, 700},
                                                   {Mounting::FixedFixed, 500}};
    for (const auto& [m, mm] : lengths) EXPECT_TRUE(near(design::bucklingLengthMm(1, m), mm)) << mm;
  }
  // The barrel: the thin wall p·D/(2σ) holds while D/s ≥ 16, up to p = σ/8 =
  // 22.1875 MPa (6.25 mm on 100 mm); past it Lamé's 50 × (√((σ+p)/(σ−p)) − 1)
  // = 6.6947 mm; at p = σ no wall holds.
  {
    EXPECT_TRUE(near(*design::barrelWallMm(22.1875, 100), 6.25));
    EXPECT_TRUE(near(*design::barrelWallMm(std::nextafter(22.1875, 1e9), 100), 6.69467095));
    EXPECT_FALSE(design::barrelWallMm(177.5, 100));
    EXPECT_TRUE(design::barrelWallMm(std::nextafter(177.5, 0.0), 100));
  }
  // The usual rod share by pressure, on its bounds.
  {
    const std::pair<double, double> shares[] = {{1.5, 0.3}, {std::nextafter(1.5, 9), 0.5}, {5, 0.5},
                                                {std::nextafter(5.0, 9), 0.7}, {250, 0.7}};
    for (const auto& [p, share] : shares) EXPECT_EQ(design::rodShare(p), share) << p;
  }
}

// The tables' first and last rows: bores 10 and 900 mm, rods 4 and 800 mm;
// beyond 900 mm no pair.
TEST(ActuatorChecks, TheCylinderTableEnds) {
  struct Row {
    float fi, dpcp;
    std::optional<double> piston, rod;
  };
  const Row rows[] = {
      {0.2f, 5, 10, 4},      // 10 × 0.2 = 2: the first rod, 4 mm
      {0.8f, 850, 900, 800}, // 900 × 0.8 = 720: 800 mm
      {0.2f, 900, 900, 180},
      {0.2f, 900.0001f, std::nullopt, std::nullopt},  // beyond the last bore
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dpcp);
    const auto pair = design::cylinderPair(loadAt(10, false), r.fi, r.dpcp, r.dpcp, r.dpcp);
    ASSERT_EQ(pair.has_value(), r.piston.has_value());
    if (!pair) continue;
    EXPECT_EQ(pair->piston, *r.piston);
    EXPECT_EQ(pair->rod, *r.rod);
  }
  // The motor's ends: 1 cm³ and 4000 cm³; beyond, none.
  EXPECT_TRUE(near(design::chooseMotor(0, 0, 0.0005f, 16, 0, 1, 0)->gm, 0.001));
  EXPECT_TRUE(near(design::chooseMotor(0, 0, 3.9f, 16, 0, 1, 0)->gm, 4));
  EXPECT_FALSE(design::chooseMotor(0, 0, 4.0001f, 16, 0, 1, 0));
}

// A proposed design's judging run keeps the verdicts alone: no check gets text,
// not the sentence added on the table's rows that fail nor the one on what the
// actuator takes, while a run that shows its checks tells both.
TEST(ActuatorChecks, VerdictsAloneTellNoFurtherSentence) {
  const struct {
    const char* answers;
    DesignOptions options;
    const char* added;  ///< a sentence added after a check's own, when text is made
  } cases[] = {
      {kRodFixture, {}, "give a rod that does not hold the pressure"},
      {kBucklingFixture, stroke(0.5), "give a rod that buckles"},
      {kCylinderExample, {}, "The chosen cylinder (the piston of"},
  };
  for (const auto& c : cases) {
    const Judged j = judgeRun(c.answers, c.options);
    bool told = false;
    for (const Check& check : design::judge(j.figures, c.options))
      told = told || check.en.find(c.added) != std::string::npos;
    EXPECT_TRUE(told) << c.answers << ": " << c.added;
    const design::VerdictsOnly verdictsOnly;
    for (const Check& check : design::judge(j.figures, c.options)) {
      EXPECT_EQ(check.ru, "") << c.answers << ": " << check.id;
      EXPECT_EQ(check.en, "") << c.answers << ": " << check.id;
      EXPECT_NE(check.sentence, "") << c.answers << ": " << check.id;
    }
  }
}

}  // namespace
}  // namespace hd::test
