#include "design/check_kit.h"

#include <algorithm>
#include <cmath>

#include "design/steel_tubes.h"

namespace hd::design {

const Line kLines[3] = {
    {"line.suction.speed", "line.suction.range", "line.suction.regime", "tube.suction", "vbc", "dbc", "d1", "v1", "re1",
     "во всасывающей", "Всасывающая линия", "suction"},
    {"line.pressure.speed", "line.pressure.range", "line.pressure.regime", "tube.pressure", "vhp", "dhp", "d2", "v2",
     "re2", "в напорной", "Напорная линия", "pressure"},
    {"line.drain.speed", "line.drain.range", "line.drain.regime", "tube.drain", "vcl", "dcl", "d3", "v3", "re3",
     "в сливной", "Сливная линия", "drain"},
};

std::optional<Band> recommendedSpeed(const Figures& f, std::size_t line) {
  if (line == 0) return kSuctionSpeed;
  if (line == 2) return kDrainSpeed;
  const auto p = f.get("p");
  if (!p) return std::nullopt;
  return pressureLineSpeed(*p);
}

/// The highest pressure a line's wall must hold, MPa, for each tube: one
/// atmosphere of vacuum in the suction line; in the pressure line the relief
/// setting over the nominal pressure and the shock of a valve closing on the
/// fluid in that tube; in the drain line its own losses in that tube (at least
/// one atmosphere) and the same shock.
LinePressure linePressure(std::size_t line, const LinePressureInputs& in) {
  if (line == 0) return LinePressure(kSuctionPressureMPa);
  const double density = in.rg && *in.rg > 0 ? static_cast<double>(*in.rg) : kShockDensityUnknown;
  LinePressure lp;
  lp.qhd = in.qhd ? *in.qhd : 0.0f;
  lp.shockPaPerMs = density * kSoundSpeedInOil;
  if (line == 1) {
    lp.steadyMPa = in.p ? reliefSettingMPa(*in.p) : 0.0;
    return lp;
  }
  lp.steadyMPa = kSuctionPressureMPa;
  if (in.nyu && in.rg && in.lcl && in.kmcl) {
    lp.lossesCount = true;
    lp.viscosity = *in.nyu;
    lp.density = *in.rg;
    lp.length = *in.lcl;
    lp.localSum = *in.kmcl;
  }
  return lp;
}

LinePressure linePressure(const Figures& f, std::size_t line) {
  return linePressure(line, {f.get("p"), f.get("qhd"), f.get("rg"), f.get("nyu"), f.get("lcl"), f.get("kmcl")});
}

std::optional<double> lineHighestMPa(const Figures& f, std::size_t line) {
  const auto d = f.get(kLines[line].tube);
  if (!d || !f.get(kLines[line].actual)) return std::nullopt;
  // The shock needs the fluid's density and the speed in the tube; the drain
  // line's pressure, its losses too.
  if (line > 0 && (!f.get("p") || !f.get("qhd") || !f.get("rg"))) return std::nullopt;
  if (line == 2 && !f.get("pcl")) return std::nullopt;
  return linePressure(f, line).at(*d);
}

namespace {

/// The lines' rules: what each judges and where its limit comes from.
constexpr Rule kLineRules[] = {
    {"line.suction.range", "vbc", "m/s", "Bashta et al. 1982, recommended speeds"},
    {"line.pressure.range", "vhp", "m/s", "Bashta et al. 1982, recommended speeds by pressure"},
    {"line.drain.range", "vcl", "m/s", "Bashta et al. 1982, recommended speeds"},
    {"line.suction.speed", "v1", "m/s", "Bashta et al. 1982, recommended speeds"},
    {"line.pressure.speed", "v2", "m/s", "Bashta et al. 1982, recommended speeds by pressure"},
    {"line.drain.speed", "v3", "m/s", "Bashta et al. 1982, recommended speeds"},
    {"fluid.density", "rg", "kg/m3", "Bashta et al. 1982, working fluids"},
    {"fluid.viscosity", "nyu", "cSt", "ISO 3448"},
    {"line.suction.regime", "re1", "", "Schiller 1922; Moody 1944"},
    {"line.pressure.regime", "re2", "", "Schiller 1922; Moody 1944"},
    {"line.drain.regime", "re3", "", "Schiller 1922; Moody 1944"},
    {"losses.total", "php+pcl", "Pa", "Bashta et al. 1982"},
    {"line.suction.inlet", "pin", "Pa", "Bosch Rexroth RE 90300-B; ISO 2533"},
    {"line.suction.wall", "pmax1", "MPa", "GOST 8734-75; GOST 8733-74"},
    {"line.pressure.wall", "pmax2", "MPa", "GOST 8734-75; GOST 8733-74; Joukowsky 1898"},
    {"line.drain.wall", "pmax3", "MPa", "GOST 8734-75; GOST 8733-74; Joukowsky 1898"},
};

/// The catalogue's phrases naming each line, and the ids of its own checks.
struct LineWords {
  std::string_view of, in, In;   ///< "всасывающей линии", "во всасывающей линии", "Во всасывающей линии"
  std::string_view wallId, wallFigure;
};
constexpr LineWords kLineWords[3] = {
    {"line.suction.of", "line.suction.in", "line.suction.In", "line.suction.wall", "pmax1"},
    {"line.pressure.of", "line.pressure.in", "line.pressure.In", "line.pressure.wall", "pmax2"},
    {"line.drain.of", "line.drain.in", "line.drain.In", "line.drain.wall", "pmax3"},
};

const Rule& rule(std::string_view id) { return ruleOf(kLineRules, id); }

/// The pressure line's row of recommended speeds for a nominal pressure.
const PressureLineSpeed& pressureRow(float p) {
  for (const PressureLineSpeed& row : kPressureLineSpeeds)
    if (p <= static_cast<float>(row.upToMPa)) return row;
  return kPressureLineSpeeds[std::size(kPressureLineSpeeds) - 1];
}

Check speedRange(const Figures& f, std::size_t i) {
  const Line& l = kLines[i];
  const Rule& r = rule(l.rangeId);
  const auto chosen = f.get(l.chosen);
  const auto band = recommendedSpeed(f, i);
  if (!chosen || !band) return notReached(r);
  // The band's ends as the program would read them typed (binary32): a
  // speed of 1.4 typed is 1.39999998, and on the band's end.
  const bool ok = *chosen >= static_cast<float>(band->low) && *chosen <= static_cast<float>(band->high);
  Check c = made(r, *chosen, ok);
  c.low = b32(band->low);
  c.high = b32(band->high);
  // The sentence by the verdict: within, below, above (the suction line's
  // "above" speaks of cavitation).
  const int side = ok ? 0 : *chosen < static_cast<float>(band->low) ? 1 : 2;
  if (i == 1) {
    constexpr std::string_view kKeys[] = {"line.pressure.range.ok", "line.pressure.range.low", "line.pressure.range.high"};
    const float p = *f.get("p");
    const PressureLineSpeed& row = pressureRow(p);
    tell(c, kKeys[side],
         {{"v", *chosen}, {"low", band->low}, {"high", band->high}, {"p", p}, {"value", row.value}, {"upto", row.upToMPa}});
  } else {
    constexpr std::string_view kKeys[] = {"line.range.ok", "line.range.low", "line.range.high"};
    const std::string_view key = side == 2 && i == 0 ? std::string_view("line.range.high.suction") : kKeys[side];
    tell(c, key, {{"v", *chosen}, {"low", band->low}, {"high", band->high}, {"in", kLineWords[i].in}});
  }
  return c;
}

/// The speed in the tube taken against the recommended band's low end and
/// the speed chosen (the range check holds the chosen one to the band).
Check actualSpeed(const Figures& f, std::size_t i) {
  const Line& l = kLines[i];
  const Rule& r = rule(l.speedId);
  const auto chosen = f.get(l.chosen), actual = f.get(l.actual), d = f.get(l.tube), needed = f.get(l.needed),
             qhd = f.get("qhd");
  const auto band = recommendedSpeed(f, i);
  if (!chosen || !actual || !d || !needed || !band || !qhd) return notReached(r);
  const float high = *chosen * static_cast<float>(kSpeedTolerance);
  const float low = static_cast<float>(band->low);
  const bool fast = !(*actual <= high), slow = *actual < low;
  Check c = made(r, *actual, !fast && !slow);
  c.low = b32(low);
  c.high = b32(high);
  // The widest tube that keeps the fluid at the band's low end, worked out as
  // the program works out a diameter for a speed.
  const float widest = std::sqrt((*qhd * 0.004f) / (low * 3.1416f)) * 1000.0f;
  const auto& w = kLineWords[i];
  if (fast)
    tell(c, "line.speed.fast", {{"In", w.In}, {"v", *actual}, {"chosen", *chosen}, {"d", *d}, {"needed", *needed}});
  else if (slow)
    tell(c, "line.speed.slow",
         {{"In", w.In}, {"v", *actual}, {"low", band->low}, {"high", band->high}, {"d", *d}, {"widest", widest}});
  else
    tell(c, "line.speed.ok",
         {{"In", w.In}, {"v", *actual}, {"low", band->low}, {"chosen", *chosen}, {"tol", (kSpeedTolerance - 1) * 100}});
  return c;
}

/// The along-losses' figures of the three lines.
constexpr std::string_view kAlong[] = {"plbc", "plhp", "plcl"};

Check regime(const Figures& f, std::size_t i) {
  const Line& l = kLines[i];
  const Rule& r = rule(l.regimeId);
  const auto re = f.get(l.re);
  if (!re) return notReached(r);
  const Arg in{"In", kLineWords[i].In};
  const double x = *re;
  if (uncertainRegime(*re)) {
    Check c = made(r, x, true);
    tell(c, "line.regime.intermittent", {in, {"re", x}, {"low", kTransitionReynolds.low}, {"high", kTransitionReynolds.high}});
    return c;
  }
  if (!nearCritical(x)) {
    Check c = made(r, x, true);
    tell(c, x >= kTransitionReynolds.high ? "line.regime.turbulent" : "line.regime.laminar",
         {in, {"re", x}, {"low", kLowerCriticalReynolds}, {"high", kTransitionReynolds.high}});
    return c;
  }
  // Laminar by the program's friction, but within the critical zone: the
  // losses held again with the Blasius friction in this line, and in the
  // other line of the losses' sum when its flow is within the zone too.
  const auto along = f.get(kAlong[i]);
  if (!along) return notReached(r);
  bool holds = true;
  double worst = 0, limit = 0;
  if (i == 0) {
    const auto v1 = f.get("v1"), rg = f.get("rg");
    if (!v1 || !rg) return notReached(r);
    worst = inletPressurePa(*rg, *v1, *along + nearCriticalExtra(x, *along), f.options().suctionHeight);
    limit = kLeastInletPressurePa;
    holds = worst >= limit;
  } else {
    const auto php = f.get("php"), pcl = f.get("pcl"), p = f.get("p");
    if (!php || !pcl || !p) return notReached(r);
    worst = static_cast<double>(*php) + *pcl;
    for (std::size_t j : {std::size_t{1}, std::size_t{2}}) {
      const auto rej = f.get(kLines[j].re), alongj = f.get(kAlong[j]);
      if (!rej || !alongj) return notReached(r);
      worst += nearCriticalExtra(*rej, *alongj);
    }
    limit = static_cast<double>(*p) * 1e6 * kLossShare;
    holds = worst <= limit;
  }
  Check c = made(r, x, holds);
  const std::string_view key = holds ? (i == 0 ? "line.regime.near.inlet.ok" : "line.regime.near.losses.ok")
                                     : (i == 0 ? "line.regime.near.inlet.low" : "line.regime.near.losses.high");
  tell(c, key,
       {in, {"re", x}, {"low", kLowerCriticalReynolds}, {"crit", kTransitionReynolds.low}, {"ratio", blasiusOverLaminar(x)},
        {"worst", b32(worst)}, {"limit", limit}});
  return c;
}

Check losses(const Figures& f) {
  const Rule& r = rule("losses.total");
  const auto php = f.get("php"), pcl = f.get("pcl"), p = f.get("p");
  if (!php || !pcl || !p) return notReached(r);
  const float total = *php + *pcl;
  const float high = (*p * 1000000.0f) * static_cast<float>(kLossShare);
  Check c = made(r, total, total <= high);
  c.high = b32(high);
  const double share = *p > 0 ? static_cast<double>(total) / (static_cast<double>(*p) * 1e6) * 100 : 0;
  tell(c, total <= high ? "losses.ok" : "losses.high", {{"total", total}, {"share", share}, {"limit", kLossShare * 100}});
  return c;
}

/// The absolute pressure at the pump's inlet, Pa: the atmosphere on the
/// tank's surface less the suction line's losses, the velocity head of the
/// fluid entering the pump and the suction height.
Check inletPressure(const Figures& f) {
  const Rule& r = rule("line.suction.inlet");
  const auto plbc = f.get("plbc"), v1 = f.get("v1"), rg = f.get("rg");
  if (!plbc || !v1 || !rg) return notReached(r);
  const double rho = *rg, v = *v1, loss = *plbc;
  const double head = rho * v * v / 2;
  const double lift = rho * kGravity * f.options().suctionHeight;
  const double inlet = inletPressurePa(rho, v, loss, f.options().suctionHeight);
  const bool ok = inlet >= kLeastInletPressurePa;
  Check c = made(r, inlet, ok);
  c.low = kLeastInletPressurePa;
  tell(c, ok ? "line.inlet.ok" : "line.inlet.low",
       {{"pin", b32(inlet)}, {"atm", kAtmospherePa}, {"loss", loss}, {"head", b32(head)}, {"lift", b32(lift)},
        {"least", kLeastInletPressurePa}});
  return c;
}

/// The typed tube of a line: the tubes of GOST 8734-75 with that inner
/// diameter, the strongest one, and the lightest whose least wall holds the
/// line's highest pressure.
Check tubeWall(const Figures& f, std::size_t i) {
  const auto& w = kLineWords[i];
  const Rule& r = rule(w.wallId);
  const auto d = f.get(kLines[i].tube);
  const auto pmax = lineHighestMPa(f, i);
  if (!d || !pmax) return notReached(r);
  const double highest = *pmax;
  const Tube* strongest = nullptr;
  const Tube* holding = nullptr;
  for (const Tube& t : steelTubes()) {
    if (static_cast<float>(t.inner()) != *d) continue;
    if (!strongest || pressureHeld(t) > pressureHeld(*strongest)) strongest = &t;
    if (!holding && pressureHeld(t) >= highest) holding = &t;  // the table runs lightest first
  }
  Check c = made(r, highest, holding != nullptr);
  if (strongest) c.high = b32(pressureHeld(*strongest));
  if (!strongest) {
    tell(c, "line.wall.none", {{"d", *d}, {"of", w.of}, {"pmax", b32(highest)}});
  } else {
    const Tube& t = holding ? *holding : *strongest;
    const WallClass k = wallClass(t);
    const std::string_view cls = k == WallClass::Thin ? "wall.thin" : k == WallClass::Thick ? "wall.thick" : "wall.extra";
    tell(c, holding ? "line.wall.ok" : "line.wall.weak",
         {{"d", *d},
          {"outer", t.outer},
          {"wall", t.wall},
          {"class", cls},
          {"tol", wallTolerance(t.wall)},
          {"held", pressureHeld(t)},
          {"of", w.of},
          {"pmax", b32(highest)},
          {"need", wallNeeded(highest, t.outer)}});
  }
  return c;
}

}  // namespace

void lineChecks(const Figures& f, std::vector<Check>& c) {
  for (std::size_t i = 0; i < std::size(kLines); ++i) c.push_back(speedRange(f, i));
  for (std::size_t i = 0; i < std::size(kLines); ++i) c.push_back(actualSpeed(f, i));
  c.push_back(plausible(f, rule("fluid.density"), kDensity, "fluid.density.what", "unit.kgm3", "fluid.density.slip"));
  c.push_back(plausible(f, rule("fluid.viscosity"), kViscosity, "fluid.viscosity.what", "unit.cst", "fluid.viscosity.slip"));
  for (std::size_t i = 0; i < std::size(kLines); ++i) c.push_back(regime(f, i));
  c.push_back(losses(f));
  c.push_back(inletPressure(f));
  for (std::size_t i = 0; i < std::size(kLines); ++i) c.push_back(tubeWall(f, i));
}

}  // namespace hd::design
