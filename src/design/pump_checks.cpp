#include "design/check_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/actuator_limits.h"
#include "design/displacements.h"
#include "design/nominal_pressures.h"
#include "design/pump_limits.h"

namespace hd::design {

namespace {

/// The pump's rules: the figure each holds against its limit, and where the
/// limit comes from (pump_limits.h gives the reasoning beside each value).
constexpr Rule kPumpRules[] = {
    {"pressure.standard", "p", "MPa", "GOST 12445-80"},
    {"pump.delivery", "qhd", "dm3/s", "GOST 13824-80, R20 of GOST 8032-84 (two steps of the row)"},
    {"pump.units", "qhd", "dm3/s", "GOST 13824-80 (displacements); Bashta et al. 1982 (shaft speeds, efficiencies)"},
    {"pump.efficiency", "nob", "", "Bashta et al. 1982"},
};

/// The nominal pressure against the row of GOST 12445-80.
Check pressureStandard(const Figures& f) {
  const Rule& rule = ruleOf(kPumpRules, "pressure.standard");
  const auto p = f.get("p");
  if (!p) return notReached(rule);
  const double* standard = nullptr;
  const double* next = nullptr;
  for (const double& s : kNominalPressuresMPa) {
    if (static_cast<float>(s) == *p) standard = &s;
    if (!next && s > *p) next = &s;
  }
  Check c = made(rule, *p, standard != nullptr);
  if (standard)
    tell(c, "pressure.standard.ok", {{"p", *p}});
  else if (next)
    tell(c, "pressure.standard.next", {{"p", *p}, {"next", *next}});
  else
    tell(c, "pressure.standard.none", {{"p", *p}});
  return c;
}

}  // namespace

/// What the actuator asks of the pump at the nominal pressure, dm³/s: the
/// pump power over the pressure and over the actuator's own share of it.
std::optional<float> need(const Figures& f) {
  const auto nh = f.get("nh"), p = f.get("p");
  if (!nh || !p || *p == 0) return std::nullopt;
  const std::string_view actuator = f.run().actuator();
  return (*nh / *p) / (actuator == "motor" ? kMotorOwnShare : kCylinderOwnShare);
}

/// The delivery of the smallest standard pump at the lowest usual driving
/// speed, as the program would work it out, dm³/s.
float smallestDelivery(float nob) {
  const float gh = static_cast<float>(kDisplacementsCm3[0] / 1000);
  const float nhd = static_cast<float>(kLowestDrivingRpm) / 60.0f;
  return (gh * nhd) * nob;
}

DeliveryTop deliveryTop(float take, float nob) {
  const float high = take * static_cast<float>(kPumpDeliveryMargin);
  const float smallest = smallestDelivery(nob);
  return smallest > high ? DeliveryTop{smallest, true} : DeliveryTop{high, false};
}

bool deliveryHolds(float qhd, float take, float nob) {
  if (!(take > 0)) return false;
  return qhd >= take && qhd <= deliveryTop(take, nob).top;
}

float cylinderTake(const CylinderPair& pair, float v, float kzc, bool pushing) {
  // The rod speed times its factor held in binary32, as cylinder.speed holds
  // it; mm² times m/s is 0.001 dm³/s.
  const double speed = b32(static_cast<double>(v) * kzc);
  const double area = pair.piston * pair.piston - (pushing ? 0 : pair.rod * pair.rod);
  return static_cast<float>(speed * (std::numbers::pi / 4 * area) / 1000);
}

float motorTake(float gm, float nm, float kzc) {
  const double n = b32(static_cast<double>(nm) * kzc);
  return static_cast<float>(static_cast<double>(gm) * n / kMotorVolumetric);
}

std::optional<Take> actuatorTake(const Figures& f) {
  const std::string_view actuator = f.run().actuator();
  // Without a load there is nothing to size the actuator by: the need says so.
  if (const auto q = need(f); q && !(*q > 0)) return Take{*q, "pump.need.power"};
  if (actuator == "cylinder" && f.run().cylinderTable().size() >= 7) {
    const auto load = cylinderLoad(f);
    const auto pair = load ? recommendedPair(cylinderPairs(f), *load) : std::nullopt;
    if (pair) {
      Take t;
      t.q = cylinderTake(*pair, load->v, load->kzc, load->pushing);
      const double v = b32(static_cast<double>(load->v) * load->kzc);
      t.what = "pump.need.cylinder";
      t.piston = pair->piston, t.rod = pair->rod, t.speed = v, t.pushing = load->pushing;
      return t;
    }
  }
  if (actuator == "motor") {
    const auto load = motorLoad(f);
    const auto motor = load ? motorChoice(*load) : std::nullopt;
    if (motor) {
      const double n = b32(static_cast<double>(load->nm) * load->kzc);
      Take t;
      t.q = motorTake(motor->gm, load->nm, load->kzc);
      t.what = "pump.need.motor";
      t.cm3 = static_cast<double>(motor->gm) * 1000, t.speed = n;
      return t;
    }
  }
  const auto q = need(f);
  if (!q) return std::nullopt;
  Take t;
  t.q = *q;
  t.what = "pump.need.power";
  return t;
}

namespace {

/// Tells, after a delivery check's sentence, what the chosen actuator takes.
void tellTake(Check& c, const Take& t) {
  if (t.what == "pump.need.motor")
    tellMore(c, "pump.take.motor", {{"cm3", t.cm3}, {"n", t.speed}, {"eta", kMotorVolumetric}, {"q", t.q}});
  else if (t.what != "pump.need.power")
    tellMore(c, t.pushing ? "pump.take.cylinder.pushing" : "pump.take.cylinder.pulling",
             {{"piston", t.piston}, {"rod", t.rod}, {"v", t.speed}, {"q", t.q}});
}

/// The delivery against what the chosen actuator takes of it: it must cover
/// it, and not exceed it by more than the margin, unless even the smallest
/// standard pump does.
Check pumpDelivery(const Figures& f) {
  const Rule& rule = ruleOf(kPumpRules, "pump.delivery");
  const auto qhd = f.get("qhd"), nob = f.get("nob");
  const auto take = actuatorTake(f);
  if (!qhd || !take || !nob) return notReached(rule);
  const float q = take->q;
  const std::string_view what = take->what;
  // Below the smallest standard pump no standard choice keeps the margin: the
  // smallest pump at the slowest usual speed is the design an engineer signs,
  // its surplus taken off by a throttle (the heat balance counts it).
  const auto [top, smallestPump] = deliveryTop(q, *nob);
  const bool belowSmallest = q > 0 && smallestPump;
  Check c = made(rule, *qhd, deliveryHolds(*qhd, q, *nob));
  c.low = b32(q);
  if (q > 0) c.high = b32(top);
  const double over = (kPumpDeliveryMargin - 1) * 100;
  if (!(q > 0))
    tell(c, "pump.delivery.none", {{"q", q}, {"what", what}});
  else if (*qhd < q)
    tell(c, "pump.delivery.low", {{"qhd", *qhd}, {"q", q}, {"what", what}});
  else if (belowSmallest && *qhd > top)
    tell(c, "pump.delivery.smallest-over",
         {{"qhd", *qhd}, {"q", q}, {"what", what}, {"least", top}, {"gh", kDisplacementsCm3[0]},
          {"rpm", kLowestDrivingRpm}});
  else if (belowSmallest)
    tell(c, "pump.delivery.smallest",
         {{"qhd", *qhd}, {"q", q}, {"what", what}, {"least", top}, {"gh", kDisplacementsCm3[0]},
          {"rpm", kLowestDrivingRpm}});
  else if (*qhd > top)
    tell(c, "pump.delivery.high", {{"qhd", *qhd}, {"q", q}, {"what", what}, {"over", over}});
  else
    tell(c, "pump.delivery.ok", {{"qhd", *qhd}, {"q", q}, {"what", what}, {"over", over}});
  tellTake(c, *take);
  return c;
}

/// The ratio told as a count: whole above ten ("в 1112 раз"), else to three
/// figures.
double countOf(double times) { return times >= 10 ? std::round(times) : times; }

/// Which slip of units, if any, explains the delivery the pump answers give:
/// first a figure outside its plausible band that its slip's factor brings
/// inside; else, for a surplus over the limit, the displacement in cm³ when
/// undoing it leaves the delivery of the order of the need.
const UnitSlip* slipOf(const Figures& f, double times) {
  const UnitSlip* best = nullptr;
  double bestDistance = 0;
  for (const UnitSlip& s : kPumpUnitSlips) {
    const auto x = f.get(s.figure);
    if (!x) continue;
    const double v = *x, undone = v / s.factor;
    const bool outside = v < s.band.low || v > s.band.high;
    const bool inside = undone >= s.band.low && undone <= s.band.high;
    if (!outside || !inside) continue;
    const double distance = std::fabs(std::log(times / s.factor));
    if (!best || distance < bestDistance) best = &s, bestDistance = distance;
  }
  if (best || !(times > kPumpUnitSlipFactor)) return best;
  const UnitSlip& gh = kPumpUnitSlips[0];
  const double undone = times / gh.factor;
  if (undone >= 1 / kPumpOrderBand && undone <= kPumpOrderBand) return &gh;
  return nullptr;
}

/// The catalogue key of a slip's sentence: with "в N раз больше" when the
/// delivery exceeds the need, without when it does not.
std::string_view slipKey(std::string_view figure, bool more) {
  if (figure == "gh") return more ? "pump.units.more.gh" : "pump.units.at.gh";
  if (figure == "nhd") return more ? "pump.units.more.nhd" : "pump.units.at.nhd";
  return more ? "pump.units.more.nob" : "pump.units.at.nob";
}

/// The delivery against the need, for a slip of units in the pump's answers.
Check pumpUnits(const Figures& f) {
  const Rule& rule = ruleOf(kPumpRules, "pump.units");
  const auto qhd = f.get("qhd"), q = need(f), gh = f.get("gh"), nhd = f.get("nhd"), nob = f.get("nob");
  if (!qhd || !q || !gh || !nhd || !nob) return notReached(rule);
  const float high = *q * static_cast<float>(kPumpUnitSlipFactor);
  const double times = *q > 0 ? static_cast<double>(*qhd) / *q : 0;
  const UnitSlip* slip = *q > 0 ? slipOf(f, times) : nullptr;
  const bool over = *q > 0 && *qhd > high;
  Check c = made(rule, *qhd, !over && !slip);
  if (*q > 0) c.high = b32(high);
  const double count = countOf(times);
  const bool more = times > 1;
  if (slip) {
    const std::string_view what = slip->figure;
    const double typed = what == "gh" ? *gh : what == "nhd" ? *nhd : *nob;
    tell(c, slipKey(what, more), {{"qhd", *qhd}, {"q", *q}, {"times", count}, {"typed", typed}, {"undone", typed / slip->factor}});
  } else if (over) {
    tell(c, "pump.units.unexplained", {{"qhd", *qhd}, {"q", *q}, {"times", count}});
  } else {
    tell(c, "pump.units.ok", {{"qhd", *qhd}, {"q", *q}, {"limit", kPumpUnitSlipFactor}});
  }
  return c;
}

/// The volumetric efficiency against the band of working pumps.
Check pumpEfficiency(const Figures& f) {
  const Rule& rule = ruleOf(kPumpRules, "pump.efficiency");
  const auto nob = f.get("nob");
  if (!nob) return notReached(rule);
  const Band band = kPumpVolumetricEfficiency;
  const bool ok = *nob >= band.low && *nob <= band.high;
  Check c = made(rule, *nob, ok);
  c.low = b32(band.low);
  c.high = b32(band.high);
  tell(c, ok ? "pump.efficiency.ok" : "pump.efficiency.slip", {{"nob", *nob}, {"low", band.low}, {"high", band.high}});
  return c;
}

}  // namespace

void pumpChecks(const Figures& f, std::vector<Check>& c) {
  c.push_back(pressureStandard(f));
  c.push_back(pumpDelivery(f));
  c.push_back(pumpUnits(f));
  c.push_back(pumpEfficiency(f));
}

}  // namespace hd::design
