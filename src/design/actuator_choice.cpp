#include "design/choices.h"

#include <cmath>
#include <numbers>

#include "design/cylinder_sizes.h"
#include "design/displacements.h"

namespace hd::design {

namespace {

std::optional<CylinderPair> pairOf(const CylinderLoad& load, float fi, double bore) {
  // FI is IFI / 10 held in binary32 (0.2 a little above 0.2): the rod is held
  // against the decimal ratio, so that 0.2 of 90 mm asks 18 mm, not 20.
  const double ratio = static_cast<double>(std::lround(fi * 10)) / 10;
  const double* rod = nullptr;
  for (const double& r : kRodDiametersMm)
    if (r >= bore * ratio) {
      rod = &r;
      break;
    }
  if (!rod || *rod >= bore) return std::nullopt;
  const double d2 = bore * bore, annulus = d2 - *rod * *rod;
  const double pa = static_cast<double>(load.p) * 1e6;
  // The force on the rod in kN from the pressures in Pa on the areas in mm²,
  // the drain line's losses on the side the fluid leaves, as the table works it.
  const double k = std::numbers::pi / 4 * 1e-6 / 1000;
  const double force = load.pushing ? k * ((pa - load.php) * d2 - load.pcl * annulus)
                                     : k * ((pa - load.php) * annulus - load.pcl * d2);
  // dm³/s over mm²: 0.001 m³/s over 1e-6 m², times 4/pi for the circle.
  const double speed = load.qhd * 4000 / (std::numbers::pi * (load.pushing ? d2 : annulus));
  CylinderPair pair{static_cast<int>(std::lround(fi * 10)), fi, bore, *rod, static_cast<float>(force),
                    static_cast<float>(speed), false};
  pair.meets = pair.force >= load.f && pair.speed >= load.v;
  return pair;
}

}  // namespace

std::optional<CylinderPair> cylinderPair(const CylinderLoad& load, float fi, float dp1, float dp2, float dpcp) {
  std::optional<CylinderPair> next, between;
  for (double bore : kCylinderBoresMm) {
    if (!next && bore >= dpcp) next = pairOf(load, fi, bore);
    if (bore >= dp1 && bore <= dp2)
      if (auto pair = pairOf(load, fi, bore); pair && pair->meets) between = pair;
  }
  if (next && !next->meets && between) return between;
  return next;
}

MotorChoice motorOf(float gm, float p, float losses, float qhd) {
  const double torque = gm * (static_cast<double>(p) - static_cast<double>(losses) * 1e-6) / (2 * std::numbers::pi);
  return {gm, static_cast<float>(torque), static_cast<float>(static_cast<double>(qhd) / gm)};
}

std::optional<MotorChoice> chooseMotor(float ggm1, float ggm2, float ggmcp, float p, float losses, float qhd,
                                       float nm) {
  std::optional<MotorChoice> next, between;
  for (double cm3 : kDisplacementsCm3) {
    const float gm = static_cast<float>(cm3 / 1000);
    if (!next && cm3 >= static_cast<double>(ggmcp) * 1000) next = motorOf(gm, p, losses, qhd);
    if (cm3 >= static_cast<double>(ggm1) * 1000 && cm3 <= static_cast<double>(ggm2) * 1000)
      between = motorOf(gm, p, losses, qhd);
  }
  if (next && next->speed < nm && between) return between;
  return next;
}

}  // namespace hd::design
