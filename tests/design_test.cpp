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
#include "expected_runs.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

using design::Assessment;
using design::Check;
using design::Suggestion;
using design::Verdict;

/// The answer lines of a run, one question a line, in the order asked.
using Answers = std::vector<std::string>;
enum Question { kPressure, kType, kLoad, kSafety, kPump, kSpeeds, kTubes, kFluid, kLengths, kLocal, kMode };

Answers linesOf(const std::string& text) {
  Answers lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string textOf(const Answers& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

Answers example(const char* name) {
  return linesOf(readFile(std::string(HYDRODRIVE_SOURCE_DIR) + "/examples/" + name));
}

/// An example's answers with some lines replaced.
Answers changed(const char* name, std::initializer_list<std::pair<Question, std::string>> lines) {
  Answers a = example(name);
  for (const auto& [q, text] : lines) a.at(q) = text;
  return a;
}

struct Judged {
  int status = -1;
  hd::RunFigures figures;
  Assessment assessment;

  const Check* check(std::string_view id) const {
    for (const Check& c : assessment.checks)
      if (c.id == id) return &c;
    return nullptr;
  }
  const Suggestion* suggestion(std::string_view id) const {
    for (const Suggestion& s : assessment.suggestions)
      if (s.id == id) return &s;
    return nullptr;
  }
};

/// A whole run on typed answers, its figures gathered as it goes, then judged.
Judged judge(const std::string& answers) {
  Judged j;
  MemoryFileSystem files;
  StringSource keyboard(answers);
  StringSink screen, errors;
  ProgramIo io{keyboard, screen, errors, files, {"r.txt"}};
  io.statements = &j.figures;
  j.status = runProgram(io);
  j.assessment = design::assess(j.figures);
  return j;
}
Judged judge(const Answers& answers) { return judge(textOf(answers)); }

double valueOf(const Suggestion& s, std::string_view name) {
  for (const Figure& f : s.values)
    if (f.name == name) return f.value;
  ADD_FAILURE() << s.id << " has no value " << name;
  return 0;
}

/// Every check that is not Ok, for a failure message.
std::string notOk(const Judged& j) {
  std::string out;
  for (const Check& c : j.assessment.checks)
    if (c.verdict != Verdict::Ok)
      out += std::string(c.id) + " " + std::string(design::verdictName(c.verdict)) + ": " + c.en + "\n";
  return out;
}

/// Equal to a figure worked out by hand to seven figures or so.
bool near(double got, double want) { return std::fabs(got - want) <= 1e-6 * std::max(1.0, std::fabs(want)); }

const char* const kCommonIds[] = {
    "pressure.standard",   "pump.delivery",       "pump.units",         "pump.efficiency",    "line.suction.range",
    "line.pressure.range", "line.drain.range",    "line.suction.speed", "line.pressure.speed", "line.drain.speed",
    "fluid.density",       "fluid.viscosity",     "line.suction.regime", "line.pressure.regime", "line.drain.regime",
    "losses.total",
};

std::vector<std::string> idsOf(const Judged& j) {
  std::vector<std::string> ids;
  for (const Check& c : j.assessment.checks) ids.emplace_back(c.id);
  return ids;
}

std::vector<std::string> expectedIds(std::initializer_list<const char*> actuator) {
  std::vector<std::string> ids(std::begin(kCommonIds), std::end(kCommonIds));
  ids.insert(ids.end(), actuator.begin(), actuator.end());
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
    std::vector<Expect> figures;
  };
  const Case cases[] = {
      {"cylinder", "cylinder.txt", expectedIds({"cylinder.force", "cylinder.speed"}),
       {
           // The need is NH / P = (50 x 0.1 x 1.2 x 1.1) / 10 = 0.66 dm³/s; the
           // delivery 0.032 x 25 x 0.92 = 0.736; the margin 0.66 x 1.25 = 0.825.
           {"pump.delivery", 0.736, 0.66, 0.825},
           {"pump.units", 0.736, std::nullopt, 66},
           // At 10 MPa the pressure line is recommended 3.5 to 4.5 m/s.
           {"line.pressure.range", 4, 3.5, 4.5},
           // 4 x 0.736e-3 / (pi' x 0.016²) with pi' = 3.1416: 3.66055 m/s, at
           // most 4 x 1.05.
           {"line.pressure.speed", 3.660555, std::nullopt, 4.2},
           // RE2 = 3.66055 x 16 x 1000 / 40 = 1464.22, laminar, below the band.
           {"line.pressure.regime", 1464.222, std::nullopt, 2203.9998},
           // PHП + PCЛ = 156817.0 + 26322.9 Pa against 5 % of 10 MPa.
           {"losses.total", 183139.9, std::nullopt, 500000},
           // The first row whose pair meets the load is FI = 0.2: DПCP 90.50
           // gives the bore 100, above DП2 98.8, too slow; the standard bore
           // between DП1 82.19 and DП2, 90, with the rod 0.2 x 90 = 18. Pulling,
           // on the annulus 90² - 18² = 7776 mm²: force pi/4 x 1e-9 x ((10e6 -
           // 156817.0) x 7776 - 26322.9 x 90²) = 59.9474 kN; speed 0.736 x 4000
           // / (pi x 7776) = 0.120512 m/s.
           {"cylinder.force", 59.94738, 50, std::nullopt},
           {"cylinder.speed", 0.1205124, 0.1, std::nullopt},
       }},
      {"motor", "motor.txt", expectedIds({"motor.torque", "motor.speed"}),
       {
           // NH / P = 41.469 / 16 = 2.59182; 0.112 x 25 x 0.95 = 2.66.
           {"pump.delivery", 2.66, 2.591820, 3.239775},
           // At 16 MPa: 3.5 to 5 m/s.
           {"line.pressure.range", 4, 3.5, 5},
           // RE1 = 1.16146 x 54 x 1000 / 30 = 2090.62: laminar, just below the band.
           {"line.suction.regime", 2090.623, std::nullopt, 2203.9998},
           // RE3 = 2687.94: turbulent, above the band.
           {"line.drain.regime", 2687.944, 2436.0002, std::nullopt},
           // GГMCP = 0.2321 dm³: the next standard motor is 250 cm³. Torque 0.25
           // x (16 - (125112.3 + 19763.4) x 1e-6) / (2 pi) = 0.630855 kN·m; shaft
           // speed 2.66 / 0.25 = 10.64 rev/s.
           {"motor.torque", 0.6308553, 0.5, std::nullopt},
           {"motor.speed", 10.64, 10, std::nullopt},
       }},
  };
  for (const Case& c : cases) {
    const Judged j = judge(example(c.file));
    EXPECT_EQ(j.status, 0) << c.name;
    EXPECT_EQ(idsOf(j), c.ids) << c.name;
    EXPECT_EQ(notOk(j), "") << c.name;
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
        // 0.01 dm³ at 25 rev/s and 0.92 deliver 0.23 dm³/s; the need is 0.66.
        WarningCase{"UndersizedPump", changed("cylinder.txt", {{kPump, "0.01 25 0.92"}}), "pump.delivery", 0.23, 0.66,
                    0.825, {"0,23 дм³/с", "0,66 дм³/с"}, {"0.23 dm³/s", "0.66 dm³/s", "cannot reach its speed"}},
        // The same pump cannot move a standard cylinder at 0.1 m/s: its rows
        // (worked out as tests/figures/figures.py works them: PHП 36050.57,
        // PCЛ 6051.35 Pa) have every DП2 below its DП1, and the pair that comes
        // nearest is FI = 0.2's, DПCP 68.42: bore 70, rod 14, its annulus of
        // 70² - 14² = 4704 mm² moved at 0.23 x 4000 / (pi x 4704) = 0.0622545
        // m/s (36.79 kN: 0.736 of the force, more than 0.623 of the speed).
        WarningCase{"UndersizedPumpCylinder", changed("cylinder.txt", {{kPump, "0.01 25 0.92"}}), "cylinder.speed",
                    0.06225449, 0.1, std::nullopt, {"0,0623 м/с", "70 мм"}, {"0.0623 m/s", "0.1 m/s"}},
        // 32 typed for 0.032 dm³: 32 x 25 x 0.92 = 736 dm³/s, over 100 x 0.66.
        WarningCase{"CubicCentimetresForDecimetres", changed("cylinder.txt", {{kPump, "32 25 0.92"}}), "pump.units",
                    736, std::nullopt, 66, {"736 дм³/с", "0,032 дм³", "в 1115 раз больше"},
                    {"736 dm³/s", "32 cm³ is 0.032 dm³"}},
        // 111.6 x 25 x 0.95 = 2650.5 dm³/s, 1022.6 times the 2.59182 needed:
        // "в 1023 раза", the count's last digit asking the other form.
        WarningCase{"CubicCentimetresForDecimetresRaza", changed("motor.txt", {{kPump, "111.6 25 0.95"}}),
                    "pump.units", 2650.5, std::nullopt, 259.182, {"в 1023 раза больше"}, {"1023 times"}},
        // The same slip in the motor example: 112 x 25 x 0.95 = 2660 dm³/s.
        WarningCase{"CubicCentimetresForDecimetresMotor", changed("motor.txt", {{kPump, "112 25 0.95"}}),
                    "pump.units", 2660, std::nullopt, 259.182, {"2660 дм³/с"}, {"2660 dm³/s", "112 cm³ is 0.112 dm³"}},
        // Twice the displacement: 0.064 x 25 x 0.92 = 1.472 dm³/s, over 0.825.
        WarningCase{"OversizedPump", changed("cylinder.txt", {{kPump, "0.064 25 0.92"}}), "pump.delivery", 1.472,
                    0.66, 0.825, {"1,47 дм³/с"}, {"1.47 dm³/s", "relief valve"}},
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
                    4.781134, std::nullopt, 4.2, {"4,78 м/с", "14 мм"}, {"4.78 m/s", "14 mm", "15.3 mm"}},
        // 7 m/s in the pressure line at 10 MPa, where 3.5 to 4.5 are recommended.
        WarningCase{"PressureLineTooFast", changed("cylinder.txt", {{kSpeeds, "1.2 7 2"}}), "line.pressure.range", 7,
                    3.5, 4.5, {"7 м/с", "3,5–4,5 м/с"}, {"7 m/s", "3.5 to 4.5 m/s"}},
        WarningCase{"SuctionLineTooFast", changed("cylinder.txt", {{kSpeeds, "2 4 2"}}), "line.suction.range", 2, 0.5,
                    1.5, {"2 м/с", "кавит"}, {"2 m/s", "cavitate"}},
        // A viscosity of 27 cSt instead of 30 raises RE1 to 2090.623 x 30 / 27
        // = 2322.91: just past the switch at 2320, inside 2204 to 2436.
        WarningCase{"TransitionReynoldsTurbulentSide", changed("motor.txt", {{kFluid, "880 27"}}),
                    "line.suction.regime", 2322.915, 2436.0002, std::nullopt, {"2323", "2204–2436"}, {"2323", "2204 to 2436"}},
        // 28 cSt: RE1 = 2090.623 x 30 / 28 = 2239.95, laminar but in the band.
        WarningCase{"TransitionReynoldsLaminarSide", changed("motor.txt", {{kFluid, "880 28"}}), "line.suction.regime",
                    2239.953, std::nullopt, 2203.9998, {"2240"}, {"2240"}},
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
        WarningCase{"MotorTooSlow", changed("motor.txt", {{kPump, "0.05 25 0.95"}}), "motor.speed", 7.421875, 10,
                    std::nullopt, {"160 см³", "7,42 об/с"}, {"160 cm³", "7.42 rev/s"}}),
    ByName{});

// The regime's limit is the passing side of the band the line is on, to the
// binary32 value next to the band: a laminar line passes up to 2203.9998, a
// turbulent one from 2436.0002, and the band's own ends warn.
TEST(DesignChecks, RegimeLimitIsTheSideOfTheBand) {
  const Judged laminar = judge(changed("motor.txt", {{kFluid, "880 28"}}));
  const Judged turbulent = judge(changed("motor.txt", {{kFluid, "880 27"}}));
  const Check* l = laminar.check("line.suction.regime");
  const Check* t = turbulent.check("line.suction.regime");
  ASSERT_TRUE(l && t);
  EXPECT_EQ(l->high, static_cast<double>(std::nextafter(2204.0f, 0.0f)));
  EXPECT_FALSE(l->low.has_value());
  EXPECT_EQ(t->low, static_cast<double>(std::nextafter(2436.0f, 3000.0f)));
  EXPECT_FALSE(t->high.has_value());
}

// The pressure line's recommended speed rises with the nominal pressure: each
// band holds up to its pressure as the program reads it (6.3 MPa is 6.3000002
// in binary32, still the band of 6.3), both ends of a band pass.
TEST(DesignChecks, PressureLineSpeedBandFollowsThePressure) {
  const struct {
    const char* p;
    const char* speed;
    Verdict verdict;
    double low, high;
  } cases[] = {
      {"2.5", "2.5", Verdict::Ok, 2.5, 3},    {"2.5", "3.1", Verdict::Warn, 2.5, 3},
      {"6.3", "3", Verdict::Ok, 3, 4},        {"6.3", "4.2", Verdict::Warn, 3, 4},
      {"10", "4.5", Verdict::Ok, 3.5, 4.5},   {"16", "5", Verdict::Ok, 3.5, 5},
      {"16", "5.2", Verdict::Warn, 3.5, 5},   {"25", "4", Verdict::Ok, 4, 5.5},
      {"32", "4.4", Verdict::Warn, 4.5, 6},   {"32", "6", Verdict::Ok, 4.5, 6},
  };
  for (const auto& c : cases) {
    const Judged j = judge(changed("cylinder.txt", {{kPressure, c.p}, {kSpeeds, std::string("1.2 ") + c.speed + " 2"}}));
    const Check* check = j.check("line.pressure.range");
    ASSERT_NE(check, nullptr) << c.p << " " << c.speed;
    EXPECT_EQ(check->verdict, c.verdict) << c.p << " " << c.speed << ": " << check->en;
    EXPECT_TRUE(check->low && near(*check->low, c.low)) << c.p << " " << c.speed;
    EXPECT_TRUE(check->high && near(*check->high, c.high)) << c.p << " " << c.speed;
  }
}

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
      {"ZeroPressure", "0\n1\n50 0.1\n1.2 1.1\n", expectedIds({"cylinder.force", "cylinder.speed"}),
       {"pressure.standard"}, {}},
      // Not a number at the pump question: the pump power and the pressure are
      // known, so the need is, but there is no delivery to hold against it.
      {"PumpAnswerNotANumber", "16\n2\n0.5 10\n1.1 1.2\n0.1 x 0.95\n", expectedIds({"motor.torque", "motor.speed"}),
       {"pressure.standard"}, {}},
      // Not a number for the pressure: nothing is known, not even the actuator.
      {"NoPressure", "x\n", expectedIds({"cylinder.force", "cylinder.speed", "motor.torque", "motor.speed"}), {}, {}},
      // A zero tube diameter ends the run after the speeds and the needed
      // diameters: the pump and the chosen speeds are judged, the tubes can be
      // suggested, the actual speeds and all after them are not reached.
      {"ZeroTube", textOf(changed("motor.txt", {{kTubes, "54 0 42"}})),
       expectedIds({"motor.torque", "motor.speed"}),
       {"pressure.standard", "pump.delivery", "pump.units", "pump.efficiency", "line.suction.range",
        "line.pressure.range", "line.drain.range"},
       {"pump.1000", "pump.1500", "pump.3000", "tube.suction", "tube.pressure", "tube.drain"}},
      // A zero viscosity ends the run after the fluid's echo: the fluid is
      // judged (and found implausible), the regimes and losses are not.
      {"ZeroViscosity", textOf(changed("cylinder.txt", {{kFluid, "900 0"}})),
       expectedIds({"cylinder.force", "cylinder.speed"}),
       {"pressure.standard", "pump.delivery", "pump.units", "pump.efficiency", "line.suction.range",
        "line.pressure.range", "line.drain.range", "line.suction.speed", "line.pressure.speed", "line.drain.speed",
        "fluid.density", "fluid.viscosity"},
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
  EXPECT_EQ(none.checks.size(), std::size(kCommonIds) + 4);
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
      {"MotorExample", example("motor.txt")},
      // The examples with the undersized pump, tubes too narrow and speeds
      // outside the recommended bands.
      {"CylinderFromAPoorStart", changed("cylinder.txt", {{kPump, "0.01 25 0.92"}, {kSpeeds, "3 7 1"}, {kTubes, "10 10 10"}})},
      {"MotorFromAPoorStart", changed("motor.txt", {{kPump, "0.05 25 0.95"}, {kSpeeds, "1 3 3"}, {kTubes, "20 20 20"}})},
      // Designs of their own: a pushing cylinder at 16 MPa, a motor at 25 MPa
      // with a thin oil, a small cylinder at 6.3 MPa.
      {"PushingCylinder", linesOf("16\n1\n120 0.2\n1.1 1.1\n0.01 25 0.9\n1 4 2\n20 10 20\n870 25\n2 8 4\n8 5\n4\n")},
      {"MotorAt25MPa", linesOf("25\n2\n0.8 8\n1.1 1.1\n0.05 25 0.92\n1 4 2\n30 20 30\n870 15\n2 6 5\n10 6\n")},
      {"SmallCylinder", linesOf("6.3\n1\n5 0.05\n1.2 1.2\n0.005 25 0.85\n1 3 2\n10 6 8\n890 35\n1 3 2\n5 4\n3\n")},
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
// R10/R20 row whose delivery at the entered efficiency meets the need.
TEST(DesignSuggestions, PumpsAtTheDrivingSpeeds) {
  // The cylinder example needs 0.66 dm³/s at 0.92: 0.66 / 0.92 = 0.7174 dm³/s
  // of displacement flow. At 1000 rev/min 0.04304 dm³ (40 gives 0.613, 45
  // gives 0.690); at 1500, 0.02870 (28 gives 0.644, 32 gives 0.736); at 3000,
  // 0.01435 (14 gives 0.644, 16 gives 0.736).
  // The motor example needs 2.59182 at 0.95: 2.72823 dm³/s. At 1000, 0.16369
  // (160 gives 2.533, 180 gives 2.85); at 1500, 0.10913 (112); at 3000,
  // 0.05456 (56).
  struct Case {
    const char* file;
    double gh1000, gh1500, gh3000;
    double q1000, q1500, q3000;
  };
  for (const Case& c : {Case{"cylinder.txt", 0.045, 0.032, 0.016, 0.69, 0.736, 0.736},
                        Case{"motor.txt", 0.18, 0.112, 0.056, 2.85, 2.66, 2.66}}) {
    const Judged j = judge(example(c.file));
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

// The tube suggested for a line holds its pressure by the thin-wall formula
// s = p D / (2 x 412 / 4): a thinner tube of the right bore is passed over.
TEST(DesignSuggestions, TubeWallsHoldTheLinePressure) {
  struct Case {
    const char* name;
    Answers answers;
    const char* line;
    double outer, wall, inner, speed;
  };
  const Case cases[] = {
      // The cylinder example at 10 MPa, 4 m/s: DHП = 15.3 mm. 18 x 1.2 (inner
      // 15.6) needs 10 x 18 / 206 = 0.874 mm of wall and has it; 17 mm tubes
      // are not in the range, 16 x 0.2 not a hydraulic wall.
      {"CylinderPressureLine", example("cylinder.txt"), "tube.pressure", 18, 1.2, 15.6, 4},
      // The suction line holds one atmosphere: the lightest tube above DBC
      // 27.9 mm, 30 x 1 (inner 28).
      {"CylinderSuctionLine", example("cylinder.txt"), "tube.suction", 30, 1, 28, 1.2},
      // The motor example at 32 MPa: the pump power 0.5 x 10 x 6.2832 x 1.1
      // x 1.2 = 41.469 kW needs 41.469 / 32 = 1.2959 dm³/s; at 25 rev/s and
      // 0.95 the 50 cm³ pump gives 1.1875, the 56 cm³ one 1.33: the tubes are
      // sized for that pump. 4 m/s lies below the 4.5 to 6 recommended there,
      // so the middle, 5.25 m/s, is taken: 4 x 1.33e-3 / (3.1416 x 5.25) gives
      // 17.96 mm. The tubes of 18 mm inside need walls of 32 D / 206: 20 x 1
      // (3.11 needed), 22 x 2 (3.42), 25 x 3.5 (3.88) fall short, 28 x 5
      // (4.35) holds; no tube lies between 17.96 and 18 mm. Its RE, 5.2266 x
      // 18 x 1000 / 30 = 3136, is clear of the band.
      {"PressureLineAt32MPa", changed("motor.txt", {{kPressure, "32"}}), "tube.pressure", 28, 5, 18, 5.25},
  };
  for (const Case& c : cases) {
    const Judged j = judge(c.answers);
    const Suggestion* s = j.suggestion(c.line);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_TRUE(near(valueOf(*s, "outer"), c.outer)) << c.name << ": " << valueOf(*s, "outer");
    EXPECT_TRUE(near(valueOf(*s, "wall"), c.wall)) << c.name << ": " << valueOf(*s, "wall");
    EXPECT_TRUE(near(valueOf(*s, "inner"), c.inner)) << c.name << ": " << valueOf(*s, "inner");
    EXPECT_TRUE(near(valueOf(*s, "speed"), c.speed)) << c.name << ": " << valueOf(*s, "speed");
  }
  // The formula itself, and the table it picks from.
  EXPECT_TRUE(near(design::wallNeeded(10, 18), 180.0 / 206));
  EXPECT_TRUE(near(design::wallNeeded(32, 38), 32.0 * 38 / 206));
  const auto& tubes = design::steelTubes();
  ASSERT_FALSE(tubes.empty());
  for (std::size_t i = 1; i < tubes.size(); ++i) EXPECT_LE(tubes[i - 1].inner(), tubes[i].inner()) << i;
  for (const design::Tube& t : tubes) {
    EXPECT_GE(t.outer, 6);
    EXPECT_LE(t.outer, 100);
    EXPECT_GE(t.wall, 1);
  }
}

// The motor the checks judge: the next standard volume above GГMCP, unless it
// turns too slowly and a standard volume lies between GГM1 and GГM2. (The
// motor suggested is the one of the design proposed, judged on its own run.)
TEST(DesignSuggestions, MotorVolume) {
  struct Case {
    const char* name;
    Answers answers;
    const char* volume;
    double mstd, nstd;
  };
  const Case cases[] = {
      // The example: GГMCP 0.2321 dm³, the next standard 250 cm³ turns at 2.66
      // / 0.25 = 10.64 rev/s and gives 0.25 x (16 - 0.1448757) / (2 pi) =
      // 0.630855 kN·m.
      {"Example", example("motor.txt"), "250 cm³", 0.6308553, 10.64},
      // 12.6 rev/s asked: GГM2 = 2.66 / 12.6 = 0.21111, GГMCP = (0.19815 +
      // 0.21111) / 2 = 0.20463; the next standard, 224 cm³, would turn at
      // 11.875 rev/s, too slow, but 200 cm³ lies between GГM1 and GГM2: 13.3
      // rev/s and 0.2 x 15.8551243 / (2 pi) = 0.504684 kN·m.
      {"BetweenTheTwoVolumes", changed("motor.txt", {{kLoad, "0.5 12.6"}}), "200 cm³", 0.5046843, 13.3},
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
    EXPECT_EQ(speed->verdict, Verdict::Ok) << c.name;
  }
}

// The suggested tube keeps its line clear of the uncertain band of Reynolds
// numbers: the next tube up is taken instead.
TEST(DesignSuggestions, TubesLeaveTheTransitionBand) {
  // The motor example's suction line at 27 cSt: DBC 53.1 mm. 57 x 1.8 (53.4
  // mm) would run at 4 x 2.66e-3 / (3.1416 x 0.0534²) = 1.18773 m/s, RE
  // 1.18773 x 53.4 x 1000 / 27 = 2349.1, inside 2204 to 2436. The inner
  // diameters that follow bring RE under 2204 only from 2349.1 x 53.4 / 2204
  // = 56.9 mm: the first tube at or above it is 60 x 1.5 (57 mm), RE 2200.7.
  const Judged j = judge(changed("motor.txt", {{kFluid, "880 27"}}));
  const Suggestion* s = j.suggestion("tube.suction");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(near(valueOf(*s, "inner"), 57)) << valueOf(*s, "inner");
  EXPECT_TRUE(near(valueOf(*s, "outer"), 60)) << valueOf(*s, "outer");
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
