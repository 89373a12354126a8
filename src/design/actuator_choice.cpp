#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "design/actuator_limits.h"
#include "design/choices.h"
#include "design/cylinder_sizes.h"
#include "design/displacements.h"

namespace hd::design {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

std::optional<CylinderPair> pairAt(const CylinderLoad& load, float fi, double bore) {
  // FI is IFI / 10 held in binary32 (0.2 a little above 0.2): the rod is held
  // against the decimal ratio, so that 0.2 of 90 mm asks 18 mm, not 20.
  const long ifi = std::lround(fi * 10);
  const double ratio = static_cast<double>(ifi) / 10;
  const double* rod = std::lower_bound(std::begin(kRodDiametersMm), std::end(kRodDiametersMm), bore * ratio);
  if (rod == std::end(kRodDiametersMm) || *rod >= bore) return std::nullopt;
  const double d2 = bore * bore, annulus = d2 - *rod * *rod;
  const double pa = static_cast<double>(load.p) * 1e6;
  // The force on the rod in kN from the pressures in Pa on the areas in mm²,
  // the drain line's losses on the side the fluid leaves, as the table works
  // it, less the seals' friction (the mechanical efficiency).
  const double k = kPi / 4 * 1e-6 / 1000;
  const double force = kCylinderMechanical * (load.pushing ? k * ((pa - load.php) * d2 - load.pcl * annulus)
                                                           : k * ((pa - load.php) * annulus - load.pcl * d2));
  // dm³/s over mm²: 0.001 m³/s over 1e-6 m², times 4/pi for the circle.
  const double speed = load.qhd * 4000 / (kPi * (load.pushing ? d2 : annulus));
  CylinderPair pair;
  pair.ifi = static_cast<int>(ifi), pair.fi = fi, pair.piston = bore, pair.rod = *rod;
  pair.force = static_cast<float>(force), pair.speed = static_cast<float>(speed);
  // The load times its factor held in binary32, as the checks hold it.
  pair.meets = pair.force >= load.f * load.kzu && pair.speed >= load.v * load.kzc;
  // The rod is held at the relief setting: the most the valve lets through
  // when the cylinder stalls.
  const double relief = reliefSettingMPa(load.p);
  pair.rodStress = static_cast<float>(rodStressMPa(relief, bore, *rod, load.pushing));
  pair.rodHolds = rodHolds(pair.rodStress);
  if (load.pushing && load.stroke) {
    pair.buckling = static_cast<float>(bucklingLoadKN(*rod, bucklingLengthMm(*load.stroke, load.mounting)));
    pair.pushForce = static_cast<float>(relief * kPi / 4 * d2 / 1000);
    pair.bucklingHolds = bucklingHolds(*pair.buckling, pair.pushForce);
  }
  return pair;
}

std::optional<CylinderPair> cylinderPair(const CylinderLoad& load, float fi, float dp1, float dp2, float dpcp) {
  std::optional<CylinderPair> next, between;
  for (double bore : kCylinderBoresMm) {
    if (!next && bore >= dpcp) next = pairAt(load, fi, bore);
    if (bore >= dp1 && bore <= dp2)
      if (auto pair = pairAt(load, fi, bore); pair && pair->meets) between = pair;
    // The bores go up: none after this one is at or below DП2.
    if (next && bore >= dp2) break;
  }
  if (next && !next->meets && between) return between;
  return next;
}

bool bucklingHolds(double criticalKN, double pushKN) { return criticalKN / kBucklingFactor >= pushKN; }
bool rodHolds(double stressMPa) { return stressMPa <= kRodSteel.allowableMPa(); }

double rodStressMPa(double pMPa, double pistonMm, double rodMm, bool pushing) {
  const double rod2 = rodMm * rodMm, piston2 = pistonMm * pistonMm;
  return pMPa * (pushing ? piston2 : piston2 - rod2) / rod2;
}

// Euler's load π²·E·I / L² of a pinned column of the buckling length, and
// J. B. Johnson's parabola (1893) σ = σт − (σт / 2π)² · λ² / E below the
// slenderness λ = π·√(2E / σт) where the two meet (J. E. Shigley, C. R.
// Mischke, "Mechanical engineering design", "Intermediate-length
// columns"); the radius of gyration of a solid round rod is d / 4.
double bucklingSlendernessLimit() { return kPi * std::sqrt(2 * kSteelModulusMPa / kRodSteel.yieldMPa); }

double bucklingLoadKN(double rodMm, double lengthMm) {
  const double area = kPi * rodMm * rodMm / 4, inertia = kPi * std::pow(rodMm, 4) / 64;
  const double slenderness = lengthMm / (rodMm / 4);
  const double sy = kRodSteel.yieldMPa;
  if (slenderness >= bucklingSlendernessLimit())
    return kPi * kPi * kSteelModulusMPa * inertia / (lengthMm * lengthMm) / 1000;
  const double share = sy / (2 * kPi);
  return area * (sy - share * share * slenderness * slenderness / kSteelModulusMPa) / 1000;
}

double bucklingLengthMm(double strokeM, Mounting mounting) {
  for (const MountingLength& m : kBucklingLengths)
    if (m.mounting == mounting) return m.factor * strokeM * 1000;
  return 2 * strokeM * 1000;  // the worst end conditions, for a mounting the table lacks
}

std::optional<double> barrelWallMm(double pMPa, double boreMm) {
  const double s = kBarrelSteel.allowableMPa();
  if (!(pMPa < s)) return std::nullopt;
  const double thin = pMPa * boreMm / (2 * s);
  if (boreMm / thin >= kBarrelThinWallRatio) return thin;
  // Lamé: the hoop stress at the bore p·(r2² + r1²)/(r2² − r1²) equal to σ.
  return boreMm / 2 * (std::sqrt((s + pMPa) / (s - pMPa)) - 1);
}

double rodShare(double pMPa) {
  for (const RodShare& r : kRodShares)
    if (pMPa <= r.upToMPa) return r.share;
  return kRodShares[std::size(kRodShares) - 1].share;
}

MotorChoice motorOf(float gm, float p, float losses, float qhd) {
  const double torque =
      kMotorMechanical * gm * (static_cast<double>(p) - static_cast<double>(losses) * 1e-6) / (2 * kPi);
  return {gm, static_cast<float>(torque), static_cast<float>(kMotorVolumetric * static_cast<double>(qhd) / gm)};
}

std::optional<MotorChoice> chooseMotor(float ggm1, float ggm2, float ggmcp, float p, float losses, float qhd,
                                       float nm, float m, float kzu, float kzc) {
  const auto judged = [&](float gm) {
    MotorChoice c = motorOf(gm, p, losses, qhd);
    c.meets = c.torque >= m * kzu && c.speed >= nm * kzc;
    return c;
  };
  std::optional<MotorChoice> next, between;
  for (double cm3 : kDisplacementsCm3) {
    const float gm = static_cast<float>(cm3 / 1000);
    if (!next && cm3 >= static_cast<double>(ggmcp) * 1000) next = judged(gm);
    if (cm3 >= static_cast<double>(ggm1) * 1000 && cm3 <= static_cast<double>(ggm2) * 1000)
      if (const MotorChoice c = judged(gm); c.meets) between = c;
  }
  if (next && !next->meets && between) return between;
  return next;
}

}  // namespace hd::design
