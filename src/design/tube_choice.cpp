#include "design/choices.h"

#include <cmath>

namespace hd::design {

namespace {

bool inBand(double x, Band b) { return x >= b.low && x <= b.high; }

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

std::optional<TubeChoice> chooseTube(float qhd, float chosenSpeed, Band recommended, double pressureMPa,
                                     std::optional<float> viscosity, float widerThan) {
  if (!(qhd > 0)) return std::nullopt;
  TubeChoice c{};
  c.speedMoved = !inBand(chosenSpeed, recommended);
  c.speed = c.speedMoved ? static_cast<float>((recommended.low + recommended.high) / 2) : chosenSpeed;
  if (!(c.speed > 0)) return std::nullopt;
  c.needed = std::sqrt((qhd * 0.004f) / (c.speed * 3.1416f)) * 1000.0f;
  for (const Tube& t : steelTubes()) {
    const float inner = static_cast<float>(t.inner());
    if (inner < c.needed || inner <= widerThan) continue;
    const double wall = wallNeeded(pressureMPa, t.outer);
    if (t.wall < wall) continue;
    if (viscosity && *viscosity > 0 && inBand(reynolds(tubeSpeed(qhd, inner), inner, *viscosity), kTransitionReynolds))
      continue;
    c.tube = t;
    c.wallNeeded = wall;
    return c;
  }
  return std::nullopt;
}

float lineLoss(float qhd, float innerMm, float viscosity, float density, float length, float localSum) {
  const float v = tubeSpeed(qhd, innerMm);
  const float re = reynolds(v, innerMm, viscosity);
  const float friction = re <= 2320.0f ? 75.0f / re
                                       : 0.3164f / static_cast<float>(std::pow(static_cast<double>(re), 0.25));
  const float along = ((((v * v) * friction) * length) / (innerMm * 0.002f)) * density;
  const float local = (((v * v) * density) * localSum) / 2.0f;
  return along + local;
}

}  // namespace hd::design
