// `hydrodrive --design FILE`: the requirements read, the design written as an
// answers file that the program's own run, with its checks, passes; the
// statuses and the one line of each way of being wrong; JSON Lines, one
// output line an input line, a bad line never stopping the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>

#include "design/checks.h"
#include "design/design_command.h"
#include "design/proposal.h"
#include "design/requirements_json.h"
#include "design_run.h"
#include "io/cp866.h"
#include "io/byte_sink.h"
#include "io/line_input.h"
#include "io/memory_file_system.h"
#include "options.h"
#include "platform/system_files.h"
#include "run.h"
#include "temp_dir.h"
#include "test_text.h"

namespace hd::test {
namespace {

struct Commanded {
  int status = -1;
  std::string out, err;
};

/// The command on requirements given as standard input (`-`), or on a file
/// of `files` by its name.
Commanded command(const std::string& input, bool check = false, const design::DesignOverrides& overrides = {},
                  ReportFileSystem* files = nullptr, const std::string& file = "-") {
  Commanded c;
  StringSource keyboard(input);
  StringSink screen, errors;
  MemoryFileSystem memory;
  ProgramIo io{keyboard, screen, errors, files ? *files : memory, {}};
  c.status = design::runDesignCommand(file, io, check, overrides);
  c.out = screen.data;
  c.err = errors.data;
  return c;
}

constexpr const char* kCylinder =
    R"({"actuator": "cylinder", "mode": "pulling", "p": 10, "f": 50, "v": 0.1, "kzu": 1.2, "kzc": 1.1, "nob": 0.92,)"
    R"( "rg": 900, "nyu": 40, "lbc": 1, "lhp": 5, "lcl": 3, "kmhp": 10, "kmcl": 6})";
constexpr const char* kMotorVG68 =
    R"({"actuator": "motor", "p": 16, "m": 0.5, "nm": 10, "kzu": 1.1, "kzc": 1.2, "nob": 0.95, "rg": 880, "nyu": 68,)"
    R"( "lbc": 1.5, "lhp": 6, "lcl": 4, "kmhp": 12, "kmcl": 8})";
// The cylinder with a suction line of 200 m: no standard design, the pump's
// inlet keeps 80 kPa only slower than the band (tests/figures/no_design.py).
constexpr const char* kSuctionOf200m =
    R"({"actuator": "cylinder", "mode": "pulling", "p": 10, "f": 50, "v": 0.1, "kzu": 1.2, "kzc": 1.1, "nob": 0.92,)"
    R"( "rg": 900, "nyu": 40, "lbc": 200, "lhp": 200, "lcl": 200, "kmhp": 10, "kmcl": 6})";

// The designs of the examples' loads (no speeds given: the middle of each
// band), worked out by tests/figures/proposal.py's design_of on the examples'
// answers with speeds outside every band; the program's run of each passes
// every check.
TEST(DesignCommand, WritesTheAnswersFileOfADesignThatPasses) {
  const struct {
    const char* name;
    const char* requirements;
    const char* answers;
  } cases[] = {
      {"Cylinder", kCylinder, "10\n1\n50 0.1\n1.2 1.1\n0.0355 25 0.92\n1 4.1 1.825\n32.4 16 24\n900 40\n1 5 3\n10 6\n3\n"},
      {"MotorVG68", kMotorVG68, "16\n2\n0.5 10\n1.1 1.2\n0.14 25 0.95\n1 4.1 1.825\n65.6 33 48.4\n880 68\n1.5 6 4\n12 8\n"},
  };
  for (const auto& c : cases) {
    const Commanded got = command(c.requirements);
    EXPECT_EQ(got.status, 0) << c.name << ": " << got.err;
    EXPECT_EQ(got.out, c.answers) << c.name;
    EXPECT_EQ(got.err, "") << c.name;
    const DesignRun run = judge(got.out);
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.failing(), "") << c.name;
  }
}

// Wrong requirements: one line on standard error naming the file and what is
// wrong, status 1, nothing on standard output; no standard design: status 3,
// why in Russian and in English, nothing on standard output.
TEST(DesignCommand, StatusesAndTheirLines) {
  const auto member = [](const std::string& from, const std::string& to) {
    std::string json = kCylinder;
    return json.replace(json.find(from), from.size(), to);
  };
  const struct {
    const char* name;
    std::string input;
    int status;
    std::vector<std::string> says;
    std::size_t lines;  ///< lines on standard error
  } cases[] = {
      {"NotJson", "{\"actuator\": ", 1, {"hydrodrive: -: ", "line 1"}, 1},
      {"UnknownMember", std::string(kCylinder).replace(1, 0, "\"lhb\": 3, "), 1, {"'lhb'"}, 1},
      {"MissingMember", member("\"f\": 50, ", ""), 1, {"hydrodrive: -: ", "'f' is missing"}, 1},
      {"WrongType", member("\"f\": 50, ", "\"f\": \"50\", "), 1, {"hydrodrive: -: ", "'f'", "number"}, 1},
      {"ZeroLoad", member("\"f\": 50, ", "\"f\": 0, "), 1, {"hydrodrive: -: ", "'f'", "outside"}, 1},
      {"NegativeLoad", member("\"f\": 50, ", "\"f\": -5, "), 1, {"hydrodrive: -: ", "'f'", "outside"}, 1},
      {"FarOutsideItsBand", member("\"lhp\": 5, ", "\"lhp\": 5e6, "), 1, {"hydrodrive: -: ", "'lhp'", "outside"}, 1},
      // Eight megabytes of one object (spaces inside it): refused past the
      // longest, read a buffer at a time.
      {"ManyMegabytes", member("\"f\": 50, ", "\"f\": 50, " + std::string(8 << 20, ' ')), 1,
       {"hydrodrive: -: ", "longer than"}, 1},
      {"ManyMegabytesOfLines", member("\"f\": 50, ", "\"f\": 50,\n" + [] {
         std::string lines;
         for (int i = 0; i < 100000; ++i) lines += std::string(80, ' ') + "\n";
         return lines;
       }()), 1, {"hydrodrive: -: ", "longer than"}, 1},
      {"Empty", "\n  \n", 1, {"no requirements"}, 1},
      {"NoStandardDesign", kSuctionOf200m, 3,
       {test::cp866Russian("Стандартного проекта нет"), "No standard design", "suction line"}, 2},
      // Pushing over a pinned stroke of 5 m: the thin rods break under the
      // push and the thick ones buckle, and the reason is the stiffest rod's
      // buckling. The 125 mm bore at 1.15 x 10 MPa pushes 11.5 x 12271.9 mm²
      // = 141 kN; Euler's load of its 100 mm rod, pi² x 2.1e5 MPa x (pi x
      // 100⁴ / 64) mm⁴ / 5000² mm², is 407 kN, under 3.5 x 141 kN.
      {"LongStrokeBuckles",
       member("\"mode\": \"pulling\"", "\"mode\": \"pushing\", \"stroke\": 5, \"mounting\": \"pinned\""), 3,
       {"No standard design", "stroke of 5 m", "the rod of 100 mm", "buckles at 407 kN", "141 kN"}, 2},
  };
  for (const auto& c : cases) {
    const Commanded got = command(c.input);
    EXPECT_EQ(got.status, c.status) << c.name << ": " << got.err;
    EXPECT_EQ(got.out, "") << c.name;
    EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), static_cast<long>(c.lines)) << c.name << ": " << got.err;
    for (const std::string& s : c.says) EXPECT_NE(got.err.find(s), std::string::npos) << c.name << ": " << s << " not in " << got.err;
  }
}

// JSON Lines: one output line an input line (blank lines skipped, numbered as
// the file numbers them), the batch's answers those of the single form, and a
// bad line, a line without a design or a line past the longest told in its
// own line while the others go on.
TEST(DesignCommand, JsonLinesGiveOneLineEach) {
  const std::string tooLong = "{\"actuator\": \"" + std::string(design::kLongestRequirements, 'x') + "\"}";
  const std::string input = std::string(kCylinder) + "\n\nnot json\r\n" + kSuctionOf200m + "\n" + tooLong + "\n" + kMotorVG68;
  const Commanded got = command(input);
  EXPECT_EQ(got.status, 0) << got.err;
  EXPECT_EQ(got.err, "");
  std::vector<std::string> lines;
  std::istringstream in(got.out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 5u) << got.out;
  EXPECT_EQ(lines[0].rfind("{\"line\": 1, \"answers\": ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("\"checks\": {\"warn\": 0, "), std::string::npos) << lines[0];
  // The cylinder's shaft power at the relief setting, 0.8165 x 1.15 x 10 /
  // (0.92 x 0.9) = 11.34 kW, takes the 15 kW motor of IEC 60072-1.
  EXPECT_NE(lines[0].find("\"power\": 15,"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].rfind("{\"line\": 3, \"error\": ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("{\"line\": 4, \"error\": \"No standard design", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind("{\"line\": 5, \"error\": \"the line is longer than", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("{\"line\": 6, \"answers\": ", 0), 0u) << lines[4];
  // The same answers as the single form, escaped as JSON strings.
  const auto escaped = [](std::string text) {
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "\\u000a");
    return text;
  };
  EXPECT_NE(lines[0].find("\"" + escaped(command(kCylinder).out) + "\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[4].find("\"" + escaped(command(kMotorVG68).out) + "\""), std::string::npos) << lines[4];
}

// The reasons a set inside the ranges may have no standard design, each a
// limit the README's "--design" states: a flow beyond the widest tubes of
// GOST 8734-75 in their bands, or beyond the largest pump; a load below the
// smallest pump; line losses over 5 % of the pressure, or a pump inlet under
// 80 kPa, with lines long for the flow at every speed of their bands. The
// pump, the cylinder pair and the motor are chosen together (the actuator
// first, then its pump), so none of their checks is ever the reason.
constexpr const char* kLimitsOfThePromise[] = {
    "asks a tube wider than the widest of GOST 8734-75", "more than the largest pump of GOST 13824-80",
    "while the smallest pump of GOST 13824-80", "exceed 5 % of the nominal pressure even in the widest tubes",
    "only in a tube where the fluid runs slower than the recommended",
};

// A few hundred requirement sets inside the documented ranges: pressures 2.5
// to 32 MPa given, or left to the load (a third of the sets), forces 1 to
// 1000 kN pulling and pushing, torques 0.01 to 10 kN·m, lines 0.5 to 50 m,
// oils of 22 to 100 cSt, made by a fixed sequence (no clock): every design
// the command writes, run through the program, passes every check (the
// dialogue is the judge); a set without one gets its reason, and that reason
// is a limit of the promise (kLimitsOfThePromise). The extremes of the ranges follow the
// generated sets. The share that has a design is not asserted. Each set's
// single form gives the batch's answers.
TEST(DesignCommand, GeneratedSetsPassTheirOwnRun) {
  std::uint32_t state = 20261231;
  const auto next = [&](double low, double high) {
    state = state * 1664525u + 1013904223u;  // Numerical Recipes' LCG
    return low + (high - low) * (state >> 8) / 16777216.0;
  };
  // A value spread evenly over the decades of a range.
  const auto decades = [&](double low, double high) { return low * std::pow(high / low, next(0, 1)); };
  const double pressures[] = {2.5, 4, 6.3, 10, 12.5, 16, 20, 25, 32};
  const double oils[] = {22, 32, 46, 68, 100};
  std::vector<std::string> sets;
  std::string input;
  for (int i = 0; i < 300; ++i) {
    const bool motor = next(0, 1) < 0.35;
    const bool byLoad = i % 3 == 2;
    std::ostringstream r;
    r.precision(3);
    r << "{\"actuator\": \"" << (motor ? "motor" : "cylinder") << "\"";
    const int pressure = static_cast<int>(next(0, 9));
    if (!byLoad) r << ", \"p\": " << pressures[pressure];
    r << ", \"rg\": 880, \"nyu\": " << oils[static_cast<int>(next(0, 5))] << ", \"lbc\": " << next(0.5, 5)
      << ", \"lhp\": " << decades(0.5, 50) << ", \"lcl\": " << decades(0.5, 50) << ", \"kmhp\": " << next(1, 15)
      << ", \"kmcl\": " << next(1, 10);
    if (motor)
      r << ", \"m\": " << decades(0.01, 10) << ", \"nm\": " << next(2, 25) << "}";
    else
      r << ", \"mode\": \"" << (next(0, 1) < 0.5 ? "pulling" : "pushing") << "\", \"f\": " << decades(1, 1000)
        << ", \"v\": " << next(0.02, 0.2) << "}";
    sets.push_back(r.str());
    input += r.str() + "\n";
  }
  // The extremes of the ranges: 1 and 1000 kN at the slowest and fastest
  // rod, pulling and pushing; 0.01 and 10 kN·m at 2 and 25 rev/s; each at the
  // lowest and highest pressure and by the load.
  for (const char* p : {", \"p\": 2.5", ", \"p\": 32", ""}) {
    const std::string rest = std::string(p) + ", \"rg\": 880, \"nyu\": 46, \"lbc\": 1, \"lhp\": 5, \"lcl\": 4, "
                             "\"kmhp\": 8, \"kmcl\": 5}";
    for (const char* load : {"\"f\": 1, \"v\": 0.02", "\"f\": 1, \"v\": 0.2", "\"f\": 1000, \"v\": 0.02",
                             "\"f\": 1000, \"v\": 0.2"})
      for (const char* mode : {"pulling", "pushing"})
        sets.push_back(std::string("{\"actuator\": \"cylinder\", \"mode\": \"") + mode + "\", " + load + rest);
    for (const char* load : {"\"m\": 0.01, \"nm\": 2", "\"m\": 0.01, \"nm\": 25", "\"m\": 10, \"nm\": 2",
                             "\"m\": 10, \"nm\": 25"})
      sets.push_back(std::string("{\"actuator\": \"motor\", ") + load + rest);
  }
  for (std::size_t k = 300; k < sets.size(); ++k) input += sets[k] + "\n";
  const Commanded got = command(input);
  ASSERT_EQ(got.status, 0) << got.err;
  std::istringstream lines(got.out);
  int designs = 0, told = 0, byLoad = 0;
  std::size_t n = 0;
  for (std::string line; std::getline(lines, line); ++n) {
    ASSERT_LT(n, sets.size());
    const auto at = line.find("\"answers\": \"");
    const Commanded single = command(sets[n]);
    if (at == std::string::npos) {
      EXPECT_NE(line.find("\"error\": \""), std::string::npos) << line;
      EXPECT_NE(line.find("standard design"), std::string::npos) << line;
      EXPECT_EQ(single.status, 3) << sets[n];
      // Only for a limit of the promise.
      EXPECT_TRUE(std::any_of(std::begin(kLimitsOfThePromise), std::end(kLimitsOfThePromise),
                              [&](const char* why) { return line.find(why) != std::string::npos; }))
          << sets[n] << "\n" << line;
      ++told;
      continue;
    }
    std::string answers = line.substr(at + 12, line.find('"', at + 12) - at - 12);
    for (std::size_t k = 0; (k = answers.find("\\u000a", k)) != std::string::npos;) answers.replace(k, 6, "\n");
    EXPECT_EQ(single.out, answers) << sets[n];
    const DesignRun run = judge(answers);
    EXPECT_EQ(run.status, 0) << line;
    EXPECT_EQ(run.failing(), "") << line;
    ++designs;
    byLoad += n < 300 && n % 3 == 2;
  }
  EXPECT_EQ(designs + told, static_cast<int>(sets.size()));
  EXPECT_GT(designs, 0) << "no design to judge among " << told;
  EXPECT_GT(byLoad, 0) << "no design by the load to judge";
}

// A flow wider than GOST 8734-75's widest tubes carry in their bands: where
// the pressure required forces it, no standard design, told with the flow,
// the widest tube and what it carries, and the least higher pressure whose
// flow has its tubes (tests/figures/proposal.py's takes and lines_for at each
// pressure of the row: 25 MPa for 1 kN·m at 25 rev/s). The suction line's
// widest, 100 x 2.5 (95 mm), carries 1.5 x pi/4 x 95² / 1000 = 10.6 dm³/s
// at the band's 1.5 m/s; at 2.5 MPa the pump of 4000
// cm³ x 25 x 0.92 = 92 dm³/s. With 3 kN·m at 32 MPa NH = 3 x 25 x 6.2832 x
// 1.21 = 570 kW asks 570 / 32 / 0.855 = 20.8 dm³/s at least: no pressure of
// the row serves. Without "p" the search finds the pressure that serves.
TEST(DesignCommand, FlowsBeyondTheWidestTube) {
  const auto motor = [](const char* p, const char* m) {
    return std::string("{\"actuator\": \"motor\"") + p + ", \"m\": " + m +
           ", \"nm\": 25, \"kzu\": 1.1, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 880, \"nyu\": 32, \"lbc\": 1, "
           "\"lhp\": 4, \"lcl\": 3, \"kmhp\": 8, \"kmcl\": 5}";
  };
  const auto cylinder118 = [](const char* p) {
    return std::string("{\"actuator\": \"cylinder\"") + p +
           ", \"rg\": 880, \"nyu\": 46, \"lbc\": 2.44, \"lhp\": 0.86, \"lcl\": 39.29, \"kmhp\": 9.55, "
           "\"kmcl\": 6.53, \"mode\": \"pulling\", \"f\": 118.0, \"v\": 0.154}";
  };
  const struct {
    const char* name;
    std::string requirements;
    int status;
    std::vector<std::string> says;
  } cases[] = {
      {"AHigherPressureServes", motor(", \"p\": 2.5", "1"), 3,
       {"The suction line at the pump's delivery of 92 dm3/s", "100x2.5 tube (95 mm inside)", "only 10.6 dm3/s",
        "At a nominal pressure of 25 MPa", "Всасывающая линия при подаче насоса 92 дм3/с", "25 МПа"}},
      {"NoPressureServes", motor(", \"p\": 32", "3"), 3,
       {"The suction line at the pump's delivery of", "nor is there a tube for such a power", "up to 32 MPa"}},
      {"TheSearchFindsIt", motor("", "1"), 0, {}},
      // 118 kN pulling at 0.154 m/s at 2.5 MPa: its first design derives,
      // and a judging run's repair then asks the suction line wider than
      // the widest; the reason still names the next pressure, 4 MPa, whose
      // design passes its run (the dialogue the judge).
      {"AfterARepair", cylinder118(", \"p\": 2.5"), 3, {"delivery of", "At a nominal pressure of 4 MPa"}},
      {"AfterARepairAt4MPa", cylinder118(", \"p\": 4"), 0, {}},
  };
  for (const auto& c : cases) {
    const Commanded got = command(c.requirements);
    EXPECT_EQ(got.status, c.status) << c.name << ": " << got.err;
    // The error stream in the screen's code page 866 (× and ³ as x and 3).
    const std::string err = cp866StringToUtf8(got.err);
    for (const std::string& s : c.says) EXPECT_NE(err.find(s), std::string::npos) << c.name << ": " << s << " not in " << err;
    if (c.status != 0) continue;
    const DesignRun run = judge(got.out);
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.failing(), "") << c.name;
  }
}

// The documented example (no "p"; a stroke and a mounting for the buckling
// check) gives a design whose run, judged with that stroke and mounting,
// passes every check.
TEST(DesignCommand, TheDocumentedExample) {
  StringSource keyboard("");
  StringSink screen, errors;
  SystemFileSystem files;
  ProgramIo io{keyboard, screen, errors, files, {}};
  const std::string file = std::string(HYDRODRIVE_SOURCE_DIR) + "/doc/requirements-example.json";
  EXPECT_EQ(design::runDesignCommand(file, io), 0) << errors.data;
  EXPECT_EQ(errors.data, "");
  design::DesignOptions options;
  options.stroke = 0.4;
  options.mounting = design::Mounting::Pinned;
  const DesignRun run = judge(screen.data, options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.failing(), "");
}

// Without "p" the nominal pressure is the one the load asks: of GOST
// 12445-80's pressures from 2.5 to 32 MPa, the design that passes with the
// least installed power, then the smallest tubes (the sum of the three inner
// diameters, then the pressure line's), then the lower pressure. Worked out
// by tests/figures/proposal.py's design_by_load. The cylinder example's
// load, by hand: NH = 50 x 1.2 x 0.1 x 1.1 = 6.6 kW; the pump's shaft power
// (the relief setting 1.15 P times its delivery, over 0.92 x 0.9) is under
// 11 kW only at 4 and 6.3 MPa (1.15 x 6.3 x 1.15 / 0.828 = 10.06 kW with the
// 50 cm³ pump); at 10 MPa it is 11.5 x 0.8165 / 0.828 = 11.34, at 32 MPa 36.8
// x 0.2576 / 0.828 = 11.45, at 2.5 MPa 2.875 x 3.22 / 0.828 = 11.18 kW, all
// 15 kW. Of the two 11 kW designs the smaller tubes win: 6.3 MPa's 38.4 +
// 21.4 + 28.4 = 88.2 mm against 4 MPa's 112 mm.
// The model has no design in one judging run for the two motors at 2.5 and
// 4 MPa, where the program has one; neither can win: NH = 2 pi x 0.08 x 10
// x 1.21 = 6.08 kW asks at least 1.15 x 6.08 / 0.855 / 0.828 = 9.9 kW, 11 kW
// at best (the 20 MPa design's rating; 15 kW for 0.11 kN·m), and the
// delivery at 2.5 MPa is 8 times that at 20, so its suction tube (the same
// band at every pressure) is near three times as wide.
TEST(DesignCommand, ThePressureByTheLoad) {
  const struct {
    const char* name;
    const char* requirements;
    const char* answers;
  } cases[] = {
// BEGIN proposal.py --by-load: worked out by tests/figures/proposal.py; change them only with its --write.
    {"CylinderExample", "{\"actuator\": \"cylinder\", \"mode\": \"pulling\", \"f\": 50, \"v\": 0.1, \"kzu\": 1.2, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 900, \"nyu\": 40, \"lbc\": 1, \"lhp\": 5, \"lcl\": 3, \"kmhp\": 10, \"kmcl\": 6}",
     "6.3\n1\n50 0.1\n1.2 1.1\n0.05 25 0.92\n1 3.25 1.825\n38.4 21.4 28.4\n900 40\n1 5 3\n10 6\n3\n"},
    {"PushingLongLines", "{\"actuator\": \"cylinder\", \"mode\": \"pushing\", \"f\": 80, \"v\": 0.15, \"kzu\": 1.2, \"kzc\": 1.1, \"nob\": 0.9, \"rg\": 890, \"nyu\": 46, \"lbc\": 3, \"lhp\": 40, \"lcl\": 35, \"kmhp\": 15, \"kmcl\": 10}",
     "12.5\n1\n80 0.15\n1.2 1.1\n0.071 25 0.9\n1 3.66 1.825\n45.2 23.6 33.6\n890 46\n3 40 35\n15 10\n4\n"},
    {"PushingShortLines", "{\"actuator\": \"cylinder\", \"mode\": \"pushing\", \"f\": 80, \"v\": 0.15, \"kzu\": 1.2, \"kzc\": 1.1, \"nob\": 0.9, \"rg\": 890, \"nyu\": 46, \"lbc\": 1, \"lhp\": 4, \"lcl\": 3, \"kmhp\": 10, \"kmcl\": 6}",
     "12.5\n1\n80 0.15\n1.2 1.1\n0.071 25 0.9\n1 4.1 1.825\n45.2 23 33.6\n890 46\n1 4 3\n10 6\n4\n"},
    {"SmallPulling", "{\"actuator\": \"cylinder\", \"mode\": \"pulling\", \"f\": 5, \"v\": 0.05, \"kzu\": 1.2, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 880, \"nyu\": 32, \"lbc\": 1, \"lhp\": 3, \"lcl\": 3, \"kmhp\": 5, \"kmcl\": 5}",
     "6.3\n1\n5 0.05\n1.2 1.1\n0.00355 25 0.92\n1 2.54 1.63\n10.4 6.4 8\n880 32\n1 3 3\n5 5\n3\n"},
    {"PullingVG22", "{\"actuator\": \"cylinder\", \"mode\": \"pulling\", \"f\": 20, \"v\": 0.08, \"kzu\": 1.1, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 870, \"nyu\": 22, \"lbc\": 0.8, \"lhp\": 2, \"lcl\": 2, \"kmhp\": 4, \"kmcl\": 4}",
     "32\n1\n20 0.08\n1.1 1.1\n0.00315 25 0.92\n1 5.15 1.825\n10 4.4 7.2\n870 22\n0.8 2 2\n4 4\n3\n"},
    {"SmallMotor", "{\"actuator\": \"motor\", \"m\": 0.1, \"nm\": 5, \"kzu\": 1.1, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 880, \"nyu\": 32, \"lbc\": 1, \"lhp\": 3, \"lcl\": 2, \"kmhp\": 8, \"kmcl\": 5}",
     "32\n2\n0.1 5\n1.1 1.1\n0.0063 25 0.92\n1 5.15 1.825\n13.6 6 10.4\n880 32\n1 3 2\n8 5\n"},
    {"PushingOnTheRating", "{\"actuator\": \"cylinder\", \"mode\": \"pushing\", \"f\": 10.4, \"v\": 0.092, \"kzu\": 1.2, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 880, \"nyu\": 22, \"lbc\": 4.41, \"lhp\": 11.7, \"lcl\": 3.07, \"kmhp\": 14.4, \"kmcl\": 5.8}",
     "16\n1\n10.4 0.092\n1.2 1.1\n0.0045 25 0.92\n0.92 3.22 1.825\n12 6.4 8.8\n880 22\n4.41 11.7 3.07\n14.4 5.8\n4\n"},
    {"PullingLongDrain", "{\"actuator\": \"cylinder\", \"mode\": \"pulling\", \"f\": 165.8, \"v\": 0.098, \"kzu\": 1.2, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 880, \"nyu\": 68, \"lbc\": 3.81, \"lhp\": 19.92, \"lcl\": 23.19, \"kmhp\": 1.9, \"kmcl\": 1.9}",
     "32\n1\n165.8 0.098\n1.2 1.1\n0.0355 25 0.92\n1 5.15 1.825\n32.4 16 24\n880 68\n3.81 19.92 23.19\n1.9 1.9\n3\n"},
    {"MotorLongDrain", "{\"actuator\": \"motor\", \"m\": 0.47, \"nm\": 23.3, \"kzu\": 1.2, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 880, \"nyu\": 22, \"lbc\": 4.01, \"lhp\": 7.82, \"lcl\": 17.55, \"kmhp\": 6.6, \"kmcl\": 7.0}",
     "25\n2\n0.47 23.3\n1.2 1.1\n0.2 25 0.92\n1.3284056 5.15 1.825\n66.4 34 56.8\n880 22\n4.01 7.82 17.55\n6.6 7\n"},
    {"LongSuction", "{\"actuator\": \"cylinder\", \"mode\": \"pulling\", \"f\": 50, \"v\": 0.1, \"kzu\": 1.2, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 900, \"nyu\": 40, \"lbc\": 200, \"lhp\": 5, \"lcl\": 3, \"kmhp\": 10, \"kmcl\": 6}",
     "2.5\n1\n50 0.1\n1.2 1.1\n0.14 25 0.92\n0.56 2.05 1.825\n86 44.8 47.6\n900 40\n200 5 3\n10 6\n3\n"},
    {"MotorOf11kWAt20MPa", "{\"actuator\": \"motor\", \"m\": 0.08, \"nm\": 10, \"kzu\": 1.1, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 880, \"nyu\": 32, \"lbc\": 1, \"lhp\": 4, \"lcl\": 3, \"kmhp\": 8, \"kmcl\": 5}",
     "20\n2\n0.08 10\n1.1 1.1\n0.016 25 0.92\n1 5.15 1.825\n21.8 9.6 16.4\n880 32\n1 4 3\n8 5\n"},
    {"MotorOf15kWAt6p3And25MPa", "{\"actuator\": \"motor\", \"m\": 0.11, \"nm\": 10, \"kzu\": 1.1, \"kzc\": 1.1, \"nob\": 0.92, \"rg\": 880, \"nyu\": 32, \"lbc\": 1, \"lhp\": 4, \"lcl\": 3, \"kmhp\": 8, \"kmcl\": 5}",
     "25\n2\n0.11 10\n1.1 1.1\n0.018 25 0.92\n1 5.15 1.825\n23 11 17\n880 32\n1 4 3\n8 5\n"},
// END proposal.py --by-load
  };
  for (const auto& c : cases) {
    const Commanded got = command(c.requirements);
    EXPECT_EQ(got.status, 0) << c.name << ": " << got.err;
    EXPECT_EQ(got.out, c.answers) << c.name;
    const DesignRun run = judge(got.out);
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.failing(), "") << c.name;
  }
}

// The search judges only the pressures whose forecast can win: where the
// cheapest forecast passes as forecast (the cylinder example's 6.3 MPa, its
// pump unchanged by its run), one judging run decides among nine pressures.
TEST(DesignCommand, ThePressureSearchJudgesOnlyWhatCanWin) {
  std::string json = kCylinder;
  json.erase(json.find("\"p\": 10, "), 9);
  const design::RequirementsRead read = design::readRequirements(json);
  ASSERT_TRUE(read.requirements) << read.error;
  EXPECT_FALSE(read.pressureGiven);
  const design::Proposal p = design::proposeByLoad(*read.requirements);
  EXPECT_TRUE(p.passes) << p.whyNotEn;
  EXPECT_EQ(p.pressuresDerived, 9);
  EXPECT_EQ(p.runs, 1);
  ASSERT_TRUE(p.design);
  EXPECT_EQ(p.design->p, 6.3f);
}

// A line whose Reynolds number falls between 2000 and 2320 is held by its
// regime check to the losses with the Blasius friction (up to 1.41 times the
// laminar one): the derivation holds it so, and the design passes at its
// first judging run. Two sets of the generated ranges whose drain (Re 2311)
// and pressure line (Re 2167) fell there in the first tubes derived, and
// whose judging runs then widened them a step at a time.
TEST(DesignCommand, ALineNearTheCriticalZonePassesAtItsFirstRun) {
  const char* sets[] = {
      R"({"actuator": "cylinder", "p": 6.3, "rg": 880, "nyu": 22, "lbc": 2.65, "lhp": 47.3, "lcl": 24.8, "kmhp": 4.79,)"
      R"( "kmcl": 2.87, "mode": "pulling", "f": 49.7, "v": 0.0782})",
      R"({"actuator": "cylinder", "p": 6.3, "rg": 880, "nyu": 22, "lbc": 2.14, "lhp": 29.12, "lcl": 0.54, "kmhp": 13.55,)"
      R"( "kmcl": 3.72, "mode": "pushing", "f": 15.6, "v": 0.148})",
  };
  for (const char* json : sets) {
    const design::RequirementsRead read = design::readRequirements(json);
    ASSERT_TRUE(read.requirements) << read.error;
    const design::Proposal p = design::propose(*read.requirements);
    EXPECT_TRUE(p.passes) << json << ": " << p.whyNotEn;
    EXPECT_EQ(p.runs, 1) << json;
  }
}

// Designs compare by the installed power, then the sum of the tubes, then
// the pressure line's tube, then the lower pressure.
TEST(DesignCommand, DesignsCompareByPowerThenTubesThenPressure) {
  const struct {
    const char* name;
    design::DesignCost less, more;
  } cases[] = {
      {"LessPowerWithWiderTubes", {11, 90, 30, 6.3}, {15, 40, 8, 32}},
      {"SmallerTubesAtTheSamePower", {11, 40, 10, 32}, {11, 41, 8, 25}},
      {"NarrowerPressureTubeAtTheSameSum", {11, 40, 8, 32}, {11, 40, 9, 25}},
      {"LowerPressureOnATie", {11, 40, 8, 25}, {11, 40, 8, 32}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.less < c.more) << c.name;
    EXPECT_FALSE(c.more < c.less) << c.name;
  }
}

// Without any pressure of the row giving a design (all three lines of 200 m:
// the pressure and drain lines lose more than 5 % at every pressure, and the
// suction line keeps no inlet from 10 MPa up, tests/figures/no_design.py),
// status 3 and the reason at one pressure.
TEST(DesignCommand, NoPressureOfTheRowGivesADesign) {
  std::string json = kSuctionOf200m;
  json.erase(json.find("\"p\": 10, "), 9);
  const Commanded got = command(json);
  EXPECT_EQ(got.status, 3) << got.err;
  EXPECT_EQ(got.out, "");
  EXPECT_NE(got.err.find("At no nominal pressure of GOST 12445-80 from 2.5 to 32 MPa"), std::string::npos) << got.err;
  EXPECT_NE(got.err.find("suction line"), std::string::npos) << got.err;
}

// The cylinder example's load with a suction line of 200 m (the pressure and
// drain lines short): at 4 MPa the pumps the four least-taking bores ask keep
// no inlet of 80 kPa in any tube of the band, but a larger pump does, with
// the larger bore its run takes (tests/figures/no_design.py: no pump below
// 0.125 dm³, 2.875 dm³/s, keeps it; that one, the least power, does): a
// design whose own run passes every check. By the load (ThePressureByTheLoad,
// "LongSuction") 2.5 MPa installs less.
TEST(DesignCommand, ALongSuctionLineTakesALargerPumpAndBore) {
  const auto replaced = [](std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
  };
  const std::string at4 = replaced(replaced(kSuctionOf200m, "\"p\": 10, ", "\"p\": 4, "),
                                   "\"lhp\": 200, \"lcl\": 200, ", "\"lhp\": 5, \"lcl\": 3, ");
  const Commanded got = command(at4);
  ASSERT_EQ(got.status, 0) << at4 << ": " << got.err;
  EXPECT_EQ(got.out.rfind("4\n1\n50 0.1\n1.2 1.1\n0.125 25 0.92\n", 0), 0u) << got.out;
  EXPECT_NE(got.out.find("\n900 40\n200 5 3\n10 6\n3\n"), std::string::npos) << got.out;
  const DesignRun run = judge(got.out);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.failing(), "");
}

// With --check: the answers alone on standard output; on standard error the
// check block of the design's run (code page 866, CR LF), then the heading
// and one line an alternative: 1000, 1500 and 3000 rev/min, then 12.5 and
// 6.3 MPa, the steps of GOST 12445-80 around the 10 MPa required. The 1500
// rev/min line is the design itself: the 35.5 cm³ pump at 25 rev/s and the
// 15 kW motor (the shaft power at the relief setting, 11.5 x 0.8165 / 0.828
// = 11.34 kW).
TEST(DesignCommand, CheckWritesTheBlockAndTheAlternatives) {
  const Commanded plain = command(kCylinder);
  const Commanded got = command(kCylinder, true);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out, plain.out);
  const std::string err = cp866StringToUtf8(got.err);
  const auto heading = err.find("Варианты проекта");
  ASSERT_NE(heading, std::string::npos) << err;
  EXPECT_EQ(err.rfind("ПРОВЕРКА ПРОЕКТА", 0), 0u) << err.substr(0, 200);
  std::vector<std::string> lines;
  for (std::size_t at = err.find("\r\n", heading) + 2, end; (end = err.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(err.substr(at, end - at));
  ASSERT_EQ(lines.size(), 5u) << err.substr(heading);
  const char* starts[] = {"  при 1000 об/мин: P = 10 МПа, ", "  при 1500 об/мин: P = 10 МПа, ",
                          "  при 3000 об/мин: P = 10 МПа, ", "  при P = 12,5 МПа (1500 об/мин): ",
                          "  при P = 6,3 МПа (1500 об/мин): "};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i].rfind(starts[i], 0), 0u) << lines[i];
  // The pumps by tests/figures/proposal.py's design_of at each speed and
  // pressure (its RPM set to the alternative's), and the motors their shaft
  // powers at the relief setting 1.15 P install (drive_checks.py): 11.5 x
  // 0.7667 / 0.828 = 10.65, 11.34, 11.5 x 0.736 / 0.828 = 10.22, 14.375 x
  // 0.644 / 0.828 = 11.18 and 7.245 x 1.15 / 0.828 = 10.06 kW.
  const char* pumps[] = {"двигатель 11 кВт, насос 50 см3 (0,05 дм3 при 16,7 об/с)",
                         "двигатель 15 кВт, насос 35,5 см3 (0,0355 дм3 при 25 об/с)",
                         "двигатель 11 кВт, насос 16 см3 (0,016 дм3 при 50 об/с)",
                         "двигатель 15 кВт, насос 28 см3 (0,028 дм3 при 25 об/с)",
                         "двигатель 11 кВт, насос 50 см3 (0,05 дм3 при 25 об/с)"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NE(lines[i].find(pumps[i]), std::string::npos) << lines[i];
  }
  // A plain run's error stream stays empty.
  EXPECT_EQ(plain.err, "");
  // The heading and the lines, byte for byte in code page 866 as the check
  // block before them: the pumps above, 16,7 rev/s = 1000 / 60 and 50 =
  // 3000 / 60 with one decimal at most, decimal commas.
  const std::string alternatives =
      "Варианты проекта (наименьшая установленная мощность, затем наименьшие трубы):\r\n"
      "  при 1000 об/мин: P = 10 МПа, двигатель 11 кВт, насос 50 см3 (0,05 дм3 при 16,7 об/с)\r\n"
      "  при 1500 об/мин: P = 10 МПа, двигатель 15 кВт, насос 35,5 см3 (0,0355 дм3 при 25 об/с)\r\n"
      "  при 3000 об/мин: P = 10 МПа, двигатель 11 кВт, насос 16 см3 (0,016 дм3 при 50 об/с)\r\n"
      "  при P = 12,5 МПа (1500 об/мин): двигатель 15 кВт, насос 28 см3 (0,028 дм3 при 25 об/с)\r\n"
      "  при P = 6,3 МПа (1500 об/мин): двигатель 11 кВт, насос 50 см3 (0,05 дм3 при 25 об/с)\r\n";
  const std::string bytes = test::cp866Russian(alternatives);
  ASSERT_GE(got.err.size(), bytes.size());
  EXPECT_EQ(got.err.substr(got.err.size() - bytes.size()), bytes);
  EXPECT_EQ(got.err.rfind(test::cp866Russian("ПРОВЕРКА ПРОЕКТА"), 0), 0u);
}

// Every line the command writes on standard error is code page 866, as the
// check block and the rest of the program's error stream are: the reason of
// no standard design in both languages, a member's name from the file, the
// file's own name (a name in UTF-8, as a POSIX command line gives it).
TEST(DesignCommand, EveryErrorLineIsCodePage866) {
  // The suction line's reason: lbc 200 m as required; 80000 Pa, the least
  // inlet pressure, and 0,5 m/s, the low end of the suction band, as
  // tests/figures/no_design.py holds them.
  const std::string noDesign =
      "hydrodrive: -: Стандартного проекта нет: при длине всасывающей линии 200 м давление на входе насоса не "
      "меньше 80000 Па даёт лишь труба, в которой жидкость течёт медленнее рекомендованных 0,5 м/с; укоротите "
      "всасывающую линию или поставьте насос ниже бака.\n"
      "hydrodrive: -: No standard design: with a suction line of 200 m, the pump's inlet keeps at least 80000 Pa "
      "only in a tube where the fluid runs slower than the recommended 0.5 m/s; shorten the suction line or set "
      "the pump below the tank.\n";
  MemoryFileSystem none;
  const struct {
    const char* name;
    Commanded got;
    int status;
    std::string err;  ///< UTF-8
  } cases[] = {
      {"NoStandardDesign", command(kSuctionOf200m), 3, noDesign},
      {"MemberNamedInRussian", command(std::string(kCylinder).replace(1, 0, "\"длина\": 3, ")), 1,
       "hydrodrive: -: member 'длина' is not a requirement\n"},
      {"FileNamedInRussian", command("", false, {}, &none, "требования.json"), 1,
       "hydrodrive: требования.json: cannot open the requirements file: file not found\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.status, c.status) << c.name;
    EXPECT_EQ(c.got.out, "") << c.name;
    EXPECT_EQ(c.got.err, test::cp866Russian(c.err)) << c.name;
  }
}

/// Files that cannot be opened or read, for the command's lines about them.
class FailingFiles final : public ReportFileSystem {
 public:
  /// A source whose first read throws what `fail` throws.
  explicit FailingFiles(std::function<void()> fail) : fail_(std::move(fail)) {}
  std::unique_ptr<ByteSink> openFile(const std::string&, int& err) override { return err = EACCES, nullptr; }
  std::unique_ptr<ByteSink> openDevice(std::string_view, int& err) override { return err = EACCES, nullptr; }
  std::unique_ptr<InputSource> openForReading(const std::string&, int&) override {
    struct Failing final : InputSource {
      std::function<void()> fail;
      std::size_t read(char*, std::size_t) override {
        fail();
        return 0;
      }
    };
    auto source = std::make_unique<Failing>();
    source->fail = fail_;
    return source;
  }

 private:
  std::function<void()> fail_;
};

// The requirements file through the system's file system: a folder, a
// missing file, an unreadable one each give one line naming the file and
// status 1, nothing on standard output; a failed read and a signal while the
// file is read are told too, a signal with its own status.
TEST(DesignCommand, FilesThatCannotBeRead) {
  TempDir dir;
  SystemFileSystem system;
  const std::string folder = dir.file("folder"), missing = dir.file("missing.json");
  std::filesystem::create_directory(folder);
  FailingFiles failingRead([] { throw ReadError{EIO}; });
  FailingFiles interrupted([] { throw RunInterrupted{"SIGTERM", 143}; });
  const struct {
    const char* name;
    ReportFileSystem& files;
    std::string file;
    int status;
    std::string err;
  } cases[] = {
      {"Folder", system, folder, 1, "hydrodrive: " + folder + ": cannot open the requirements file: it is a folder\n"},
      {"Missing", system, missing, 1,
       "hydrodrive: " + missing + ": cannot open the requirements file: file not found\n"},
      {"FailedRead", failingRead, "r.json", 1, "hydrodrive: r.json: cannot read the requirements file: input/output error\n"},
      {"Signal", interrupted, "r.json", 143, "hydrodrive: the design was interrupted by SIGTERM\n"},
  };
  for (const auto& c : cases) {
    const Commanded got = command("", false, {}, &c.files, c.file);
    EXPECT_EQ(got.status, c.status) << c.name;
    EXPECT_EQ(got.out, "") << c.name;
    EXPECT_EQ(got.err, c.err) << c.name;
  }
}

TEST(DesignCommand, AnUnreadableFile) {
  TempDir dir;
  const std::string file = dir.file("unreadable.json");
  writeFile(file, kCylinder);
  std::filesystem::permissions(file, std::filesystem::perms::none);
  if (std::ifstream(file).is_open()) GTEST_SKIP() << "the file is readable whatever its permissions (root)";
  SystemFileSystem system;
  const Commanded got = command("", false, {}, &system, file);
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "hydrodrive: " + file + ": cannot open the requirements file: access denied\n");
}

// A pushing cylinder at 12.5 MPa whose design takes the pair with the 80 mm
// rod (the piston of 110 mm).
constexpr const char* kPushing =
    R"({"actuator": "cylinder", "mode": "pushing", "p": 12.5, "f": 80, "v": 0.15, "kzu": 1.2, "kzc": 1.1, "nob": 0.9,)"
    R"( "rg": 890, "nyu": 46, "lbc": 1, "lhp": 4, "lcl": 3, "kmhp": 10, "kmcl": 6})";

/// Requirements with members added at their end.
std::string with(const std::string& json, const std::string& members) {
  return json.substr(0, json.size() - 1) + ", " + members + "}";
}

// --stroke, --mounting, --suction-height and --tank stand for their
// requirements in every design of the file, over the file's own values: the
// same answers and the same checks, with --check, as the file holding them.
// The rod's buckling load (tests/figures/actuator_checks.py's buckling_kn)
// over the 3 m of a pinned stroke: the 80 mm rod's Euler load, 463 kN, falls
// short of 3.5 times the push of the relief setting 1.15 x 12.5 MPa on the
// 110 mm bore (478.1 kN), so the 90 mm rod is taken, 741.7 kN; over 0.7 x 3 m
// fixed and pinned the 80 mm rod holds, Johnson's 942 kN. Without a stroke
// the buckling is not judged.
TEST(DesignCommand, TheCheckOptionsStandForTheirRequirements) {
  design::DesignOverrides stroke, strokeAndMounting, height, tank, motorStroke;
  stroke.stroke = 3;
  strokeAndMounting.stroke = 3;
  strokeAndMounting.mounting = design::Mounting::FixedPinned;
  height.suctionHeight = 2;
  tank.tankLitres = 5000;
  motorStroke.stroke = 3;
  motorStroke.mounting = design::Mounting::FixedFree;
  const struct {
    const char* name;
    std::string file;
    design::DesignOverrides overrides;
    std::string same;       ///< the file that gives the same output without options
    const char* buckling;   ///< in the check block, or null when not judged
  } cases[] = {
      {"Stroke", kPushing, stroke, with(kPushing, "\"stroke\": 3"), "cylinder.buckling: buckling = 741.7 kN"},
      {"OverTheFilesOwn", with(kPushing, "\"stroke\": 1, \"mounting\": \"fixed-free\""), strokeAndMounting,
       with(kPushing, "\"stroke\": 3, \"mounting\": \"fixed-pinned\""), "cylinder.buckling: buckling = 942 kN"},
      {"SuctionHeight", with(kCylinder, "\"suctionHeight\": -1"), height, with(kCylinder, "\"suctionHeight\": 2"),
       nullptr},
      {"Tank", with(kCylinder, "\"tank\": 2000"), tank, with(kCylinder, "\"tank\": 5000"), nullptr},
      {"MotorHasNoStrokeToJudge", kMotorVG68, motorStroke, kMotorVG68, nullptr},
  };
  for (const auto& c : cases) {
    const Commanded got = command(c.file, true, c.overrides);
    const Commanded same = command(c.same, true);
    EXPECT_EQ(got.status, 0) << c.name << ": " << got.err;
    EXPECT_EQ(got.out, same.out) << c.name;
    EXPECT_EQ(got.err, same.err) << c.name;
    if (c.buckling) {
      EXPECT_NE(got.err.find(c.buckling), std::string::npos) << c.name;
    }
  }
  EXPECT_EQ(command(kPushing, true).err.find("cylinder.buckling: buckling ="), std::string::npos);
  // Without the option the checks differ: the options are not idle.
  EXPECT_NE(command(kCylinder, true, height).err, command(kCylinder, true).err);
  EXPECT_NE(command(kCylinder, true, tank).err, command(kCylinder, true).err);
}

// JSON Lines take the options for every line: the pushing cylinder's buckling
// is judged on each (one check more made, the answers the same), and a stroke
// that no pair's rod survives leaves every line without a design.
TEST(DesignCommand, JsonLinesTakeTheOptionsForEveryLine) {
  const std::string file = std::string(kPushing) + "\n" + with(kPushing, "\"stroke\": 1") + "\n";
  const auto lines = [](const std::string& out) {
    std::vector<std::string> each;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) each.push_back(l);
    return each;
  };
  const auto ok = [](const std::string& line) { return std::stoi(line.substr(line.find("\"ok\": ") + 6)); };
  const auto answers = [](const std::string& line) { return line.substr(line.find("\"answers\"")); };
  const std::vector<std::string> plain = lines(command(file).out);
  design::DesignOverrides stroke, tooLong;
  stroke.stroke = 3;
  tooLong.stroke = 20;
  const std::vector<std::string> taken = lines(command(file, false, stroke).out);
  const std::vector<std::string> none = lines(command(file, false, tooLong).out);
  ASSERT_EQ(plain.size(), 2u);
  ASSERT_EQ(taken.size(), 2u);
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(ok(plain[1]), ok(plain[0]) + 1) << plain[0] << "\n" << plain[1];
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ok(taken[i]), ok(plain[1])) << taken[i];
    EXPECT_EQ(answers(taken[i]).substr(0, answers(taken[i]).find("\"power\"")),
              answers(plain[i]).substr(0, answers(plain[i]).find("\"power\""))) << taken[i];
    EXPECT_EQ(none[i].rfind("{\"line\": " + std::to_string(i + 1) + ", \"error\": \"No standard design", 0), 0u)
        << none[i];
  }
}

// The option takes its file as the next argument or after "=", by a prefix
// too, and refuses to be given none.
TEST(DesignCommand, TheOption) {
  const struct {
    std::vector<std::string> args;
    std::optional<std::string> file;
    bool refused;
  } cases[] = {
      {{"--design", "r.json"}, "r.json", false},
      {{"--design=-"}, "-", false},
      {{"--des", "many.jsonl"}, "many.jsonl", false},
      {{"--design"}, std::nullopt, true},
      {{"--design="}, std::nullopt, true},
      {{"--check", "r.txt"}, std::nullopt, false},
  };
  for (const auto& c : cases) {
    const Options o = parseOptions(c.args);
    EXPECT_EQ(o.designFile, c.file) << c.args[0];
    EXPECT_EQ(o.action == Options::Action::Refused, c.refused) << c.args[0];
    if (c.refused) {
      EXPECT_NE(o.message.find("option '--design' requires an argument"), std::string::npos) << o.message;
    }
  }
}

// The checks' options are kept as given, for --design to put over the
// requirements (0.8 as the binary32 value the dialogue's reader makes of it);
// --figures does not go with --design, in one line whichever comes first.
TEST(DesignCommand, TheCheckOptionsAsGivenAndFiguresRefused) {
  const Options none = parseOptions({"--design", "r.json"});
  EXPECT_FALSE(none.designGiven.stroke || none.designGiven.mounting || none.designGiven.suctionHeight ||
               none.designGiven.tankLitres);
  const Options all =
      parseOptions({"--stroke", "0.8", "--mounting=fixed-fixed", "--suction-height=-1", "--tank", "50", "--design", "r"});
  EXPECT_EQ(all.designGiven.stroke, static_cast<double>(0.8f));
  EXPECT_EQ(all.designGiven.mounting, design::Mounting::FixedFixed);
  EXPECT_EQ(all.designGiven.suctionHeight, -1.0);
  EXPECT_EQ(all.designGiven.tankLitres, 50.0);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--figures", "f.json", "--design", "r.json"},
                                               std::vector<std::string>{"--design=r.json", "--fig", "f.json"}}) {
    const Options o = parseOptions(args);
    EXPECT_EQ(o.action, Options::Action::Refused) << args[0];
    EXPECT_EQ(o.message, "hydrodrive: option '--figures' does not go with '--design': run the design's answers with it\n");
  }
}

}  // namespace
}  // namespace hd::test
