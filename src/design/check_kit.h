#pragma once
// What the check modules share: the run's figures by name, the rules a check
// is made by, and the figures that more than one module works out. Internal to
// the design checks.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/checks.h"
#include "design/choices.h"
#include "design/design_limits.h"
#include "design/design_options.h"
#include "design/sentences.h"

namespace hd::design {

/// One rule of the design checks: what it judges, in what unit, and the
/// standard or textbook its limit comes from (doc/design-checks.md cites it
/// in full). Each module keeps its rules in one constant table.
struct Rule {
  std::string_view id;
  std::string_view figure;
  std::string_view unit;
  std::string_view source;
};

/// The figures of a run by name, with what the engineer told beyond them.
class Figures {
 public:
  Figures(const RunFigures& run, const DesignOptions& options) : run_(run), options_(options) {}

  /// The last value reported under `name`, as binary32.
  std::optional<float> get(std::string_view name) const;

  const RunFigures& run() const { return run_; }
  const DesignOptions& options() const { return options_; }

 private:
  const RunFigures& run_;
  DesignOptions options_;  ///< a copy: a braced {} of the caller's would not outlive the call
};

/// A figure of one row of a table.
std::optional<float> inRow(const FigureRow& row, std::string_view name);

/// A value held as binary32, as the figures are.
double b32(double x);

/// A check the run ended too early for.
Check notReached(const Rule& rule);

/// A check made: its verdict from `ok`. A value that is not finite is a
/// warning whatever `ok` says, told as an overflow, with a value of 0 (the
/// figures file holds finite numbers only).
Check made(const Rule& rule, double value, bool ok);

/// Gives a check (or a suggestion) the sentence of `key`.
void tell(Check& check, std::string_view key, std::initializer_list<Arg> args = {});

/// Adds the sentence of `key` after the check's own, as tell() would give it:
/// nothing over an overflow's sentence, nor while only verdicts are made.
void tellMore(Check& check, std::string_view key, std::initializer_list<Arg> args = {});

/// While one lives (on its thread), tell() gives a check its sentence's key
/// and not its text: a judging run of a proposed design needs the verdicts
/// alone, and formatting two languages' sentences was most of its checks'
/// cost.
class VerdictsOnly {
 public:
  VerdictsOnly();
  ~VerdictsOnly();
  VerdictsOnly(const VerdictsOnly&) = delete;
  VerdictsOnly& operator=(const VerdictsOnly&) = delete;

 private:
  bool was_;
};

/// The rule of `id` in a module's table (the tables hold every id they use).
const Rule& ruleOf(std::span<const Rule> rules, std::string_view id);

/// An entered figure against the band of plausible values, told by the
/// catalogue: `what` and `unit` are phrase keys ("fluid.density.what",
/// "unit.kgm3"), `slip` the phrase that says what the slip looks like.
Check plausible(const Figures& f, const Rule& rule, Band band, std::string_view what, std::string_view unit,
                std::string_view slip);

// --- the modules, in the order their checks are made ---

void pumpChecks(const Figures& f, std::vector<Check>& out);
void lineChecks(const Figures& f, std::vector<Check>& out);
void actuatorChecks(const Figures& f, std::vector<Check>& out);
void driveChecks(const Figures& f, std::vector<Check>& out);

/// The standard choices for the run (suggestions.cpp).
void suggest(const Figures& f, Assessment& out);

// --- figures more than one module works out ---

/// What the pump must deliver at the nominal pressure, dm³/s: NH / P over the
/// actuator's own efficiency (actuator_limits.h).
std::optional<float> need(const Figures& f);

/// What the pump must deliver for the actuator the run chose, dm³/s
/// (pump_limits.h): the take of the chosen cylinder pair or motor at the
/// speed asked times its factor, or the need above while the run has not
/// reached the choice.
struct Take {
  float q = 0;
  std::string_view what;     ///< the phrase of what it is: "pump.need.power", ".cylinder", ".motor"
  double piston = 0, rod = 0;  ///< the chosen pair, mm
  double cm3 = 0;            ///< the chosen motor
  double speed = 0;          ///< V x KЗС, m/s, or NM x KЗС, rev/s
  bool pushing = false;
};
std::optional<Take> actuatorTake(const Figures& f);
/// What a cylinder pair takes at the rod speed `v` times `kzc`, dm³/s: the
/// piston's area pushing, the annulus pulling.
float cylinderTake(const CylinderPair& pair, float v, float kzc, bool pushing);
/// What a motor of `gm` dm³ takes at `nm` times `kzc`, dm³/s, over its
/// volumetric efficiency.
float motorTake(float gm, float nm, float kzc);

/// One line of the drive and the names of its figures.
struct Line {
  std::string_view speedId, rangeId, regimeId, tubeId;
  std::string_view chosen, needed, tube, actual, re;
  const char* ru;      ///< "во всасывающей", the line's place in a sentence
  const char* ruName;  ///< "Всасывающая линия"
  const char* en;
};
extern const Line kLines[3];

/// The recommended speed band of line 0, 1 or 2 (suction, pressure, drain).
std::optional<Band> recommendedSpeed(const Figures& f, std::size_t line);

/// The highest pressure a line's wall must hold, MPa, for each tube of it.
LinePressure linePressure(const Figures& f, std::size_t line);
/// The figures a line's highest pressure is worked out from, as far as known.
struct LinePressureInputs {
  std::optional<float> p, qhd, rg, nyu, lcl, kmcl;
};
/// The same from the figures themselves (the proposal's, before its run).
LinePressure linePressure(std::size_t line, const LinePressureInputs& in);
/// The highest pressure of line 0, 1 or 2 in the run's own tube, MPa: the
/// figure its wall check holds (for the pressure line, the relief setting and
/// the shock of a closing valve, which the cylinder's barrel meets too). None
/// when the run has not reached what it needs (the tube and its speed; the
/// density for the shock; the drain line's losses).
std::optional<double> lineHighestMPa(const Figures& f, std::size_t line);

/// The load a cylinder run's pairs are judged by, when the run reached it.
std::optional<CylinderLoad> cylinderLoad(const Figures& f);
/// The standard pair of each row of the cylinder table.
std::vector<CylinderPair> cylinderPairs(const Figures& f);
/// The pair to take.
std::optional<CylinderPair> recommendedPair(const std::vector<CylinderPair>& pairs, const CylinderLoad& load);

struct MotorLoad {
  float ggm1, ggm2, ggmcp, p, losses, qhd, m, nm;
  float kzu = 1, kzc = 1;  ///< the safety factors on the torque and on the speed
};
std::optional<MotorLoad> motorLoad(const Figures& f);
std::optional<MotorChoice> motorChoice(const MotorLoad& l);

}  // namespace hd::design
