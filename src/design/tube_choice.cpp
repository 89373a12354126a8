#include "design/choices.h"

#include <algorithm>
#include <cmath>

namespace hd::design {

namespace {

/// Within a band whose ends are taken as binary32, as a typed speed is.
bool inBand(float x, Band b) { return x >= static_cast<float>(b.low) && x <= static_cast<float>(b.high); }

}  // namespace

Band pressureLineSpeed(double pMPa) {
  for (const PressureLineSpeed& row : kPressureLineSpeeds)
    if (static_cast<float>(pMPa) <= static_cast<float>(row.upToMPa)) return row.speed;  // 6.3 as the program reads it
  return kPressureLineSpeeds[std::size(kPressureLineSpeeds) - 1].speed;
}

float tubeSpeed(float qhd, float innerMm) {
  const float flow = qhd * 0.004f;
  const float d = innerMm * 0.001f;
  return flow / ((d * d) * 3.1416f);
}

float reynolds(float speed, float innerMm, float viscosity) { return ((speed * innerMm) * 1000.0f) / viscosity; }

bool uncertainRegime(float re) {
  return re > static_cast<float>(kTransitionReynolds.low) && re < static_cast<float>(kTransitionReynolds.high);
}

double LinePressure::at(double innerMm) const {
  double steady = steadyMPa;
  const float inner = static_cast<float>(innerMm);
  if (lossesCount && viscosity > 0)
    steady = std::max(steady, static_cast<double>(lineLoss(qhd, inner, viscosity, density, length, localSum)) * 1e-6);
  const double shock = qhd > 0 ? shockPaPerMs * static_cast<double>(tubeSpeed(qhd, inner)) * 1e-6 : 0.0;
  return steady + shock;
}

std::optional<TubeChoice> chooseTube(float qhd, float chosenSpeed, Band recommended, const LinePressure& pressure,
                                     std::optional<float> viscosity, float widerThan) {
  if (!(qhd > 0)) return std::nullopt;
  TubeChoice c{};
  c.speedMoved = !inBand(chosenSpeed, recommended);
  c.speed = c.speedMoved ? static_cast<float>((recommended.low + recommended.high) / 2) : chosenSpeed;
  if (!(c.speed > 0)) return std::nullopt;
  c.needed = std::sqrt((qhd * 0.004f) / (c.speed * 3.1416f)) * 1000.0f;
  // A tube passes when its wall holds the line's highest pressure, its flow
  // is clear of the uncertain regime and the fluid in it runs no slower than
  // the band's low end. The first such tube at or above the diameter needed
  // keeps the speed; when there is none, the narrowest one wider than
  // `widerThan` whose fluid stays within the band's high end, at its own speed.
  // When no tube of the band keeps the flow clear of the uncertain regime
  // (the two bands leave none for some flows), the regime is let go: the
  // regime check then says so.
  bool regimeCounts = true;
  const auto passes = [&](const Tube& t, float inner) {
    if (inner <= widerThan) return false;
    if (!(pressureHeld(t) >= pressure.at(t.inner()))) return false;
    const float v = tubeSpeed(qhd, inner);
    if (regimeCounts && viscosity && *viscosity > 0 && uncertainRegime(reynolds(v, inner, *viscosity))) return false;
    return v >= static_cast<float>(recommended.low);
  };
  const auto take = [&](const Tube& t) {
    c.tube = t;
    c.pressure = pressure.at(t.inner());
    c.wallNeeded = nominalWallNeeded(c.pressure, t.outer);
    return c;
  };
  const TubeChoice asked = c;
  for (const bool regime : {true, false}) {
    regimeCounts = regime;
    c = asked;
    for (const Tube& t : steelTubes()) {
      const float inner = static_cast<float>(t.inner());
      if (inner >= c.needed && passes(t, inner)) return take(t);
    }
    // The widest inner diameter below the one needed that has a passing
    // tube, then the lightest passing tube of that diameter.
    const auto& tubes = steelTubes();
    std::optional<float> widest;
    for (auto t = tubes.rbegin(); t != tubes.rend() && !widest; ++t) {
      const float inner = static_cast<float>(t->inner());
      if (inner >= c.needed || !passes(*t, inner)) continue;
      if (tubeSpeed(qhd, inner) > static_cast<float>(recommended.high)) break;  // narrower still is faster still
      widest = inner;
    }
    if (!widest) continue;
    for (const Tube& t : tubes) {
      const float inner = static_cast<float>(t.inner());
      if (inner != *widest || !passes(t, inner)) continue;
      c.speed = tubeSpeed(qhd, inner);
      c.speedMoved = true;
      c.speedOfTube = true;
      c.needed = std::sqrt((qhd * 0.004f) / (c.speed * 3.1416f)) * 1000.0f;
      return take(t);
    }
  }
  return std::nullopt;
}

float lineLoss(float qhd, float innerMm, float viscosity, float density, float length, float localSum) {
  const float v = tubeSpeed(qhd, innerMm);
  const float re = reynolds(v, innerMm, viscosity);
  const float friction = re <= static_cast<float>(kCriticalReynolds) ? 75.0f / re
                                       : 0.3164f / static_cast<float>(std::pow(static_cast<double>(re), 0.25));
  const float along = ((((v * v) * friction) * length) / (innerMm * 0.002f)) * density;
  const float local = (((v * v) * density) * localSum) / 2.0f;
  return along + local;
}

}  // namespace hd::design
