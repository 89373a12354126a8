#include "design/check_kit.h"

#include <algorithm>
#include <cmath>

namespace hd::design {

namespace {

// The suggestions.

constexpr std::string_view kPumpIds[] = {"pump.1000", "pump.1500", "pump.3000"};
constexpr std::string_view kCylinderIds[] = {"cylinder.0", "cylinder.1", "cylinder.2", "cylinder.3", "cylinder.4",
                                             "cylinder.5", "cylinder.6", "cylinder.7", "cylinder.8", "cylinder.9"};

void pumpSuggestions(const Figures& f, std::vector<Suggestion>& out) {
  const auto q = need(f), nob = f.get("nob");
  if (!q || !nob || !(*nob >= kVolumetricEfficiency.low && *nob <= kVolumetricEfficiency.high)) return;
  for (std::size_t i = 0; i < std::size(kDrivingSpeeds); ++i) {
    const auto pump = choosePump(*q, *nob, kDrivingSpeeds[i]);
    if (!pump) continue;
    const double cm3 = static_cast<double>(pump->gh) * 1000;
    Suggestion s;
    s.id = kPumpIds[i];
    s.values = {{"gh", pump->gh}, {"nhd", pump->nhd}, {"qhd", pump->qhd}};
    s.ru = "При " + R(pump->rpm) + " об/мин (NHД = " + R(pump->nhd) + " об/с) наименьший насос по ГОСТ 13824-80 — " + R(cm3) +
           " см³ (GH = " + R(pump->gh) + " дм³): подача " + R(pump->qhd) + " дм³/с при NOБ = " + R(*nob) +
           ", потребная " + R(*q) + " дм³/с.";
    s.en = "At " + E(pump->rpm) + " rev/min (NHD = " + E(pump->nhd) + " rev/s) the smallest pump of GOST 13824-80 is " +
           E(cm3) + " cm³ (GH = " + E(pump->gh) + " dm³): it delivers " + E(pump->qhd) + " dm³/s at NOB = " + E(*nob) +
           " against the " + E(*q) + " dm³/s needed.";
    out.push_back(std::move(s));
  }
}

/// Widens the tubes of the pressure and drain lines, the one that loses more
/// first, until the losses the program would work out for them stay within
/// their share of the nominal pressure; when the run has not reached the
/// figures of the losses, leaves the tubes as they are. True if it widened.
bool widenForLosses(const Figures& f, std::optional<TubeChoice> (&tubes)[3], const LinePressure (&pressure)[3]) {
  const auto qhd = f.get("qhd"), p = f.get("p"), nyu = f.get("nyu"), rg = f.get("rg"), lhp = f.get("lhp"),
             lcl = f.get("lcl"), kmhp = f.get("kmhp"), kmcl = f.get("kmcl");
  if (!qhd || !p || !nyu || !rg || !lhp || !lcl || !kmhp || !kmcl || !(*nyu > 0) || !tubes[1] || !tubes[2]) return false;
  const float limit = (*p * 1000000.0f) * static_cast<float>(kLossShare);
  bool widened = false;
  for (int step = 0; step < 200; ++step) {
    const float lossP = lineLoss(*qhd, static_cast<float>(tubes[1]->tube.inner()), *nyu, *rg, *lhp, *kmhp);
    const float lossD = lineLoss(*qhd, static_cast<float>(tubes[2]->tube.inner()), *nyu, *rg, *lcl, *kmcl);
    if (lossP + lossD <= limit) break;
    const std::size_t line = lossP >= lossD ? 1 : 2;
    const auto wider = chooseTube(*qhd, tubes[line]->speed, recommendedSpeed(f, line).value_or(Band{tubes[line]->speed, tubes[line]->speed}), pressure[line],
                                  nyu, static_cast<float>(tubes[line]->tube.inner()));
    if (!wider) break;
    tubes[line] = wider;
    widened = true;
  }
  return widened;
}

void tubeSuggestions(const Figures& f, std::vector<Suggestion>& out) {
  const auto qhd = f.get("qhd"), p = f.get("p");
  const auto nyu = f.get("nyu");
  if (!qhd || !p) return;
  std::optional<TubeChoice> tubes[3];
  std::optional<Band> bands[3];
  LinePressure pressure[3];
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    const auto chosen = f.get(kLines[i].chosen);
    bands[i] = recommendedSpeed(f, i);
    pressure[i] = linePressure(f, i);
    if (chosen && bands[i]) tubes[i] = chooseTube(*qhd, *chosen, *bands[i], pressure[i], nyu);
  }
  const std::optional<TubeChoice> narrowest[3] = {tubes[0], tubes[1], tubes[2]};
  widenForLosses(f, tubes, pressure);
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    const Line& l = kLines[i];
    const auto& tube = tubes[i];
    if (!tube) continue;
    const auto chosen = f.get(l.chosen);
    const Band& band = *bands[i];
    const float inner = static_cast<float>(tube->tube.inner());
    Suggestion s;
    s.id = l.tubeId;
    s.values = {{"speed", tube->speed},
                {"inner", inner},
                {"outer", static_cast<float>(tube->tube.outer)},
                {"wall", static_cast<float>(tube->tube.wall)}};
    std::string ru = std::string(l.ruName) + ": ", en = std::string("The ") + l.en + " line: ";
    if (tube->speedMoved) {
      ru += "вместо " + R(*chosen) + " м/с примите " + R(tube->speed) + " м/с, середину рекомендованных " +
            R(band.low) + "–" + R(band.high) + " м/с; ";
      en += "instead of " + E(*chosen) + " m/s take " + E(tube->speed) + " m/s, the middle of the recommended " +
            E(band.low) + " to " + E(band.high) + " m/s; ";
    }
    ru += "труба " + R(tube->tube.outer) + "×" + R(tube->tube.wall) + " по ГОСТ 8734-75, внутренний диаметр " + R(inner) +
          " мм (нужно не меньше " + R(tube->needed) + " мм); стенка " + R(tube->tube.wall) + " мм держит " +
          R(tube->pressure) + " МПа (нужно не меньше " + R(tube->wallNeeded) + " мм)";
    en += "the tube " + E(tube->tube.outer) + "×" + E(tube->tube.wall) + " of GOST 8734-75, " + E(inner) +
          " mm inside (at least " + E(tube->needed) + " mm needed); its wall of " + E(tube->tube.wall) + " mm holds " +
          E(tube->pressure) + " MPa (at least " + E(tube->wallNeeded) + " mm needed)";
    if (narrowest[i] && narrowest[i]->tube.inner() != tube->tube.inner()) {
      ru += "; шире, чем " + R(narrowest[i]->tube.inner()) + " мм, чтобы потери не превысили " + R(kLossShare * 100) +
            " % давления";
      en += "; wider than " + E(narrowest[i]->tube.inner()) + " mm to keep the losses within " + E(kLossShare * 100) +
            " % of the pressure";
    }
    s.ru = std::move(ru) + ".";
    s.en = std::move(en) + ".";
    out.push_back(std::move(s));
  }
}

Suggestion pairSuggestion(std::string_view id, const CylinderPair& p, const CylinderLoad& load, bool recommended) {
  Suggestion s;
  s.id = id;
  s.values = {{"fi", p.fi}, {"piston", static_cast<float>(p.piston)}, {"rod", static_cast<float>(p.rod)},
              {"fstd", p.force}, {"vstd", p.speed}};
  const std::string meetsRu = p.meets ? "что покрывает заданные " : "что не покрывает заданные ";
  const std::string meetsEn = p.meets ? "which meets the " : "which falls short of the ";
  s.ru = std::string(recommended ? "Рекомендуемая пара по ГОСТ 6540-68: " : "По ГОСТ 6540-68: ") + pairRu(p) +
         "; усилие " + R(p.force) + " кН, скорость штока " + R(p.speed) + " м/с, " + meetsRu + R(load.f) + " кН и " +
         R(load.v) + " м/с.";
  s.en = std::string(recommended ? "The pair to take, by GOST 6540-68: " : "By GOST 6540-68: ") + pairEn(p) + "; " +
         E(p.force) + " kN, the rod at " + E(p.speed) + " m/s, " + meetsEn + E(load.f) + " kN and " + E(load.v) +
         " m/s asked.";
  return s;
}

void cylinderSuggestions(const Figures& f, std::vector<Suggestion>& out) {
  const auto load = cylinderLoad(f);
  if (!load) return;
  const auto pairs = cylinderPairs(f);
  if (const auto pair = recommendedPair(pairs, *load)) out.push_back(pairSuggestion("cylinder", *pair, *load, true));
  for (const CylinderPair& p : pairs)
    if (p.ifi >= 0 && p.ifi < static_cast<int>(std::size(kCylinderIds)))
      out.push_back(pairSuggestion(kCylinderIds[p.ifi], p, *load, false));
}

void motorSuggestion(const Figures& f, std::vector<Suggestion>& out) {
  const auto load = motorLoad(f);
  if (!load) return;
  const auto motor = motorChoice(*load);
  if (!motor) return;
  const double cm3 = static_cast<double>(motor->gm) * 1000;
  Suggestion s;
  s.id = "motor";
  s.values = {{"gstd", motor->gm}, {"mstd", motor->torque}, {"nstd", motor->speed}};
  s.ru = "Гидромотор по ГОСТ 13824-80: " + R(cm3) + " см³ (" + R(motor->gm) + " дм³, GГMCP = " + R(load->ggmcp) +
         " дм³); момент " + R(motor->torque) + " кН·м, частота вращения от выбранного насоса " + R(motor->speed) + " об/с.";
  s.en = "The motor by GOST 13824-80: " + E(cm3) + " cm³ (" + E(motor->gm) + " dm³, GGMCP = " + E(load->ggmcp) +
         " dm³); " + E(motor->torque) + " kN·m, turning at " + E(motor->speed) + " rev/s with the pump chosen.";
  out.push_back(std::move(s));
}

}  // namespace

void suggest(const Figures& f, Assessment& a) {
  const RunFigures& run = f.run();
  pumpSuggestions(f, a.suggestions);
  tubeSuggestions(f, a.suggestions);
  if (run.actuator() == "cylinder") cylinderSuggestions(f, a.suggestions);
  if (run.actuator() == "motor") motorSuggestion(f, a.suggestions);
}

}  // namespace hd::design
