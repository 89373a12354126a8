#include "design/choices.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace hd::design {

namespace {

/// Within a band whose ends are taken as binary32, as a typed speed is.
bool inBand(float x, Band b) { return x >= static_cast<float>(b.low) && x <= static_cast<float>(b.high); }

/// A standard tube with what the choice asks of every tube, worked out once:
/// its inner diameter as the program reads it and the pressure its wall holds.
struct TubeRow {
  Tube tube;
  float inner;
  double held;
};

/// The rows of steelTubes(), in its order.
const std::vector<TubeRow>& tubeRows() {
  static const std::vector<TubeRow> rows = [] {
    std::vector<TubeRow> made;
    for (const Tube& t : steelTubes()) made.push_back({t, static_cast<float>(t.inner()), pressureHeld(t)});
    return made;
  }();
  return rows;
}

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

bool nearCritical(double re) { return re > kLowerCriticalReynolds && re <= kTransitionReynolds.low; }

double blasiusOverLaminar(double re) { return (0.3164 / std::pow(re, 0.25)) / (75 / re); }

double nearCriticalExtra(double re, double along) {
  return nearCritical(re) ? along * (blasiusOverLaminar(re) - 1) : 0;
}

double inletPressurePa(double density, double speed, double loss, double suctionHeight) {
  return kAtmospherePa - loss - density * speed * speed / 2 - density * kGravity * suctionHeight;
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
  // The conditions are pure: the cheap ones go first, and the pressure of the
  // last inner diameter asked is kept, since the lighter and heavier tubes of
  // one diameter follow each other.
  double askedInner = -1, askedPressure = 0;
  const auto pressureAt = [&](double inner) {
    if (inner != askedInner) askedInner = inner, askedPressure = pressure.at(inner);
    return askedPressure;
  };
  const auto passes = [&](const TubeRow& row) {
    if (row.inner <= widerThan) return false;
    const float v = tubeSpeed(qhd, row.inner);
    if (!(v >= static_cast<float>(recommended.low))) return false;
    if (regimeCounts && viscosity && *viscosity > 0 && uncertainRegime(reynolds(v, row.inner, *viscosity))) return false;
    return row.held >= pressureAt(row.tube.inner());
  };
  const auto take = [&](const Tube& t) {
    c.tube = t;
    c.pressure = pressureAt(t.inner());
    c.wallNeeded = nominalWallNeeded(c.pressure, t.outer);
    return c;
  };
  const TubeChoice asked = c;
  const std::vector<TubeRow>& rows = tubeRows();
  for (const bool regime : {true, false}) {
    regimeCounts = regime;
    c = asked;
    // The rows are sorted by inner diameter, and the speed in a tube falls as
    // its diameter grows (each binary32 operation of tubeSpeed is monotonic):
    // past the first tube whose fluid runs slower than the band's low end,
    // none passes.
    const auto atNeeded = std::partition_point(rows.begin(), rows.end(),
                                               [&](const TubeRow& row) { return row.inner < c.needed; });
    // No tube up to `widerThan` passes: the walk upward starts above it.
    const auto aboveWider = std::partition_point(rows.begin(), rows.end(),
                                                 [&](const TubeRow& row) { return row.inner <= widerThan; });
    for (auto row = std::max(atNeeded, aboveWider); row != rows.end(); ++row) {
      if (!(tubeSpeed(qhd, row->inner) >= static_cast<float>(recommended.low))) break;
      if (passes(*row)) return take(row->tube);
    }
    // The widest inner diameter below the one needed that has a passing
    // tube, then the lightest passing tube of that diameter. Narrower still
    // is faster still: below the first tube whose fluid runs faster than the
    // band's high end, no diameter is taken.
    std::optional<float> widest;
    for (auto row = std::make_reverse_iterator(atNeeded); row != rows.rend() && !widest; ++row) {
      if (row->inner <= widerThan || tubeSpeed(qhd, row->inner) > static_cast<float>(recommended.high)) break;
      if (passes(*row)) widest = row->inner;
    }
    if (!widest) continue;
    for (auto row = std::partition_point(rows.begin(), atNeeded, [&](const TubeRow& r) { return r.inner < *widest; });
         row != atNeeded && row->inner == *widest; ++row) {
      if (!passes(*row)) continue;
      c.speed = tubeSpeed(qhd, row->inner);
      c.speedMoved = true;
      c.speedOfTube = true;
      c.needed = std::sqrt((qhd * 0.004f) / (c.speed * 3.1416f)) * 1000.0f;
      return take(row->tube);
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
