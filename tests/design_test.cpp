// The design checks and the standard choices, judged on whole runs driven
// through the program's core. The expected figures are worked out by hand from
// the formulas (the reasoning beside each), or are the figures of the run
// itself where a check only holds a run's figure against a limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "case_name.h"
#include "design/checks.h"
#include "design/sentence_number.h"
#include "design/shortest_real.h"
#include "design/steel_tubes.h"
#include "design_run.h"
#include "expected_runs.h"

namespace hd::test {
namespace {

using design::Assessment;
using design::Check;
using design::Suggestion;
using design::Verdict;

using Judged = DesignRun;

double valueOf(const Suggestion& s, std::string_view name) {
  if (const auto v = suggestionValue(s, name)) return *v;
  ADD_FAILURE() << s.id << " has no value " << name;
  return 0;
}

/// Every check that warns, or is not made, for a failure message (one that
/// needs a figure the dialogue does not ask is no failure).
std::string notOk(const Judged& j) {
  std::string out;
  for (const Check& c : j.assessment.checks)
    if (c.verdict != Verdict::Ok && c.verdict != Verdict::NeedsInput)
      out += std::string(c.id) + " " + std::string(design::verdictName(c.verdict)) + ": " + c.en + "\n";
  return out;
}


const char* const kCommonIds[] = {
    "pressure.standard",   "pump.delivery",       "pump.units",         "pump.efficiency",    "line.suction.range",
    "line.pressure.range", "line.drain.range",    "line.suction.speed", "line.pressure.speed", "line.drain.speed",
    "fluid.density",       "fluid.viscosity",     "line.suction.regime", "line.pressure.regime", "line.drain.regime",
    "losses.total",        "line.suction.inlet",  "line.suction.wall",  "line.pressure.wall", "line.drain.wall",
};

std::vector<std::string> idsOf(const Judged& j) {
  std::vector<std::string> ids;
  for (const Check& c : j.assessment.checks) ids.emplace_back(c.id);
  return ids;
}

/// The drive's checks, made after the actuator's (design_drive_test.cpp).
const char* const kDriveIds[] = {"drive.motor.power", "drive.motor.speed", "drive.heat"};

std::vector<std::string> expectedIds(std::initializer_list<const char*> actuator) {
  std::vector<std::string> ids(std::begin(kCommonIds), std::end(kCommonIds));
  ids.insert(ids.end(), actuator.begin(), actuator.end());
  ids.insert(ids.end(), std::begin(kDriveIds), std::end(kDriveIds));
  return ids;
}

// Both examples are designs that work: every check holds, and the figures the
// checks hold against their limits are the ones worked out by hand.
TEST(DesignChecks, ExamplesPassEveryCheckWithTheirFigures) {
  struct Expect {
    const char* id;
    double value;
    std::optional<double> low, high;
  };
  struct Case {
    const char* name;
    const char* file;
    std::vector<std::string> ids;
    std::vector<std::string> warned;  ///< the checks that do not hold, in the order made
    std::vector<Expect> figures;
  };
  const Case cases[] = {
      {"cylinder", "cylinder.txt", expectedIds({"cylinder.force", "cylinder.speed", "cylinder.rod", "cylinder.buckling", "cylinder.barrel"}), {},
       {
           // The need is what the chosen pair, 100/40 (below), takes on its
           // annulus at V x KЗC: 0.11 x pi/4 x (100² - 40²) / 1000 = 0.725708
           // dm³/s; the delivery 0.032 x 25 x 0.92 = 0.736; the margin
           // 0.725708 x 1.25 = 0.907135 (pump_checks.py).
           {"pump.delivery", 0.736, 0.725707948, 0.907134950},
           {"pump.units", 0.736, std::nullopt, 69.4736862},
           // At 10 MPa (up to 16) the pressure line is recommended about 4 m/s,
           // 3.2 to 5.
           {"line.pressure.range", 4, 3.2, 5},
           // 4 x 0.736e-3 / (pi' x 0.016²) with pi' = 3.1416: 3.66055 m/s, at
           // least 3.2 and at most 4 x 1.05.
           {"line.pressure.speed", 3.660555, 3.2, 4.2},
           // RE2 = 3.66055 x 16 x 1000 / 40 = 1464.22, laminar (at most 2000;
           // the regime has no limits of its own).
           {"line.pressure.regime", 1464.222, std::nullopt, std::nullopt},
           // PHП + PCЛ = 156817.0 + 26322.9 Pa against 5 % of 10 MPa.
           {"losses.total", 183139.9, std::nullopt, 500000},
           // The only row whose pair gives F x KЗУ = 50 x 1.2 and V x KЗC =
           // 0.1 x 1.1 is FI = 0.4: 100/40, on the annulus 100² - 40² = 8400
           // mm², with the mechanical efficiency 0.95: 0.95 x pi/4 x 1e-9 x
           // ((10e6 - 156817.0) x 8400 - 26322.9 x 100²) = 61.4955 kN; speed
           // 0.736 x 4000 / (pi x 8400) = 0.111560 m/s.
           {"cylinder.force", 61.49553, 60.0000038, std::nullopt},
           {"cylinder.speed", 0.1115600, 0.110000007, std::nullopt},
       }},
      // The motor's pump falls short of the need with the motor's own
      // efficiencies, and of NM x KЗC with its leaks; its pressure and drain
      // lines run at RE2 = 3763.12 and RE3 = 2687.94, between 2320 and 4000,
      // intermittent, which the program's turbulent friction does not
      // understate: they pass.
      {"motor", "motor.txt", expectedIds({"motor.torque", "motor.speed"}), {"pump.delivery", "motor.speed"},
       {
           // The motor chosen, 250 cm³, takes at NM x KЗC = 12 rev/s over its
           // 0.95: 0.25 x 12 / 0.95 = 3.157895, short of 0.112 x 25 x 0.95 =
           // 2.66; the margin 3.157895 x 1.25 = 3.947369 (pump_checks.py).
           {"pump.delivery", 2.66, 3.15789485, 3.94736862},
           // At 16 MPa: 3.2 to 5 m/s.
           {"line.pressure.range", 4, 3.2, 5},
           // RE1 = 1.16146 x 54 x 1000 / 30 = 2090.62: laminar by the
           // program's friction, within the critical zone; the inlet holds
           // with the Blasius friction too.
           {"line.suction.regime", 2090.623, std::nullopt, std::nullopt},
           // RE3 = 2687.94: intermittent.
           {"line.drain.regime", 2687.944, std::nullopt, std::nullopt},
           // GГMCP = 0.2321 dm³: the next standard motor is 250 cm³. Torque,
           // with the mechanical efficiency 0.9, 0.9 x 0.25 x (16 - (125112.3 +
           // 19763.4) x 1e-6) / (2 pi) = 0.567770 kN·m against 0.5 x 1.1; shaft
           // speed, with the volumetric 0.95, 0.95 x 2.66 / 0.25 = 10.108 rev/s
           // against 10 x 1.2.
           {"motor.torque", 0.5677698, 0.55, std::nullopt},
           {"motor.speed", 10.108, 12, std::nullopt},
       }},
  };
  for (const Case& c : cases) {
    const Judged j = judge(example(c.file));
    EXPECT_EQ(j.status, 0) << c.name;
    EXPECT_EQ(idsOf(j), c.ids) << c.name;
    std::vector<std::string> warned;
    for (const Check& check : j.assessment.checks)
      if (check.verdict == Verdict::Warn) warned.emplace_back(check.id);
    EXPECT_EQ(warned, c.warned) << c.name << "\n" << notOk(j);
    for (const Expect& e : c.figures) {
      const Check* check = j.check(e.id);
      ASSERT_NE(check, nullptr) << c.name << " " << e.id;
      EXPECT_TRUE(near(check->value, e.value)) << c.name << " " << e.id << ": " << check->value;
      ASSERT_EQ(check->low.has_value(), e.low.has_value()) << c.name << " " << e.id;
      ASSERT_EQ(check->high.has_value(), e.high.has_value()) << c.name << " " << e.id;
      if (e.low) {
        EXPECT_TRUE(near(*check->low, *e.low)) << c.name << " " << e.id << ": " << *check->low;
      }
      if (e.high) {
        EXPECT_TRUE(near(*check->high, *e.high)) << c.name << " " << e.id << ": " << *check->high;
      }
      EXPECT_FALSE(check->ru.empty() || check->en.empty()) << c.name << " " << e.id;
    }
  }
}

// Designs that do not work, or answers with a slip of units: each gives its
// warning with the numbers in both languages.
struct WarningCase {
  const char* name;
  Answers answers;
  const char* id;
  double value;
  std::optional<double> low, high;
  std::vector<std::string> ru, en;  ///< what the sentences must say
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class DesignWarning : public testing::TestWithParam<WarningCase> {};

TEST_P(DesignWarning, SaysWhatIsWrongWithTheNumbers) {
  const WarningCase& c = GetParam();
  const Judged j = judge(c.answers);
  const Check* check = j.check(c.id);
  ASSERT_NE(check, nullptr) << c.id;
  EXPECT_EQ(check->verdict, Verdict::Warn) << check->en;
  EXPECT_TRUE(near(check->value, c.value)) << check->value;
  ASSERT_EQ(check->low.has_value(), c.low.has_value());
  ASSERT_EQ(check->high.has_value(), c.high.has_value());
  if (c.low) {
    EXPECT_TRUE(near(*check->low, *c.low)) << *check->low;
  }
  if (c.high) {
    EXPECT_TRUE(near(*check->high, *c.high)) << *check->high;
  }
  for (const std::string& s : c.ru) EXPECT_NE(check->ru.find(s), std::string::npos) << s << " not in: " << check->ru;
  for (const std::string& s : c.en) EXPECT_NE(check->en.find(s), std::string::npos) << s << " not in: " << check->en;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DesignWarning,
    testing::Values(
        // 0.01 dm³ at 25 rev/s and 0.92 deliver 0.23 dm³/s; the pair the
        // run chooses, 80/40, takes 0.11 x pi/4 x (80² - 40²) / 1000 =
        // 0.414690, its margin 0.518363 (pump_checks.py).
        WarningCase{"UndersizedPump", changed("cylinder.txt", {{kPump, "0.01 25 0.92"}}), "pump.delivery", 0.23,
                    0.414690256, 0.518362820, {"0,23 дм³/с", "0,415 дм³/с"},
                    {"0.23 dm³/s", "0.415 dm³/s", "cannot reach its speed"}},
        // The same pump cannot move a standard cylinder at 0.1 m/s: its rows
        // (worked out as tests/figures/figures.py works them: PHП 36050.57,
        // PCЛ 6051.35 Pa) have every DП2 below its DП1, and the pair that comes
        // nearest is FI = 0.2's, DПCP 68.42: bore 70, rod 14, its annulus of
        // 70² - 14² = 4704 mm² moved at 0.23 x 4000 / (pi x 4704) = 0.0622545
        // m/s (36.79 kN: 0.736 of the force, more than 0.623 of the speed).
        // No row's pair gives the speed; of those whose rod holds (70/14 at
        // FI 0.2 carries 240 MPa), 80/40 comes nearest: 0.23 x 4000 / (pi x
        // 4800) = 0.0610 m/s against 0.1 x 1.1.
        WarningCase{"UndersizedPumpCylinder", changed("cylinder.txt", {{kPump, "0.01 25 0.92"}}), "cylinder.speed",
                    0.0610094, 0.110000007, std::nullopt, {"0,061 м/с", "80 мм"}, {"0.061 m/s", "0.11 m/s"}},
        // 32 typed for 0.032 dm³: 32 x 25 x 0.92 = 736 dm³/s, over 100 x
        // 0.694737, 1059.4 times.
        WarningCase{"CubicCentimetresForDecimetres", changed("cylinder.txt", {{kPump, "32 25 0.92"}}), "pump.units",
                    736, std::nullopt, 69.4736862, {"736 дм³/с", "0,032 дм³", "в 1059 раз больше"},
                    {"736 dm³/s", "32 cm³ is 0.032 dm³"}},
        // 111.6 x 25 x 0.95 = 2650.5 dm³/s, 874.36 times the 3.031368
        // needed: "в 874 раза", the count's last digit asking the other form.
        WarningCase{"CubicCentimetresForDecimetresRaza", changed("motor.txt", {{kPump, "111.6 25 0.95"}}),
                    "pump.units", 2650.5, std::nullopt, 303.136841, {"в 874 раза больше"}, {"874 times"}},
        // The same slip in the motor example: 112 x 25 x 0.95 = 2660 dm³/s.
        WarningCase{"CubicCentimetresForDecimetresMotor", changed("motor.txt", {{kPump, "112 25 0.95"}}),
                    "pump.units", 2660, std::nullopt, 303.136841, {"2660 дм³/с"}, {"2660 dm³/s", "112 cm³ is 0.112 dm³"}},
        // Twice the displacement: 0.064 x 25 x 0.92 = 1.472 dm³/s; the run
        // then chooses 160/125, which takes 0.11 x pi/4 x (160² - 125²) /
        // 1000 = 0.861778: over its margin 1.077223.
        WarningCase{"OversizedPump", changed("cylinder.txt", {{kPump, "0.064 25 0.92"}}), "pump.delivery", 1.472,
                    0.861778200, 1.07722270, {"1,47 дм³/с"}, {"1.47 dm³/s", "relief valve"}},
        WarningCase{"EfficiencyInPerCent", changed("cylinder.txt", {{kPump, "0.032 25 92"}}), "pump.efficiency", 92,
                    0.5, 1, {"92"}, {"92", "0.95, not 95"}},
        // Viscosity in m²/s and density in g/cm³.
        WarningCase{"ViscosityInSquareMetres", changed("motor.txt", {{kFluid, "880 0.00003"}}), "fluid.viscosity",
                    0.00003, 1, 2000, {"0,00003 сСт"}, {"0.00003 cSt", "slip of units"}},
        WarningCase{"DensityInGramsPerCubicCentimetre", changed("motor.txt", {{kFluid, "0.88 30"}}), "fluid.density",
                    0.88, 700, 1300, {"0,88 кг/м³"}, {"0.88 kg/m³"}},
        // 14 mm where 15.3 are worked out for 4 m/s: (0.736 x 0.004) / ((0.014
        // x 0.014) x 3.1416) = 4.781134 m/s, each step in binary32 as
        // tests/figures/figures.py works it.
        WarningCase{"TubeNarrowerThanWorkedOut", changed("cylinder.txt", {{kTubes, "28 14 22"}}), "line.pressure.speed",
                    4.781134, 3.2, 4.2, {"4,78 м/с", "14 мм"}, {"4.78 m/s", "14 mm", "15.3 mm"}},
        // 7 m/s in the pressure line at 10 MPa, where 3.2 to 5 are recommended.
        WarningCase{"PressureLineTooFast", changed("cylinder.txt", {{kSpeeds, "1.2 7 2"}}), "line.pressure.range", 7,
                    3.2, 5, {"7 м/с", "3,2–5 м/с"}, {"7 m/s", "3.2 to 5 m/s"}},
        WarningCase{"SuctionLineTooFast", changed("cylinder.txt", {{kSpeeds, "2 4 2"}}), "line.suction.range", 2, 0.5,
                    1.5, {"2 м/с", "кавит"}, {"2 m/s", "cavitate"}},
        // A pressure line of 50 m instead of 5: PLHП = 96518.5 x 10 = 965185 Pa,
        // with PMHП 60298.5 and PCЛ 26322.9 a total of 1051806 Pa, over 5 % of
        // 10 MPa.
        WarningCase{"LossesTooHigh", changed("cylinder.txt", {{kLengths, "1 50 3"}}), "losses.total", 1051806,
                    std::nullopt, 500000, {"10,5 %"}, {"10.5 %", "wider tubes"}},
        WarningCase{"PressureNotStandard", changed("cylinder.txt", {{kPressure, "11"}}), "pressure.standard", 11,
                    std::nullopt, std::nullopt, {"12,5 МПа"}, {"12.5 MPa"}},
        // A pump of 0.05 dm³ gives the motor 1.1875 dm³/s: GГM2 0.11875 lies
        // below GГM1 0.198, so the next standard above GГMCP 0.1584, 160 cm³,
        // turns at 1.1875 / 0.16 = 7.421875 rev/s.
        // 160 cm³ from 1.1875 dm³/s with the volumetric efficiency 0.95: 7.05
        // rev/s against 10 x 1.2.
        WarningCase{"MotorTooSlow", changed("motor.txt", {{kPump, "0.05 25 0.95"}}), "motor.speed", 7.05078125, 12,
                    std::nullopt, {"160 см³", "7,05 об/с"}, {"160 cm³", "7.05 rev/s"}}),
    ByName{});

// A run that ends early gets the checks its figures allow; the rest are marked
// as not reached, and nothing is suggested without the figures it needs.
TEST(DesignChecks, FaultedRunsGetWhatTheirFiguresAllow) {
  struct Case {
    const char* name;
    std::string answers;
    std::vector<std::string> ids;
    std::vector<std::string> reached;  ///< checks with a verdict; every other is not reached
    std::vector<std::string> suggested;
  };
  const Case cases[] = {
      // P = 0: the pump table divides by zero before its first row; the
      // pressure is known (and not a standard one), nothing after it.
      {"ZeroPressure", "0\n1\n50 0.1\n1.2 1.1\n", expectedIds({"cylinder.force", "cylinder.speed", "cylinder.rod", "cylinder.buckling", "cylinder.barrel"}),
       {"pressure.standard"}, {}},
      // Not a number at the pump question: the pump power and the pressure are
      // known, so the need is, but there is no delivery to hold against it.
      {"PumpAnswerNotANumber", "16\n2\n0.5 10\n1.1 1.2\n0.1 x 0.95\n", expectedIds({"motor.torque", "motor.speed"}),
       {"pressure.standard"}, {}},
      // Not a number for the pressure: nothing is known, not even the actuator.
      {"NoPressure", "x\n", expectedIds({"cylinder.force", "cylinder.speed", "cylinder.rod", "cylinder.buckling", "cylinder.barrel",
                                "motor.torque", "motor.speed"}), {}, {}},
      // A zero tube diameter ends the run after the speeds and the needed
      // diameters: the pump and the chosen speeds are judged, the tubes can be
      // suggested, the actual speeds and all after them are not reached.
      {"ZeroTube", textOf(changed("motor.txt", {{kTubes, "54 0 42"}})),
       expectedIds({"motor.torque", "motor.speed"}),
       {"pressure.standard", "pump.delivery", "pump.units", "pump.efficiency", "line.suction.range",
        "line.pressure.range", "line.drain.range", "drive.motor.power", "drive.motor.speed"},
       {"pump.1000", "pump.1500", "pump.3000", "tube.suction", "tube.pressure", "tube.drain"}},
      // A zero viscosity ends the run after the fluid's echo: the fluid is
      // judged (and found implausible), and the suction and pressure tubes'
      // walls (the density gives the shock); the regimes, the losses and the
      // drain's wall (its pressure is its losses) are not.
      {"ZeroViscosity", textOf(changed("cylinder.txt", {{kFluid, "900 0"}})),
       expectedIds({"cylinder.force", "cylinder.speed", "cylinder.rod", "cylinder.buckling", "cylinder.barrel"}),
       {"pressure.standard", "pump.delivery", "pump.units", "pump.efficiency", "line.suction.range",
        "line.pressure.range", "line.drain.range", "line.suction.speed", "line.pressure.speed", "line.drain.speed",
        "fluid.density", "fluid.viscosity", "line.suction.wall", "line.pressure.wall", "drive.motor.power",
        "drive.motor.speed"},
       {"pump.1000", "pump.1500", "pump.3000", "tube.suction", "tube.pressure", "tube.drain"}},
  };
  for (const Case& c : cases) {
    const Judged j = judge(c.answers);
    EXPECT_NE(j.status, 0) << c.name;
    EXPECT_EQ(idsOf(j), c.ids) << c.name;
    for (const Check& check : j.assessment.checks) {
      const bool reached = std::find(c.reached.begin(), c.reached.end(), check.id) != c.reached.end();
      EXPECT_EQ(check.verdict == Verdict::NotReached, !reached) << c.name << " " << check.id;
      if (!reached) {
        EXPECT_EQ(check.value, 0) << c.name << " " << check.id;
      }
    }
    std::vector<std::string> suggested;
    for (const Suggestion& s : j.assessment.suggestions) suggested.emplace_back(s.id);
    EXPECT_EQ(suggested, c.suggested) << c.name;
  }
  // Nothing at all: every check, not reached; no exception.
  const Assessment none = design::assess(hd::RunFigures{});
  EXPECT_EQ(none.checks.size(), std::size(kCommonIds) + 7 + std::size(kDriveIds));
  for (const Check& check : none.checks) EXPECT_EQ(check.verdict, Verdict::NotReached) << check.id;
  EXPECT_TRUE(none.suggestions.empty());
}

// The answers file of the suggested design passes every check at its first
// re-run: the pump, the speeds, the tubes and the actuator are one design.
// (tests/design_suggestion_test.cpp holds the designs across the pressures.)
TEST(DesignSuggestions, ADesignBuiltFromThemPassesEveryCheckAtOnce) {
  struct Case {
    const char* name;
    Answers start;
  };
  const Case cases[] = {
      {"CylinderExample", example("cylinder.txt")},
      // The motor example has no standard design at its 30 cSt (its drain
      // line is intermittent in every tube of its band: tests/figures/
      // no_design.py); it is judged on an oil of 68 cSt.
      {"MotorExampleVG68", changed("motor.txt", {{kFluid, "880 68"}})},
      // The examples with the undersized pump, tubes too narrow and speeds
      // outside the recommended bands.
      {"CylinderFromAPoorStart", changed("cylinder.txt", {{kPump, "0.01 25 0.92"}, {kSpeeds, "3 7 1"}, {kTubes, "10 10 10"}})},
      {"MotorFromAPoorStart",
       changed("motor.txt", {{kPump, "0.05 25 0.95"}, {kSpeeds, "1 3 3"}, {kTubes, "20 20 20"}, {kFluid, "880 68"}})},
      // Designs of their own: a pushing cylinder at 16 MPa, a motor at 25 MPa
      // with a thin oil, a small cylinder at 6.3 MPa.
      // (At 25 cSt the pushing cylinder's drain, 2.025 dm³/s, has no tube
      // whose speed lies in 1.4 to 2.25 m/s with Re outside 2320 to 4000:
      // 2403 at 1.4 m/s, 3048 at 2.25; it is judged at 46 cSt. The small
      // cylinder's 3 m pressure line loses at least 450 kPa, over 5 % of 6.3
      // MPa, in any pair of standard tubes within the speed bands
      // (tests/figures/line_checks.py, least_losses); it is judged at 1.5 m.)
      {"PushingCylinder", linesOf("16\n1\n120 0.2\n1.1 1.1\n0.01 25 0.9\n1 4 2\n20 10 20\n870 46\n2 8 4\n8 5\n4\n")},
      {"MotorAt25MPa", linesOf("25\n2\n0.8 8\n1.1 1.1\n0.05 25 0.92\n1 4 2\n30 20 30\n870 15\n2 6 5\n10 6\n")},
      {"SmallCylinder", linesOf("6.3\n1\n5 0.05\n1.2 1.2\n0.005 25 0.85\n1 3 2\n10 6 8\n890 35\n1 1.5 1\n5 4\n3\n")},
  };
  for (const Case& c : cases) {
    const Judged first = judge(c.start);
    const std::string& answers = first.assessment.suggestedAnswers;
    ASSERT_FALSE(answers.empty()) << c.name << ": " << first.assessment.noDesignEn;
    EXPECT_TRUE(first.assessment.noDesignRu.empty() && first.assessment.noDesignEn.empty()) << c.name;
    const Judged again = judge(answers);
    EXPECT_EQ(again.status, 0) << c.name << "\n" << answers;
    EXPECT_EQ(notOk(again), "") << c.name << "\n" << answers;
  }
}

// The pump suggestions: at each driving speed the smallest displacement of the
// R20 row whose delivery at the entered efficiency meets what the design's own
// actuator takes (its run's pump.delivery).
TEST(DesignSuggestions, PumpsAtTheDrivingSpeeds) {
  // The cylinder example's design takes the 125/80 pair (FI 0.6): its annulus
  // pi/4 x (125^2 - 80^2) = 7245.3 mm^2 at V x KZC = 0.11 m/s takes 0.79698
  // dm^3/s; at 0.92 that is 0.86628 dm^3/s of displacement flow. At 1000
  // rev/min 0.05198 dm^3 (50 gives 0.76667, 56 gives 0.85867); at 3000,
  // 0.017326 (16 gives 0.736, 18 gives 0.828). At 1500 the design's own,
  // 35.5 (0.8165).
  // The motor example on 68 cSt takes its 250 cm^3 motor at NM x KZC = 12
  // rev/s over 0.95: 3.15789 dm^3/s, at 0.95 3.32410 dm^3/s. At 1000,
  // 0.19945 (180 gives 2.85, 200 gives 3.16667); at 1500, 0.13296 (125 gives
  // 2.96875, 140 gives 3.325); at 3000, 0.06648 (63 gives 2.9925, 71 gives
  // 3.3725).
  struct Case {
    const char* file;
    double gh1000, gh1500, gh3000;
    double q1000, q1500, q3000;
  };
  for (const Case& c : {Case{"cylinder.txt", 0.056, 0.0355, 0.018, 0.85866666, 0.8165, 0.828},
                        Case{"motor.txt", 0.2, 0.14, 0.071, 3.1666667, 3.325, 3.3725}}) {
    const Judged j = judge(std::string(c.file) == "motor.txt" ? changed(c.file, {{kFluid, "880 68"}}) : example(c.file));
    const struct {
      const char* id;
      double gh, nhd, qhd;
    } want[] = {{"pump.1000", c.gh1000, 1000.0 / 60, c.q1000}, {"pump.1500", c.gh1500, 25, c.q1500},
                {"pump.3000", c.gh3000, 50, c.q3000}};
    for (const auto& w : want) {
      const Suggestion* s = j.suggestion(w.id);
      ASSERT_NE(s, nullptr) << c.file << " " << w.id;
      EXPECT_TRUE(near(valueOf(*s, "gh"), w.gh)) << c.file << " " << w.id << ": " << valueOf(*s, "gh");
      EXPECT_TRUE(near(valueOf(*s, "nhd"), w.nhd)) << c.file << " " << w.id;
      EXPECT_TRUE(near(valueOf(*s, "qhd"), w.qhd)) << c.file << " " << w.id << ": " << valueOf(*s, "qhd");
    }
  }
}

// The motor: the next standard volume above GГMCP, unless it turns too slowly
// and a standard volume lies between GГM1 and GГM2.
TEST(DesignSuggestions, MotorVolume) {
  struct Case {
    const char* name;
    Answers answers;
    const char* volume;
    double mstd, nstd;
    Verdict speed;
  };
  const Case cases[] = {
      // The example: GГMCP 0.2321 dm³, 224 cm³ gives 0.9 x 0.224 x (16 -
      // 0.1448757) / (2 pi) = 0.5087 kN·m, short of 0.5 x 1.1; no motor
      // between GГM1 and GГM2 gives both, so the next above GГMCP, 250 cm³,
      // 0.9 x 0.25 x 15.8551243 / (2 pi) = 0.567770 kN·m, turning at 0.95 x
      // 2.66 / 0.25 = 10.108 rev/s, short of 10 x 1.2.
      {"Example", example("motor.txt"), "250 cm³", 0.5677698, 10.108, Verdict::Warn},
      // A pump of 0.14 dm³ (3.325 dm³/s): GГMCP 0.2658 dm³, the next
      // standard, 280 cm³, would turn at 0.95 x 3.325 / 0.28 = 11.28 rev/s,
      // too slow; between GГM1 and GГM2 250 cm³ gives both: 12.635 rev/s and
      // 0.565025 kN·m.
      {"BetweenTheTwoVolumes", changed("motor.txt", {{kPump, "0.14 25 0.95"}}), "250 cm³", 0.5650250, 12.635,
       Verdict::Ok},
  };
  for (const Case& c : cases) {
    const Judged j = judge(c.answers);
    const Check* torque = j.check("motor.torque");
    const Check* speed = j.check("motor.speed");
    ASSERT_TRUE(torque && speed) << c.name;
    EXPECT_TRUE(near(torque->value, c.mstd)) << c.name << ": " << torque->value;
    EXPECT_TRUE(near(speed->value, c.nstd)) << c.name << ": " << speed->value;
    EXPECT_NE(torque->en.find(c.volume), std::string::npos) << c.name << ": " << torque->en;
    EXPECT_EQ(torque->verdict, Verdict::Ok) << c.name;
    EXPECT_EQ(speed->verdict, c.speed) << c.name;
  }
}

// Numbers in the sentences: about three figures, no trailing zeros, a point in
// English and a comma in Russian, whatever the locale.
TEST(DesignSentences, NumbersInTheSentences) {
  const struct {
    double value;
    const char* en;
    const char* ru;
  } cases[] = {
      {0.23f, "0.23", "0,23"},   {0.66f, "0.66", "0,66"},     {736, "736", "736"},   {1115.15, "1115", "1115"},
      {0.0976, "0.0976", "0,0976"}, {2.59182, "2.59", "2,59"}, {0, "0", "0"},       {-4.5, "-4.5", "-4,5"},
      {0.00003f, "0.00003", "0,00003"}, {25, "25", "25"},     {0.0004, "0.0004", "0,0004"},
      {0.9996, "1", "1"},           {999.6, "1000", "1000"},   {1e-12, "0", "0"},     {183139.9, "183140", "183140"},
      {7.36e18, "7360000000000000000", "7360000000000000000"}, {-0.004, "-0.004", "-0,004"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(design::numberEn(c.value), c.en) << c.value;
    EXPECT_EQ(design::numberRu(c.value), c.ru) << c.value;
  }
}

}  // namespace
}  // namespace hd::test
