#include <algorithm>
#include <cmath>

#include "design/actuator_limits.h"
#include "design/check_kit.h"
#include "design/cylinder_sizes.h"
#include "design/displacements.h"

namespace hd::design {

namespace {

/// The actuator's rules (doc/design-checks.md, "The actuator's checks").
constexpr Rule kActuatorRules[] = {
    {"cylinder.force", "fstd", "kN", "Bashta et al. 1982 (mechanical efficiency 0.95)"},
    {"cylinder.speed", "vstd", "m/s", "GOST 6540-68"},
    {"cylinder.rod", "rodstress", "MPa",
     "GOST 1050 steel 45, yield 355 MPa over 2 (Aleksandrov et al.); relief setting 1.15 P (Sveshnikov, Usov 1988)"},
    {"cylinder.buckling", "buckling", "kN",
     "Euler; Johnson 1893 (Shigley); factor 3.5 (Hanchen); relief setting 1.15 P (Sveshnikov, Usov 1988)"},
    {"cylinder.barrel", "sbarrel", "mm",
     "thin-wall or Lame; GOST 1050 steel 45 over 2; relief setting 1.15 P and Joukowsky 1898, as the pressure line"},
    {"motor.torque", "mstd", "kN*m", "Bashta et al. 1982 (mechanical efficiency 0.9)"},
    {"motor.speed", "nstd", "rev/s", "Bashta et al. 1982 (volumetric efficiency 0.95)"},
};

const Rule& rule(std::string_view id) { return ruleOf(kActuatorRules, id); }

/// The catalogue's phrase of each mounting.
struct MountingPhrase {
  Mounting mounting;
  const char* key;
};
constexpr MountingPhrase kMountingPhrases[] = {
    {Mounting::FixedFree, "mounting.fixed-free"},
    {Mounting::Pinned, "mounting.pinned"},
    {Mounting::FixedPinned, "mounting.fixed-pinned"},
    {Mounting::FixedFixed, "mounting.fixed-fixed"},
};

const char* mountingPhrase(Mounting m) {
  for (const MountingPhrase& p : kMountingPhrases)
    if (p.mounting == m) return p.key;
  return "mounting.fixed-free";
}

double shareOfLoad(const CylinderPair& p, const CylinderLoad& load) {
  const double force = load.f > 0 ? p.force / (static_cast<double>(load.f) * load.kzu) : 1.0;
  const double speed = load.v > 0 ? p.speed / (static_cast<double>(load.v) * load.kzc) : 1.0;
  return std::min(force, speed);
}

}  // namespace

/// The load a cylinder run's pairs are judged by, when the run reached it.
std::optional<CylinderLoad> cylinderLoad(const Figures& f) {
  const auto fv = f.get("f"), v = f.get("v"), p = f.get("p"), php = f.get("php"), pcl = f.get("pcl"), qhd = f.get("qhd");
  if (!fv || !v || !p || !php || !pcl || !qhd) return std::nullopt;
  CylinderLoad load;
  load.f = *fv, load.v = *v, load.p = *p, load.php = *php, load.pcl = *pcl, load.qhd = *qhd;
  load.pushing = f.run().mode() == "pushing";
  load.kzu = f.get("kzu").value_or(1);
  load.kzc = f.get("kzc").value_or(1);
  load.stroke = f.options().stroke;
  load.mounting = f.options().mounting;
  return load;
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

/// The pair to take: among the pairs that meet the load and whose rod holds
/// (its stress, and its buckling when it pushes over a stroke given), the one
/// whose FI is nearest the usual rod share at the nominal pressure (the
/// thinner on a tie); when none does, the one of those that hold (of all,
/// when none holds) that comes nearest to the load.
std::optional<CylinderPair> recommendedPair(const std::vector<CylinderPair>& pairs, const CylinderLoad& load) {
  // In tenths, as the rows count FI, so that a tie is a tie.
  const long share = std::lround(rodShare(load.p) * 10);
  std::optional<CylinderPair> best;
  for (const CylinderPair& p : pairs)
    if (p.meets && p.holds() && (!best || std::labs(p.ifi - share) < std::labs(best->ifi - share))) best = p;
  if (best) return best;
  const bool anyHolds = std::any_of(pairs.begin(), pairs.end(), [](const CylinderPair& p) { return p.holds(); });
  double bestShare = -1e300;
  for (const CylinderPair& p : pairs) {
    if (anyHolds && !p.holds()) continue;
    const double s = shareOfLoad(p, load);
    if (!best || s > bestShare) best = p, bestShare = s;
  }
  return best;
}


std::optional<MotorLoad> motorLoad(const Figures& f) {
  const auto g1 = f.get("ggm1"), g2 = f.get("ggm2"), gcp = f.get("ggmcp"), p = f.get("p"), php = f.get("php"),
             pcl = f.get("pcl"), qhd = f.get("qhd"), m = f.get("m"), nm = f.get("nm");
  if (!g1 || !g2 || !gcp || !p || !php || !pcl || !qhd || !m || !nm) return std::nullopt;
  return MotorLoad{*g1, *g2, *gcp, *p, *php + *pcl, *qhd, *m, *nm, f.get("kzu").value_or(1), f.get("kzc").value_or(1)};
}

std::optional<MotorChoice> motorChoice(const MotorLoad& l) {
  return chooseMotor(l.ggm1, l.ggm2, l.ggmcp, l.p, l.losses, l.qhd, l.nm, l.m, l.kzu, l.kzc);
}

namespace {

constexpr std::string_view kCylinderIds[] = {"cylinder.force", "cylinder.speed", "cylinder.rod", "cylinder.buckling",
                                             "cylinder.barrel"};

/// Every cylinder check with one sentence: none reached, or the table beyond.
void cylinderAll(std::vector<Check>& out, bool beyond, const Figures& f) {
  const auto dpcp = f.run().cylinderTable().empty() ? std::nullopt : inRow(f.run().cylinderTable().front(), "dpcp");
  for (std::string_view id : kCylinderIds) {
    if (!beyond) {
      out.push_back(notReached(rule(id)));
      continue;
    }
    // A mean bore that overflowed is told as the overflow it is.
    const double d = dpcp.value_or(0);
    Check c = made(rule(id), std::isfinite(d) ? 0 : d, false);
    tell(c, "cylinder.beyond",
         {{"dpcp", static_cast<double>(dpcp.value_or(0))}, {"last", kCylinderBoresMm[std::size(kCylinderBoresMm) - 1]}});
    out.push_back(std::move(c));
  }
}

/// Adds to a check of a pair that holds the sentence on the rows that do not.
void alsoTell(Check& check, int worstIfi, bool holds, std::string_view key) {
  if (holds && worstIfi != 0) tellMore(check, key, {{"fi", worstIfi / 10.0}});
}

/// The barrel's wall at the pressure line's highest pressure: the relief
/// setting and the shock of a valve closing on the fluid, which the barrel
/// meets through the open port (the figure the pressure line's wall is held
/// at). Without the shock's figures the wall is not worked out on less.
Check barrelCheck(const Figures& f, const CylinderPair& pair, double relief) {
  const Rule& r = rule("cylinder.barrel");
  const auto highest = lineHighestMPa(f, 1);
  if (!highest) {
    Check c = notReached(r);
    tell(c, "cylinder.barrel.shock", {{"piston", pair.piston}, {"relief", relief}});
    return c;
  }
  const double shock = *highest - relief;
  const double allowed = kBarrelSteel.allowableMPa();
  const auto wall = barrelWallMm(*highest, pair.piston);
  Check c = made(r, wall.value_or(0), wall.has_value());
  if (wall) {
    const bool thin = pair.piston / *wall >= kBarrelThinWallRatio;
    tell(c, "cylinder.barrel.ok",
         {{"piston", pair.piston}, {"p", *highest}, {"relief", relief}, {"shock", shock}, {"wall", *wall},
          {"formula", thin ? "barrel.thin" : "barrel.lame"}, {"allowed", allowed}});
  } else {
    tell(c, "cylinder.barrel.none",
         {{"piston", pair.piston}, {"p", *highest}, {"relief", relief}, {"shock", shock}, {"allowed", allowed}});
  }
  return c;
}

void cylinderChecks(const Figures& f, std::vector<Check>& out) {
  const auto load = cylinderLoad(f);
  // A run that ended normally has all seven rows (FI 0.2 to 0.8); fewer, and
  // it ended within the table.
  if (!load || f.run().cylinderTable().size() < 7) return cylinderAll(out, false, f);
  const auto pairs = cylinderPairs(f);
  const auto pair = recommendedPair(pairs, *load);
  if (!pair) return cylinderAll(out, true, f);
  const double fi = static_cast<double>(pair->ifi) / 10;
  // The rod and the buckling push at the relief setting, as the pairs were
  // judged (actuator_choice.cpp).
  const double relief = reliefSettingMPa(load->p);

  const double needF = b32(static_cast<double>(load->f) * load->kzu), needV = b32(static_cast<double>(load->v) * load->kzc);
  Check force = made(rule("cylinder.force"), pair->force, pair->force >= needF);
  force.low = needF;
  tell(force, force.verdict == Verdict::Ok ? "cylinder.force.ok" : "cylinder.force.short",
       {{"piston", pair->piston}, {"rod", pair->rod}, {"fi", fi}, {"eta", kCylinderMechanical},
        {"force", pair->force}, {"need", needF}});
  Check speed = made(rule("cylinder.speed"), pair->speed, pair->speed >= needV);
  speed.low = needV;
  tell(speed, speed.verdict == Verdict::Ok ? "cylinder.speed.ok" : "cylinder.speed.short",
       {{"piston", pair->piston}, {"rod", pair->rod}, {"fi", fi}, {"speed", pair->speed}, {"need", needV}});

  const double allowed = kRodSteel.allowableMPa();
  Check rod = made(rule("cylinder.rod"), pair->rodStress, pair->rodHolds);
  rod.high = b32(allowed);
  tell(rod,
       load->pushing ? (pair->rodHolds ? "cylinder.rod.pushing.ok" : "cylinder.rod.pushing.high")
                     : (pair->rodHolds ? "cylinder.rod.pulling.ok" : "cylinder.rod.pulling.high"),
       {{"piston", pair->piston}, {"rod", pair->rod}, {"relief", relief}, {"ratio", kReliefRatio},
        {"stress", pair->rodStress}, {"allowed", allowed}, {"yield", kRodSteel.yieldMPa}, {"factor", kRodSteel.factor}});

  Check buckling;
  if (!load->pushing) {
    buckling = made(rule("cylinder.buckling"), 0, true);
    tell(buckling, "cylinder.buckling.pulling");
  } else if (!pair->buckling) {
    buckling = notReached(rule("cylinder.buckling"));
    buckling.verdict = Verdict::NeedsInput;
    tell(buckling, "cylinder.buckling.stroke");
  } else {
    const double length = bucklingLengthMm(*load->stroke, load->mounting);
    const bool euler = length / (pair->rod / 4) >= bucklingSlendernessLimit();
    buckling = made(rule("cylinder.buckling"), *pair->buckling, pair->bucklingHolds);
    buckling.low = b32(static_cast<double>(pair->pushForce) * kBucklingFactor);
    tell(buckling, pair->bucklingHolds ? "cylinder.buckling.ok" : "cylinder.buckling.low",
         {{"rod", pair->rod}, {"length", length / 1000}, {"mounting", mountingPhrase(load->mounting)},
          {"critical", *pair->buckling}, {"formula", euler ? "buckling.euler" : "buckling.johnson"},
          {"factor", kBucklingFactor}, {"push", pair->pushForce}, {"relief", relief}, {"ratio", kReliefRatio},
          {"piston", pair->piston}});
  }

  // The rows whose pair breaks, told beside a pair that holds, so that the
  // table's other rows are not taken for good ones.
  int worstRod = 0, worstBuckling = 0;
  for (const CylinderPair& p : pairs) {
    if (!p.rodHolds) worstRod = std::max(worstRod, p.ifi);
    if (!p.bucklingHolds) worstBuckling = std::max(worstBuckling, p.ifi);
  }
  alsoTell(rod, worstRod, pair->rodHolds, "cylinder.rows.rod");
  alsoTell(buckling, worstBuckling, pair->bucklingHolds, "cylinder.rows.buckling");

  out.push_back(std::move(force));
  out.push_back(std::move(speed));
  out.push_back(std::move(rod));
  out.push_back(std::move(buckling));
  out.push_back(barrelCheck(f, *pair, relief));
}

void motorChecks(const Figures& f, std::vector<Check>& out) {
  const auto load = motorLoad(f);
  const auto motor = load ? motorChoice(*load) : std::nullopt;
  if (!load) {
    out.push_back(notReached(rule("motor.torque")));
    out.push_back(notReached(rule("motor.speed")));
    return;
  }
  if (!motor) {
    for (std::string_view id : {"motor.torque", "motor.speed"}) {
      Check c = made(rule(id), std::isfinite(load->ggmcp) ? 0 : load->ggmcp, false);
      tell(c, "motor.beyond",
           {{"gcp", static_cast<double>(load->ggmcp) * 1000},
            {"last", kDisplacementsCm3[std::size(kDisplacementsCm3) - 1]}});
      out.push_back(std::move(c));
    }
    return;
  }
  const double cm3 = static_cast<double>(motor->gm) * 1000, gcp = static_cast<double>(load->ggmcp) * 1000;
  const double needM = b32(static_cast<double>(load->m) * load->kzu), needN = b32(static_cast<double>(load->nm) * load->kzc);
  Check torque = made(rule("motor.torque"), motor->torque, motor->torque >= needM);
  torque.low = needM;
  tell(torque, torque.verdict == Verdict::Ok ? "motor.torque.ok" : "motor.torque.short",
       {{"cm3", cm3}, {"gcp", gcp}, {"eta", kMotorMechanical}, {"torque", motor->torque}, {"need", needM}});
  Check speed = made(rule("motor.speed"), motor->speed, motor->speed >= needN);
  speed.low = needN;
  tell(speed, speed.verdict == Verdict::Ok ? "motor.speed.ok" : "motor.speed.short",
       {{"cm3", cm3}, {"eta", kMotorVolumetric}, {"speed", motor->speed}, {"need", needN}});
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
