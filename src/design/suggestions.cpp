#include <algorithm>
#include <cmath>

#include "design/check_kit.h"
#include "design/proposal.h"
#include "design/requirements.h"

namespace hd::design {

namespace {

// The suggestions are those of the one design the engine proposes for the
// run's requirements (proposal.h): its pressure, pump, lines and actuator. The
// pumps at the other driving speeds and the other rows of the cylinder table
// follow as alternatives, each said to be one.

constexpr std::string_view kPumpIds[] = {"pump.1000", "pump.1500", "pump.3000"};
static_assert(std::size(kPumpIds) == std::size(kDrivingSpeeds));
constexpr std::string_view kCylinderIds[] = {"cylinder.0", "cylinder.1", "cylinder.2", "cylinder.3", "cylinder.4",
                                             "cylinder.5", "cylinder.6", "cylinder.7", "cylinder.8", "cylinder.9"};
constexpr std::string_view kLineKeys[] = {"suggest.line.suction", "suggest.line.pressure", "suggest.line.drain"};

Suggestion told(std::string_view id, std::vector<Figure> values, std::string_view key, std::initializer_list<Arg> args) {
  Said said = say(key, args);
  return Suggestion{id, std::move(values), std::move(said.ru), std::move(said.en)};
}

/// Adds a sentence of the catalogue to a suggestion's own.
void add(Suggestion& s, std::string_view key, std::initializer_list<Arg> args) {
  const Said said = say(key, args);
  s.ru += " " + said.ru;
  s.en += " " + said.en;
}

void pressureSuggestion(const Design& d, std::vector<Suggestion>& out) {
  if (!d.pressureReplaced) return;
  out.push_back(told("pressure", {{"p", d.p}}, "suggest.pressure", {{"given", *d.pressureReplaced}, {"p", d.p}}));
}

void pumpSuggestions(const Requirements& r, const Design& d, std::vector<Suggestion>& out) {
  for (std::size_t i = 0; i < std::size(kDrivingSpeeds); ++i) {
    const bool proposed = kDrivingSpeeds[i] == d.pump.rpm;
    const auto pump = proposed ? std::optional<PumpChoice>(d.pump) : choosePump(d.need, r.nob, kDrivingSpeeds[i]);
    if (!pump) continue;
    const std::initializer_list<Arg> args = {{"rpm", static_cast<double>(pump->rpm)}, {"nhd", pump->nhd},
                                             {"cm3", static_cast<double>(pump->gh) * 1000}, {"gh", pump->gh},
                                             {"qhd", pump->qhd}, {"nob", r.nob}, {"need", d.need}, {"p", d.p}};
    Suggestion s = told(kPumpIds[i], {{"gh", pump->gh}, {"nhd", pump->nhd}, {"qhd", pump->qhd}},
                        proposed ? "suggest.pump" : "suggest.pump.other", args);
    if (proposed && r.nobGiven) add(s, "suggest.pump.nob", {{"given", *r.nobGiven}, {"nob", r.nob}});
    out.push_back(std::move(s));
  }
}

void tubeSuggestions(const Design& d, std::vector<Suggestion>& out) {
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    const LineDesign& l = d.lines[i];
    const float inner = static_cast<float>(l.tube.inner());
    Suggestion s = told(kLines[i].tubeId,
                        {{"speed", l.speed},
                         {"inner", inner},
                         {"outer", static_cast<float>(l.tube.outer)},
                         {"wall", static_cast<float>(l.tube.wall)}},
                        "suggest.tube",
                        {{"line", kLineKeys[i]}, {"speed", l.speed}, {"outer", l.tube.outer}, {"wall", l.tube.wall},
                         {"inner", inner}, {"needed", l.needed}, {"pressure", l.pressure},
                         {"wallNeeded", l.wallNeeded}});
    if (l.replaced) add(s, "suggest.tube.speed", {{"given", *l.replaced}, {"low", l.band.low}, {"high", l.band.high}});
    if (l.narrowest)
      add(s, l.widenedForLosses ? "suggest.tube.losses" : "suggest.tube.check",
          {{"narrowest", *l.narrowest}, {"share", kLossShare * 100}});
    out.push_back(std::move(s));
  }
}

Suggestion pairSuggestion(std::string_view id, const CylinderPair& p, const CylinderLoad& load, bool proposed) {
  std::vector<Figure> values = {{"fi", p.fi},       {"piston", static_cast<float>(p.piston)},
                                {"rod", static_cast<float>(p.rod)}, {"fstd", p.force}, {"vstd", p.speed}};
  const std::initializer_list<Arg> args = {{"fi", p.fi},       {"piston", p.piston}, {"rod", p.rod},
                                           {"force", p.force}, {"speed", p.speed},   {"f", load.f},
                                           {"v", load.v},      {"meets", p.meets ? "suggest.meets" : "suggest.short"}};
  return told(id, std::move(values), proposed ? "suggest.cylinder" : "suggest.cylinder.other", args);
}

void cylinderSuggestions(const Proposal& proposal, const DesignOptions& options, std::vector<Suggestion>& out) {
  const Design& d = *proposal.design;
  if (!d.pair || !proposal.run) return;
  // The design's run, judged with the options the checks are given (the
  // stroke and mounting the alternatives' rods are held to).
  const Figures f(proposal.run->figures, options);
  const auto load = cylinderLoad(f);
  if (!load) return;
  out.push_back(pairSuggestion("cylinder", *d.pair, *load, true));
  for (const CylinderPair& p : cylinderPairs(f))
    if (p.ifi >= 0 && p.ifi < static_cast<int>(std::size(kCylinderIds)) && p.ifi != d.pair->ifi)
      out.push_back(pairSuggestion(kCylinderIds[p.ifi], p, *load, false));
}

void motorSuggestion(const Requirements& r, const Design& d, std::vector<Suggestion>& out) {
  if (!d.motor) return;
  const MotorChoice& m = *d.motor;
  out.push_back(told("motor", {{"gstd", m.gm}, {"mstd", m.torque}, {"nstd", m.speed}}, "suggest.motor",
                     {{"cm3", static_cast<double>(m.gm) * 1000}, {"gm", m.gm}, {"ggmcp", d.ggmcp},
                      {"torque", m.torque}, {"speed", m.speed}, {"m", r.load}, {"nm", r.speed}}));
}

}  // namespace

void suggest(const Figures& f, Assessment& a) {
  const auto requirements = requirementsOf(f);
  if (!requirements) return;
  // A run that passed every check may be the design's own: then it is the
  // design's judgement too.
  std::optional<JudgedRun> run;
  if (std::all_of(a.checks.begin(), a.checks.end(),
                  [](const Check& c) { return c.verdict == Verdict::Ok || c.verdict == Verdict::NeedsInput; }))
    run = JudgedRun{0, std::nullopt, f.run(), a.checks};
  const Proposal proposal = propose(*requirements, run ? &*run : nullptr);
  a.noDesignRu = proposal.whyNotRu;
  a.noDesignEn = proposal.whyNotEn;
  // A design that was judged and failed is not suggested; one that could not
  // be judged yet (the run ended early) is, as far as it goes.
  if (!proposal.derived || (requirements->complete() && !proposal.passes)) return;
  const Design& d = *proposal.design;
  pressureSuggestion(d, a.suggestions);
  pumpSuggestions(*requirements, d, a.suggestions);
  tubeSuggestions(d, a.suggestions);
  if (requirements->actuator == ActuatorKind::Cylinder) cylinderSuggestions(proposal, f.options(), a.suggestions);
  if (requirements->actuator == ActuatorKind::Motor) motorSuggestion(*requirements, d, a.suggestions);
  if (proposal.passes) a.suggestedAnswers = d.answers;
}

}  // namespace hd::design
