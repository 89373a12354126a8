#include "design/check_kit.h"

#include <algorithm>
#include <cmath>

namespace hd::design {

/// The load a cylinder run's pairs are judged by, when the run reached it.
std::optional<CylinderLoad> cylinderLoad(const Figures& f) {
  const auto fv = f.get("f"), v = f.get("v"), p = f.get("p"), php = f.get("php"), pcl = f.get("pcl"), qhd = f.get("qhd");
  if (!fv || !v || !p || !php || !pcl || !qhd) return std::nullopt;
  return CylinderLoad{*fv, *v, *p, *php, *pcl, *qhd, f.run().mode() == "pushing"};
}

std::vector<CylinderPair> cylinderPairs(const Figures& f) {
  std::vector<CylinderPair> pairs;
  const auto load = cylinderLoad(f);
  if (!load) return pairs;
  for (const FigureRow& row : f.run().cylinderTable()) {
    const auto fi = inRow(row, "fi"), dp1 = inRow(row, "dp1"), dp2 = inRow(row, "dp2"), dpcp = inRow(row, "dpcp");
    if (!fi || !dp1 || !dp2 || !dpcp) continue;
    if (auto pair = cylinderPair(*load, *fi, *dp1, *dp2, *dpcp)) pairs.push_back(*pair);
  }
  return pairs;
}

/// The pair to take: the first row whose pair meets the load, else the one
/// that comes nearest to it.
std::optional<CylinderPair> recommendedPair(const std::vector<CylinderPair>& pairs, const CylinderLoad& load) {
  for (const CylinderPair& p : pairs)
    if (p.meets) return p;
  std::optional<CylinderPair> best;
  double bestShare = -1e30;
  for (const CylinderPair& p : pairs) {
    const double share = std::min(load.f > 0 ? p.force / load.f : 1.0f, load.v > 0 ? p.speed / load.v : 1.0f);
    if (share > bestShare) best = p, bestShare = share;
  }
  return best;
}

std::string pairRu(const CylinderPair& p) {
  return "поршень " + R(p.piston) + " мм и шток " + R(p.rod) + " мм (FI = " + R(p.fi) + ")";
}
std::string pairEn(const CylinderPair& p) {
  return "the piston of " + E(p.piston) + " mm with the rod of " + E(p.rod) + " mm (FI = " + E(p.fi) + ")";
}

std::optional<MotorLoad> motorLoad(const Figures& f) {
  const auto g1 = f.get("ggm1"), g2 = f.get("ggm2"), gcp = f.get("ggmcp"), p = f.get("p"), php = f.get("php"),
             pcl = f.get("pcl"), qhd = f.get("qhd"), m = f.get("m"), nm = f.get("nm");
  if (!g1 || !g2 || !gcp || !p || !php || !pcl || !qhd || !m || !nm) return std::nullopt;
  return MotorLoad{*g1, *g2, *gcp, *p, *php + *pcl, *qhd, *m, *nm};
}

std::optional<MotorChoice> motorChoice(const MotorLoad& l) {
  return chooseMotor(l.ggm1, l.ggm2, l.ggmcp, l.p, l.losses, l.qhd, l.nm);
}

namespace {

void cylinderChecks(const Figures& f, std::vector<Check>& out) {
  const auto load = cylinderLoad(f);
  const auto pairs = cylinderPairs(f);
  const auto pair = load ? recommendedPair(pairs, *load) : std::nullopt;
  if (!load || !pair || f.run().cylinderTable().size() < 7) {
    out.push_back(notReached("cylinder.force", "fstd", "kN"));
    out.push_back(notReached("cylinder.speed", "vstd", "m/s"));
    return;
  }
  Check force = made("cylinder.force", "fstd", "kN", pair->force, pair->force >= load->f);
  force.low = b32(load->f);
  Check speed = made("cylinder.speed", "vstd", "m/s", pair->speed, pair->speed >= load->v);
  speed.low = b32(load->v);
  const std::string which = "По ГОСТ 6540-68 " + pairRu(*pair), whichEn = "By GOST 6540-68, " + pairEn(*pair);
  force.ru = which + " дают усилие " + R(pair->force) + " кН при давлении за вычетом потерь" +
             (force.verdict == Verdict::Ok ? ", не меньше заданных " + R(load->f) + " кН."
                                           : ", меньше заданных " + R(load->f) +
                                                 " кН: ни одна строка таблицы не даёт и усилия, и скорости; повысьте давление или подачу.");
  force.en = whichEn + " gives " + E(pair->force) + " kN at the nominal pressure less the losses" +
             (force.verdict == Verdict::Ok ? ", at least the " + E(load->f) + " kN asked."
                                           : ", less than the " + E(load->f) +
                                                 " kN asked: no row of the table gives both force and speed; raise the pressure or the delivery.");
  speed.ru = which + " дают с выбранным насосом скорость штока " + R(pair->speed) + " м/с" +
             (speed.verdict == Verdict::Ok ? ", не меньше заданных " + R(load->v) + " м/с."
                                           : ", меньше заданных " + R(load->v) +
                                                 " м/с: ни одна строка таблицы не даёт и усилия, и скорости; возьмите насос с большей подачей.");
  speed.en = whichEn + " moves the rod at " + E(pair->speed) + " m/s with the pump chosen" +
             (speed.verdict == Verdict::Ok ? ", at least the " + E(load->v) + " m/s asked."
                                           : ", less than the " + E(load->v) +
                                                 " m/s asked: no row of the table gives both force and speed; choose a pump that delivers more.");
  out.push_back(std::move(force));
  out.push_back(std::move(speed));
}

void motorChecks(const Figures& f, std::vector<Check>& out) {
  const auto load = motorLoad(f);
  const auto motor = load ? motorChoice(*load) : std::nullopt;
  if (!motor) {
    out.push_back(notReached("motor.torque", "mstd", "kN*m"));
    out.push_back(notReached("motor.speed", "nstd", "rev/s"));
    return;
  }
  const double cm3 = static_cast<double>(motor->gm) * 1000;
  Check torque = made("motor.torque", "mstd", "kN*m", motor->torque, motor->torque >= load->m);
  torque.low = b32(load->m);
  Check speed = made("motor.speed", "nstd", "rev/s", motor->speed, motor->speed >= load->nm);
  speed.low = b32(load->nm);
  const std::string which = "Гидромотор " + R(cm3) + " см³ по ГОСТ 13824-80 (GГMCP = " + R(load->ggmcp * 1000.0) + " см³)";
  const std::string whichEn = "The motor of " + E(cm3) + " cm³ of GOST 13824-80 (GGMCP = " + E(load->ggmcp * 1000.0) + " cm³)";
  torque.ru = which + " развивает " + R(motor->torque) + " кН·м при давлении за вычетом потерь" +
              (torque.verdict == Verdict::Ok ? ", не меньше заданных " + R(load->m) + " кН·м."
                                             : ", меньше заданных " + R(load->m) + " кН·м: повысьте давление или возьмите гидромотор больше.");
  torque.en = whichEn + " gives " + E(motor->torque) + " kN·m at the nominal pressure less the losses" +
              (torque.verdict == Verdict::Ok ? ", at least the " + E(load->m) + " kN·m asked."
                                             : ", less than the " + E(load->m) + " kN·m asked: raise the pressure or take a larger motor.");
  speed.ru = which + " вращается от выбранного насоса с частотой " + R(motor->speed) + " об/с" +
             (speed.verdict == Verdict::Ok ? ", не меньше заданных " + R(load->nm) + " об/с."
                                           : ", меньше заданных " + R(load->nm) + " об/с: возьмите насос с большей подачей.");
  speed.en = whichEn + " turns at " + E(motor->speed) + " rev/s with the pump chosen" +
             (speed.verdict == Verdict::Ok ? ", at least the " + E(load->nm) + " rev/s asked."
                                           : ", less than the " + E(load->nm) + " rev/s asked: choose a pump that delivers more.");
  out.push_back(std::move(torque));
  out.push_back(std::move(speed));
}

}  // namespace

void actuatorChecks(const Figures& f, std::vector<Check>& c) {
  const RunFigures& run = f.run();
  const bool cylinder = run.actuator() != "motor", motor = run.actuator() != "cylinder";
  if (cylinder) cylinderChecks(f, c);
  if (motor) motorChecks(f, c);
}

}  // namespace hd::design
