#include "design/proposal.h"

#include "design/actuator_limits.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "design/answers_text.h"
#include "design/check_kit.h"
#include "design/cylinder_sizes.h"
#include "design/design_limits.h"
#include "design/pump_limits.h"
#include "design/displacements.h"
#include "design/insertion_sort.h"
#include "design/motor_powers.h"
#include "design/nominal_pressures.h"
#include "design/sentences.h"

namespace hd::design {

namespace {

/// What a failing check asks the design to change.
enum class Remedy { Pump, Line, Losses, Actuator };

/// A check's remedy by the first part of its id, so that a check added to a
/// module is repaired by the choice its module judges. The checks of the
/// pressure and the fluid hold what the requirements give: no choice of the
/// design repairs them, and a design that fails them is not offered.
struct RemedyRule {
  std::string_view prefix;
  Remedy remedy;
  std::size_t line;  ///< the line of Remedy::Line
};

constexpr RemedyRule kRemedies[] = {
    {"pump.", Remedy::Pump, 0},
    {"line.suction.", Remedy::Line, 0},
    {"line.pressure.", Remedy::Line, 1},
    {"line.drain.", Remedy::Line, 2},
    {"losses.", Remedy::Losses, 0},
    {"cylinder.", Remedy::Actuator, 0},
    {"motor.", Remedy::Actuator, 0},
};

const RemedyRule* remedyOf(std::string_view id) {
  for (const RemedyRule& r : kRemedies)
    if (id.substr(0, r.prefix.size()) == r.prefix) return &r;
  return nullptr;
}

/// The nominal pressure of GOST 12445-80 a design takes: the one required if
/// it is one of the row (as the program reads it), else the next one above.
float standardPressure(float p, std::optional<float>& replaced) {
  for (double s : kNominalPressuresMPa)
    if (static_cast<float>(s) == p) return p;
  for (double s : kNominalPressuresMPa)
    if (s > p) {
      replaced = p;
      return static_cast<float>(s);
    }
  return p;
}

/// The recommended band of a line's speed at a nominal pressure.
Band defaultBand(std::size_t line, float p) {
  if (line == 0) return kSuctionSpeed;
  if (line == 2) return kDrainSpeed;
  return pressureLineSpeed(p);
}

/// How many standard actuators that meet the load, from the smallest up, a
/// design tries the pump of: the next bores or motors take more, and a pump
/// two or three steps up serves the dialogue's choice as well.
inline constexpr std::size_t kActuatorCandidates = 4;

/// A speed rounded up to the hundredth of a metre a second, read as binary32
/// at or above it.
float upToHundredth(double speed) {
  for (double hundredths = std::ceil(speed * 100);; ++hundredths)
    if (const float s = static_cast<float>(hundredths / 100); static_cast<double>(s) >= speed) return s;
}

class Engine {
 public:
  Engine(const Requirements& r, const JudgedRun* given, bool judging = true)
      : r_(r), given_(given), judging_(judging) {}

  /// Derives the design, then judges and repairs it, a few runs at most.
  Proposal propose() {
    if (!derive() || !judging_) return out_;
    return judgeDerived();
  }

  /// Whether the reasons of a design that fails are told (by default they
  /// are): a search that keeps only its first failure's reason leaves the
  /// sentences of the others unmade. No choice depends on them.
  void tellWhy(bool tell) { tellWhy_ = tell; }

  /// Whether the derivation goes on to the pumps above the candidates' when
  /// the first candidate's has no lines (by default it does). A search that
  /// leaves them out learns the least delivery they start from, for a bound
  /// on their cost (largerPumpsFrom).
  void tryLargerPumps(bool tryThem) { largerPumps_ = tryThem; }

  /// The delivery of the first pump above the candidates', dm³/s, when the
  /// derivation left them untried; none when it tried them or had none to try.
  std::optional<float> largerPumpsFrom() const { return largerFrom_; }

  /// Derives the design: its pressure, pump and lines. False, with the
  /// reason, when they do not derive.
  bool derive() {
    Design& d = design_;
    d.p = standardPressure(r_.p, d.pressureReplaced);
    d.need = (pumpPower(r_) / d.p) / (r_.actuator == ActuatorKind::Motor ? kMotorOwnShare : kCylinderOwnShare);
    if (!(d.need > 0)) {
      fail("nodesign.no-load", {{"need", d.need}});
      return false;
    }
    if (!chooseActuatorPumpAndLines()) {
      tellHigherPressure();
      return false;
    }
    out_.derived = true;
    return true;
  }

  /// Judges the derived design by running its answers, repairing what the
  /// failing checks name, a few runs at most.
  Proposal judgeDerived() {
    Design& d = design_;
    if (!r_.complete()) return fail("nodesign.incomplete", {});
    for (;;) {
      const Answers a = answers();
      d.answers = answersText(a);
      std::shared_ptr<const JudgedRun> judged;
      if (out_.runs == 0 && given_ && given_->passes() && isRunOf(a, given_->figures)) {
        judged = std::make_shared<JudgedRun>(*given_);
      } else {
        judged = std::make_shared<JudgedRun>(judgeAnswers(d.answers, r_.options));
        ++out_.runs;
      }
      out_.run = judged;
      const Figures f(judged->figures, r_.options);
      const bool wallsShort = holdWalls(f);
      actuatorOf(f);
      out_.design = d;
      if (judged->passes() && !wallsShort) {
        // What the pump must deliver is what the design's own actuator takes,
        // as its run's pump.delivery holds it (the candidate that chose the
        // pump may be another row's pair).
        for (const Check& c : judged->checks)
          if (c.id == "pump.delivery" && c.low) out_.design->need = static_cast<float>(*c.low);
        out_.passes = true;
        return out_;
      }
      if (judged->status != 0 || judged->fault)
        return fail("nodesign.fault", {{"code", Literal{judged->fault ? faultName(*judged->fault) : "?"}}});
      if (beyondTables(f)) return out_;
      if (out_.runs >= kMostJudgingRuns) {
        if (const Check* c = firstFailing(*judged)) return failOn("nodesign.check", *c);
        return fail("nodesign.walls", {});
      }
      if (!repair(*judged, f)) return out_;
      if (!deriveLines()) {
        tellHigherPressure();
        return out_;
      }
    }
  }

 private:
  Proposal& fail(std::string_view key, std::initializer_list<Arg> args) {
    out_.passes = false;
    if (!tellWhy_) return out_;
    Said said = say(key, args);
    out_.whyNotRu = std::move(said.ru);
    out_.whyNotEn = std::move(said.en);
    return out_;
  }

  /// No design, for the reason a check gives in its own sentence.
  Proposal& failOn(std::string_view key, const Check& c) {
    fail(key, {{"id", Literal{c.id}}, {"margin", (kPumpDeliveryMargin - 1) * 100}});
    if (!tellWhy_) return out_;
    // A judging run's checks hold their sentences' keys only: the failing
    // one is told by judging that run's figures again, with sentences.
    const Check* told = &c;
    std::vector<Check> again;
    if (c.ru.empty() && out_.run) {
      again = judge(out_.run->figures, r_.options);
      for (const Check& k : again)
        if (k.id == c.id) told = &k;
    }
    out_.whyNotRu.append(1, ' ').append(told->ru);
    out_.whyNotEn.append(1, ' ').append(told->en);
    return out_;
  }

  static const Check* firstFailing(const JudgedRun& run) {
    for (const Check& c : run.checks)
      if (c.verdict == Verdict::Warn || c.verdict == Verdict::NotReached) return &c;
    return nullptr;
  }

  /// What the standard actuators that meet the load take of the pump's
  /// delivery at the speed asked, dm³/s, least first, a few of them: the
  /// pairs of GOST 6540-68 (every row of FI, each row's first bores) whose
  /// force at the nominal pressure with the cylinder's efficiency is at least
  /// F x KЗУ and whose rod holds, the piston's area pushing, the annulus
  /// pulling; or the motors of GOST 13824-80 whose torque with their
  /// efficiency is at least M x KЗУ. The lines' losses, not known yet, are
  /// left to the forecast of each candidate's run. Empty when none does.
  std::vector<float> actuatorTakes() const {
    std::vector<float> takes;
    const Design& d = design_;
    const float kzc = r_.kzc;
    const float need = r_.load * r_.kzu;
    if (r_.actuator == ActuatorKind::Motor) {
      for (double cm3 : kDisplacementsCm3) {
        const float gm = static_cast<float>(cm3 / 1000);
        if (motorOf(gm, d.p, 0, 0).torque >= need) takes.push_back(motorTake(gm, r_.speed, kzc));
        if (takes.size() >= kActuatorCandidates) break;
      }
      return takes;
    }
    CylinderLoad load;
    load.f = r_.load, load.v = r_.speed, load.p = d.p, load.qhd = 0;
    load.pushing = r_.pushing.value_or(false);
    load.kzu = r_.kzu, load.kzc = kzc;
    load.stroke = r_.options.stroke;
    load.mounting = r_.options.mounting;
    // No bore below the one whose whole piston area gives the force at the
    // pressure with the cylinder's efficiency meets it, whatever its rod.
    const double least = static_cast<double>(need) / (kCylinderMechanical * std::numbers::pi / 4 * 1e-9 * d.p * 1e6);
    for (int ifi = 2; ifi <= 8; ++ifi) {
      const float fi = static_cast<float>(ifi) / 10.0f;
      std::size_t inRow = 0;
      for (double bore : kCylinderBoresMm) {
        if (bore * bore < least * (1 - 1e-9)) continue;
        const auto pair = pairAt(load, fi, bore);
        if (!pair || !(pair->force >= need) || !pair->holds()) continue;
        takes.push_back(cylinderTake(*pair, r_.speed, kzc, load.pushing));
        if (++inRow >= kActuatorCandidates) break;
      }
    }
    insertionSort(takes.begin(), takes.end(), std::less<float>());
    takes.erase(std::unique(takes.begin(), takes.end()), takes.end());
    if (takes.size() > kActuatorCandidates) takes.resize(kActuatorCandidates);
    return takes;
  }

  /// The pump's delivery within the margin over what the actuator that the
  /// design's run will choose takes (pump.delivery on the forecast run); over
  /// the candidate's own take when the run cannot be forecast.
  bool forecastDeliveryHolds(float candidate) const {
    float take = candidate;
    if (forecastPair_) take = cylinderTake(*forecastPair_, r_.speed, r_.kzc, r_.pushing.value_or(false));
    if (forecastMotor_) take = motorTake(forecastMotor_->gm, r_.speed, r_.kzc);
    return deliveryHolds(design_.pump.qhd, take, r_.nob);
  }

  /// The actuator first, then the pump for it: from the smallest standard
  /// bore or motor that meets the load up (actuatorTakes), the smallest pump
  /// that delivers what it takes (and the next ones within the margin over
  /// it), whose lines derive and whose forecast run chooses an actuator that
  /// meets the load and holds, the pump's delivery within the margin over
  /// what that actuator takes. When none does, the first candidate's pump
  /// (its judging run then tells what fails). False, with the reason, when
  /// no pump serves or even the first pump's lines do not derive.
  bool chooseActuatorPumpAndLines() {
    Design& d = design_;
    std::vector<float> takes = actuatorTakes();
    // Beyond the standards' tables the power's need is the one there is; the
    // judging run tells the actuator beyond its table.
    if (takes.empty()) takes.push_back(d.need);
    std::optional<PumpChoice> first;
    float firstTake = 0;
    std::vector<float> tried;  // a pump's design is the same whatever take asked it
    for (const float take : takes) {
      const auto least = choosePump(take, r_.nob, r_.rpm);
      if (!least) break;
      if (!first) first = least, firstTake = take;
      const float high = take * static_cast<float>(kPumpDeliveryMargin);
      for (std::optional<PumpChoice> p = least; p && (p->gh == least->gh || p->qhd <= high);
           p = choosePump(std::nextafter(p->qhd, std::numeric_limits<float>::infinity()), r_.nob, r_.rpm)) {
        if (std::find(tried.begin(), tried.end(), p->gh) != tried.end()) continue;
        tried.push_back(p->gh);
        d.pump = *p;
        d.need = take;
        if (deriveLines() && actuatorForecastHolds() && forecastDeliveryHolds(take)) {
          out_.whyNotRu.clear();
          out_.whyNotEn.clear();
          pumpsTried_.push_back(p->gh);
          return true;
        }
      }
    }
    if (!first) {
      const float take = takes.front();
      fail("nodesign.pump-beyond", {{"need", take},
                                    {"largest", kDisplacementsCm3[std::size(kDisplacementsCm3) - 1]},
                                    {"rpm", static_cast<double>(r_.rpm)}});
      return false;
    }
    d.need = firstTake;
    d.pump = *first;
    // Below the smallest standard pump, as the delivery check holds it (its
    // surplus within the margin, or the smallest pump at the slowest usual
    // speed), with every actuator that meets the load: no choice of the
    // lines brings it back.
    const float smallestGh = static_cast<float>(kDisplacementsCm3[0] / 1000);
    if (first->gh == smallestGh && !deliveryHolds(first->qhd, firstTake, r_.nob) && first->qhd >= firstTake) {
      fail("nodesign.below-smallest", {{"need", firstTake},
                                       {"cm3", kDisplacementsCm3[0]},
                                       {"rpm", static_cast<double>(r_.rpm)},
                                       {"qhd", first->qhd},
                                       {"margin", (kPumpDeliveryMargin - 1) * 100}});
      return false;
    }
    pumpsTried_.push_back(first->gh);
    out_.design = d;
    bool derived = deriveLines();
    if (!derived) {
      // No candidate's pump has lines: a larger pump, with the larger
      // actuator its run takes, may (a long suction line keeps the inlet's
      // pressure only at a larger flow). Else the first one's reason is told.
      if (!largerPumps_) {
        largerFrom_ = firstAbove(tried);
      } else if (extendPumps(tried)) {
        out_.whyNotRu.clear();
        out_.whyNotEn.clear();
        out_.design = d;
        return true;
      }
      d.pump = *first;
      d.need = firstTake;
      derived = deriveLines();
    }
    // A rod that breaks or buckles whatever pump is taken: no repair helps.
    if (derived && !actuatorForecastHolds() && forecastPair_ && !forecastPair_->holds()) {
      const CylinderPair& pair = forecastPair_->rodHolds || !forecastBuckles_ ? *forecastPair_ : *forecastBuckles_;
      if (!pair.rodHolds)
        fail("nodesign.rod", {{"piston", pair.piston}, {"rod", pair.rod}, {"stress", pair.rodStress},
                              {"allowed", kRodSteel.allowableMPa()}});
      else
        fail("nodesign.buckling",
             {{"piston", pair.piston}, {"rod", pair.rod}, {"stroke", r_.options.stroke.value_or(0)},
              {"mounting", Literal{mountingName(r_.options.mounting)}},
              {"critical", static_cast<double>(pair.buckling.value_or(0))}, {"factor", kBucklingFactor},
              {"push", static_cast<double>(pair.pushForce)}});
      return false;
    }
    if (derived) {
      out_.whyNotRu.clear();
      out_.whyNotEn.clear();
    }
    return derived;
  }

  /// The pumps above those the candidates asked, in turn: the run chooses its
  /// bore or motor by the pump's delivery (DП2, GГM2), so a larger pump has a
  /// larger actuator, against whose take the delivery's check holds it. The
  /// first whose lines derive and whose forecast run chooses an actuator that
  /// meets the load, the delivery within the margin over what it takes, is
  /// the design; none once the flow outgrows the widest tubes (a larger pump
  /// only widens it) or the table of pumps ends. Without the fluid or the
  /// lines no run is forecast, and none is tried.
  bool extendPumps(const std::vector<float>& tried) {
    if (!r_.fluid || !r_.lines || !(r_.fluid->nyu > 0) || tried.empty()) return false;
    Design& d = design_;
    float highest = 0;
    for (const float gh : tried) highest = std::max(highest, gh);
    for (std::optional<PumpChoice> p = pumpAbove(highest); p; p = pumpAbove(p->gh)) {
      d.pump = *p;
      if (!deriveLines()) {
        if (tooWide_) return false;
        continue;
      }
      if (!actuatorForecastHolds()) continue;
      float take = 0;
      if (forecastPair_) take = cylinderTake(*forecastPair_, r_.speed, r_.kzc, r_.pushing.value_or(false));
      if (forecastMotor_) take = motorTake(forecastMotor_->gm, r_.speed, r_.kzc);
      if (!(take > 0) || !forecastDeliveryHolds(take)) continue;
      d.need = take;
      pumpsTried_.push_back(p->gh);
      return true;
    }
    return false;
  }

  /// The next pump above one of `gh` dm³, its delivery as the program works it out.
  std::optional<PumpChoice> pumpAbove(float gh) const {
    const float qhd = (gh * (static_cast<float>(r_.rpm) / 60.0f)) * r_.nob;
    return choosePump(std::nextafter(qhd, std::numeric_limits<float>::infinity()), r_.nob, r_.rpm);
  }

  /// The delivery of the first pump extendPumps would try.
  std::optional<float> firstAbove(const std::vector<float>& tried) const {
    if (!r_.fluid || !r_.lines || !(r_.fluid->nyu > 0) || tried.empty()) return std::nullopt;
    const auto p = pumpAbove(*std::max_element(tried.begin(), tried.end()));
    return p ? std::optional<float>(p->qhd) : std::nullopt;
  }

  /// The losses of the pressure and drain lines as the dialogue will work
  /// them out for the design's tubes, Pa.
  std::pair<float, float> forecastLosses() const {
    const Fluid& fl = *r_.fluid;
    const LineRuns& runs = *r_.lines;
    const float qhd = design_.pump.qhd;
    return {lineLoss(qhd, static_cast<float>(design_.lines[1].tube.inner()), fl.nyu, fl.rg, runs.lhp, runs.kmhp),
            lineLoss(qhd, static_cast<float>(design_.lines[2].tube.inner()), fl.nyu, fl.rg, runs.lcl, runs.kmcl)};
  }

  /// The cylinder pair or motor that the checks will judge on the design's
  /// run, forecast by the dialogue's own formulas of its table (the bores DП1
  /// and DП2 of each row of FI, or GГM1 and GГM2) from the losses the design's
  /// tubes give: true when it meets the load with its safety factors and its
  /// rod holds. True when the forecast lacks the fluid or the lines (the
  /// judging run then tells).
  bool actuatorForecastHolds() const {
    forecastPair_.reset();
    forecastMotor_.reset();
    if (!r_.fluid || !r_.lines || !(r_.fluid->nyu > 0)) return true;
    const auto [php, pcl] = forecastLosses();
    const Design& d = design_;
    const float p = d.p, qhd = d.pump.qhd;
    if (r_.actuator == ActuatorKind::Motor) {
      const float m = r_.load, nm = r_.speed;
      const float ggm1 = (m * 6.2832f) / (p - ((php + pcl) * 0.000001f));
      const float ggm2 = qhd / nm;
      const float ggmcp = (ggm1 + ggm2) / 2.0f;
      const auto motor = motorChoice(MotorLoad{ggm1, ggm2, ggmcp, p, php + pcl, qhd, m, nm, r_.kzu, r_.kzc});
      forecastMotor_ = motor;
      return motor && motor->meets;
    }
    CylinderLoad load;
    load.f = r_.load, load.v = r_.speed, load.p = p, load.php = php, load.pcl = pcl, load.qhd = qhd;
    load.pushing = r_.pushing.value_or(false);
    load.kzu = r_.kzu, load.kzc = r_.kzc;
    load.stroke = r_.options.stroke;
    load.mounting = r_.options.mounting;
    std::vector<CylinderPair> pairs;
    for (int ifi = 2; ifi <= 8; ++ifi) {
      const float fi = static_cast<float>(ifi) / 10.0f;
      const float share = 1.0f - (fi * fi);
      const float f = load.f, v = load.v;
      float dp1, dp2;
      if (load.pushing) {
        dp1 = std::sqrt((f * 4000.0f) / ((((p * 1000000.0f) - (share * pcl)) - php) * 3.1416f)) * 1000.0f;
        dp2 = std::sqrt((qhd * 0.004f) / (v * 3.1416f)) * 1000.0f;
      } else {
        dp1 = std::sqrt((f * 4000.0f) / (((((p * 1000000.0f) - php) * share) - pcl) * 3.1416f)) * 1000.0f;
        dp2 = std::sqrt((qhd * 0.004f) / ((share * v) * 3.1416f)) * 1000.0f;
      }
      const float dpcp = (dp1 + dp2) / 2.0f;
      // The row's pair is the bore at or above DПCP when that one meets the
      // load; only when it does not are the bores from DП1 to DП2 looked at
      // (an empty range asks the first alone, a large pump's range is wide).
      auto pair = cylinderPair(load, fi, std::numeric_limits<float>::infinity(), 0, dpcp);
      if (!pair || !pair->meets) pair = cylinderPair(load, fi, dp1, dp2, dpcp);
      if (pair) pairs.push_back(*pair);
    }
    const auto pair = recommendedPair(pairs, load);
    forecastPair_ = pair;
    // Where no pair holds, the one told is a rod that holds its stress but
    // buckles, when there is one: the stroke is then what rules the pair out.
    forecastBuckles_.reset();
    for (const CylinderPair& p : pairs)
      if (p.rodHolds && !p.bucklingHolds && (!forecastBuckles_ || p.buckling > forecastBuckles_->buckling))
        forecastBuckles_ = p;
    return pair && pair->meets && pair->holds();
  }

  /// The highest pressure of line i's wall, for each tube, from the
  /// requirements and the design's pump, at least what a judging run found.
  LinePressure pressureOf(std::size_t i) const {
    LinePressureInputs in;
    in.p = design_.p;
    in.qhd = design_.pump.qhd;
    if (r_.fluid) in.rg = r_.fluid->rg, in.nyu = r_.fluid->nyu;
    if (r_.lines) in.lcl = r_.lines->lcl, in.kmcl = r_.lines->kmcl;
    LinePressure lp = linePressure(i, in);
    lp.steadyMPa = std::max(lp.steadyMPa, wallPressure_[i]);
    return lp;
  }

  /// The absolute pressure at the pump's inlet with a suction tube of
  /// `innerMm`, as the inlet check works it out, holds: true when the fluid or
  /// the lines are not known (the judging run tells).
  bool inletHolds(double innerMm) const {
    if (!r_.fluid || !r_.lines || !(r_.fluid->nyu > 0)) return true;
    const float inner = static_cast<float>(innerMm);
    const float v = tubeSpeed(design_.pump.qhd, inner);
    const float along = lineLoss(design_.pump.qhd, inner, r_.fluid->nyu, r_.fluid->rg, r_.lines->lbc, 0);
    const double loss = along + nearCriticalExtra(design_.pump.qhd, inner, along);
    return inletPressurePa(r_.fluid->rg, v, loss, r_.options.suctionHeight) >= kLeastInletPressurePa;
  }

  /// What a laminar line loses beyond the program's along-loss `along` (Pa)
  /// when its Reynolds number lies in the critical zone below 2320: the
  /// regime check holds its limits with the Blasius friction there
  /// (line_checks.cpp, design_limits.h's kLowerCriticalReynolds); 0 elsewhere.
  double nearCriticalExtra(float qhd, float inner, float along) const {
    return design::nearCriticalExtra(reynolds(tubeSpeed(qhd, inner), inner, r_.fluid->nyu), along);
  }

  std::optional<float> viscosity() const {
    return r_.fluid ? std::optional<float>(r_.fluid->nyu) : std::nullopt;
  }

  /// Each line's speed and the narrowest tube for it, then wider tubes where
  /// the losses or an earlier judging run ask them. False, with the reason,
  /// when the table of tubes has none that fits.
  bool deriveLines() {
    tooWide_.reset();
    Design& d = design_;
    const float qhd = d.pump.qhd;
    for (std::size_t i = 0; i < 3; ++i) {
      LineDesign& l = d.lines[i];
      l = LineDesign{};
      l.band = band_[i] ? *band_[i] : defaultBand(i, d.p);
      const auto typed = r_.speeds[i];
      const float chosen = typed ? *typed : static_cast<float>((l.band.low + l.band.high) / 2);
      const auto tube = chooseTube(qhd, chosen, l.band, pressureOf(i), viscosity());
      if (!tube) return noTubeForFlow(i, chosen);
      l.speed = tube->speed;
      l.needed = tube->needed;
      l.tube = tube->tube;
      l.wallNeeded = tube->wallNeeded;
      l.pressure = tube->pressure;
      if (typed && tube->speedMoved) l.replaced = *typed;
      // In binary32, as the tubes are compared when chosen (a 28.8 mm tube is
      // 28.799999... in double, above the binary32 28.8 it must be wider than).
      if (widerThan_[i] > 0 && static_cast<float>(l.tube.inner()) <= widerThan_[i] && !widen(i, widerThan_[i], false))
        return noTube(i, chosen);
    }
    // The suction tube widened until the pump's inlet keeps its pressure.
    while (!inletHolds(d.lines[0].tube.inner()))
      if (!widen(0, static_cast<float>(d.lines[0].tube.inner()), false)) {
        fail("nodesign.inlet", {{"lbc", r_.lines->lbc}, {"least", kLeastInletPressurePa}, {"vlow", d.lines[0].band.low}});
        return false;
      }
    if (!widenForLosses()) return false;
    // A widened tube's line gets the speed its tube gives (to the hundredth
    // above it, within the band): the answer tells the speed the line runs at.
    for (LineDesign& l : d.lines) {
      if (!l.narrowest) continue;
      const float actual = tubeSpeed(qhd, static_cast<float>(l.tube.inner()));
      l.speed = std::min(upToHundredth(std::max(static_cast<double>(actual), l.band.low)), l.speed);
      l.needed = std::sqrt((qhd * 0.004f) / (l.speed * 3.1416f)) * 1000.0f;
    }
    out_.design = d;
    return true;
  }

  /// No tube of GOST 8734-75 carries the pump's delivery in line i within
  /// its band: told with the flow, the widest tube that holds the line's
  /// pressure and what it carries at the band's top speed (tellHigherPressure
  /// adds the pressure that serves).
  bool noTubeForFlow(std::size_t i, float speed) {
    const float qhd = design_.pump.qhd;
    const LinePressure pressure = pressureOf(i);
    const std::vector<Tube>& tubes = steelTubes();
    const Tube* widest = nullptr;
    for (auto t = tubes.rbegin(); t != tubes.rend() && !widest; ++t)
      if (pressureHeld(*t) >= pressure.at(t->inner())) widest = &*t;
    if (!widest) return noTube(i, speed);
    const double top = design_.lines[i].band.high;
    tooWide_ = TooWide{i, qhd, *widest, top, top * (std::numbers::pi / 4 * widest->inner() * widest->inner()) / 1000};
    tellTooWide(std::nullopt);
    return false;
  }

  /// The sentence of a flow too wide for line i's tubes, with the pressure
  /// that serves when one is known.
  void tellTooWide(std::optional<double> higher) {
    const TooWide& w = *tooWide_;
    const std::initializer_list<Arg> args = {{"line", kLineKeys[w.line]},  {"qhd", w.qhd},
                                             {"outer", w.tube.outer},      {"wall", w.tube.wall},
                                             {"inner", w.tube.inner()},    {"top", w.top},
                                             {"carries", w.carries},       {"higher", higher.value_or(0)},
                                             {"highest", kHighestSoughtMPa}};
    fail(higher ? "nodesign.tube.flow" : "nodesign.tube.flow.none", args);
  }

  /// For a design judged (not one of the pressure search's derivations) whose
  /// flow no tube carries: the least higher nominal pressure of the sought
  /// row whose smaller flow has its tubes, told in the reason.
  void tellHigherPressure() {
    if (!judging_ || !tooWide_ || !tellWhy_) return;
    for (const double s : kNominalPressuresMPa) {
      if (!(s > design_.p) || s > kHighestSoughtMPa) continue;
      Requirements at = r_;
      at.p = static_cast<float>(s);
      if (Engine(at, nullptr, false).propose().derived) return tellTooWide(s);
    }
    tellTooWide(std::nullopt);
  }

  bool noTube(std::size_t i, float speed) {
    fail("nodesign.tube", {{"line", kLineKeys[i]}, {"speed", speed}});
    return false;
  }

  /// The next tube wider than `than` mm for line i at its speed.
  bool widen(std::size_t i, float than, bool forLosses) {
    LineDesign& l = design_.lines[i];
    const auto wider = chooseTube(design_.pump.qhd, l.speed, l.band, pressureOf(i), viscosity(), than);
    if (!wider || wider->speedMoved) return false;
    if (!l.narrowest) l.narrowest = static_cast<float>(l.tube.inner());
    l.tube = wider->tube;
    l.wallNeeded = wider->wallNeeded;
    l.pressure = wider->pressure;
    l.widenedForLosses = l.widenedForLosses || forLosses;
    return true;
  }

  /// Widens the pressure and drain tubes, the one that loses more first,
  /// until the losses the program works out for them stay within their share
  /// of the nominal pressure. False, with the reason, when no tube of their
  /// bands brings them within it.
  bool widenForLosses() {
    if (!r_.fluid || !r_.lines || !(r_.fluid->nyu > 0)) return true;
    const Fluid& fl = *r_.fluid;
    const LineRuns& runs = *r_.lines;
    const float qhd = design_.pump.qhd;
    const float limit = (design_.p * 1000000.0f) * static_cast<float>(kLossShare);
    for (int step = 0; step < 200; ++step) {
      const Tube& p = design_.lines[1].tube;
      const Tube& c = design_.lines[2].tube;
      const float innerP = static_cast<float>(p.inner()), innerD = static_cast<float>(c.inner());
      const float lossP = lineLoss(qhd, innerP, fl.nyu, fl.rg, runs.lhp, runs.kmhp);
      const float lossD = lineLoss(qhd, innerD, fl.nyu, fl.rg, runs.lcl, runs.kmcl);
      // As the losses' check and, for a line near the critical zone, its
      // regime check hold them: the latter with the Blasius friction.
      const double extra = nearCriticalExtra(qhd, innerP, lineLoss(qhd, innerP, fl.nyu, fl.rg, runs.lhp, 0)) +
                           nearCriticalExtra(qhd, innerD, lineLoss(qhd, innerD, fl.nyu, fl.rg, runs.lcl, 0));
      if (lossP + lossD <= limit &&
          static_cast<double>(lossP) + lossD + extra <= static_cast<double>(design_.p) * 1e6 * kLossShare)
        return true;
      const std::size_t first = lossP >= lossD ? 1 : 2, second = 3 - first;
      if (!widen(first, static_cast<float>(design_.lines[first].tube.inner()), true) &&
          !widen(second, static_cast<float>(design_.lines[second].tube.inner()), true)) {
        // No wider tube keeps its fluid within its band: the losses stay.
        fail("nodesign.losses", {{"total", lossP + lossD}, {"share", kLossShare * 100}, {"lhp", runs.lhp},
                                 {"lcl", runs.lcl}});
        return false;
      }
    }
    return true;
  }

  Answers answers() const {
    const Design& d = design_;
    Answers a;
    a.p = d.p;
    a.actuator = r_.actuator;
    a.load = r_.load;
    a.speed = r_.speed;
    a.kzu = r_.kzu;
    a.kzc = r_.kzc;
    a.gh = d.pump.gh;
    a.nhd = d.pump.nhd;
    a.nob = r_.nob;
    for (std::size_t i = 0; i < 3; ++i) {
      a.speeds[i] = d.lines[i].speed;
      a.tubes[i] = static_cast<float>(d.lines[i].tube.inner());
    }
    a.fluid = r_.fluid.value_or(Fluid{});
    a.lines = r_.lines.value_or(LineRuns{});
    a.pushing = r_.pushing.value_or(false);
    return a;
  }

  /// The answers are those of the run that reached `run`: every value the
  /// dialogue read, and the actuator and mode, are the same.
  bool isRunOf(const Answers& a, const RunFigures& run) const {
    const Figures f(run, r_.options);
    const bool motor = a.actuator == ActuatorKind::Motor;
    if (run.actuator() != (motor ? "motor" : "cylinder")) return false;
    if (!motor && run.mode() != (a.pushing ? "pushing" : "pulling")) return false;
    const struct {
      std::string_view name;
      float value;
    } read[] = {
        {"p", a.p},           {motor ? "m" : "f", a.load}, {motor ? "nm" : "v", a.speed}, {"kzu", a.kzu},
        {"kzc", a.kzc},       {"gh", a.gh},                {"nhd", a.nhd},                {"nob", a.nob},
        {"vbc", a.speeds[0]}, {"vhp", a.speeds[1]},        {"vcl", a.speeds[2]},          {"d1", a.tubes[0]},
        {"d2", a.tubes[1]},   {"d3", a.tubes[2]},          {"rg", a.fluid.rg},            {"nyu", a.fluid.nyu},
        {"lbc", a.lines.lbc}, {"lhp", a.lines.lhp},        {"lcl", a.lines.lcl},          {"kmhp", a.lines.kmhp},
        {"kmcl", a.lines.kmcl},
    };
    for (const auto& r : read) {
      const auto got = f.get(r.name);
      if (!got || !(*got == r.value)) return false;
    }
    return true;
  }

  /// Each wall against the pressure its line holds on the design's run. True
  /// when one is too thin: the next derivation holds it against that pressure.
  bool holdWalls(const Figures& f) {
    bool shortWall = false;
    for (std::size_t i = 0; i < 3; ++i) {
      LineDesign& l = design_.lines[i];
      l.pressure = linePressure(f, i).at(l.tube.inner());
      l.wallNeeded = nominalWallNeeded(l.pressure, l.tube.outer);
      if (l.tube.wall < l.wallNeeded) {
        wallPressure_[i] = std::max(wallPressure_[i], l.pressure);
        shortWall = true;
      }
    }
    return shortWall;
  }

  /// The cylinder pair or the motor the checks judge on the design's run.
  void actuatorOf(const Figures& f) {
    Design& d = design_;
    d.pair.reset();
    d.motor.reset();
    if (const auto load = cylinderLoad(f); load && r_.actuator == ActuatorKind::Cylinder)
      d.pair = recommendedPair(cylinderPairs(f), *load);
    if (const auto load = motorLoad(f); load && r_.actuator == ActuatorKind::Motor) {
      d.motor = motorChoice(*load);
      d.ggmcp = load->ggmcp;
    }
  }

  /// No design when the actuator the design asks lies beyond the standard's
  /// table: no larger pump or wider tube brings it back.
  bool beyondTables(const Figures& f) {
    if (r_.actuator == ActuatorKind::Cylinder && cylinderLoad(f) && !f.run().cylinderTable().empty() &&
        cylinderPairs(f).empty()) {
      float least = std::numeric_limits<float>::infinity();
      for (const FigureRow& row : f.run().cylinderTable())
        if (const auto dpcp = inRow(row, "dpcp")) least = std::min(least, *dpcp);
      fail("nodesign.bore-beyond", {{"dpcp", least}, {"largest", kCylinderBoresMm[std::size(kCylinderBoresMm) - 1]}});
      return true;
    }
    if (const auto load = motorLoad(f); r_.actuator == ActuatorKind::Motor && load && !motorChoice(*load)) {
      fail("nodesign.motor-beyond", {{"ggmcp", static_cast<double>(load->ggmcp) * 1000},
                                     {"largest", kDisplacementsCm3[std::size(kDisplacementsCm3) - 1]}});
      return true;
    }
    return false;
  }

  /// Changes what the failing checks of a judged run name. False, with the
  /// reason, when no choice of the design repairs them.
  bool repair(const JudgedRun& run, const Figures& f) {
    const Check* up = nullptr;
    const Check* down = nullptr;
    for (const Check& c : run.checks) {
      if (c.verdict == Verdict::Ok || c.verdict == Verdict::NeedsInput) continue;
      const RemedyRule* rule = c.verdict == Verdict::Warn ? remedyOf(c.id) : nullptr;
      if (!rule) {
        failOn("nodesign.check", c);
        return false;
      }
      switch (rule->remedy) {
        case Remedy::Pump:
          // A figure above its limit asks a smaller pump, any other a larger one.
          if (c.high && c.value > *c.high)
            down = &c;
          else
            up = &c;
          break;
        case Remedy::Actuator: up = &c; break;
        case Remedy::Line: repairLine(rule->line, c); break;
        case Remedy::Losses: {
          const auto php = f.get("php"), pcl = f.get("pcl");
          const std::size_t line = php && pcl && *pcl > *php ? 2 : 1;
          widerThan_[line] = std::max(widerThan_[line], static_cast<float>(design_.lines[line].tube.inner()));
          break;
        }
      }
    }
    if (down) {
      // The pump is the smallest that meets the need: a smaller one would not.
      const bool smallest = design_.pump.gh == static_cast<float>(kDisplacementsCm3[0] / 1000);
      if (smallest && !up) {
        fail("nodesign.below-smallest", {{"need", design_.need},
                                         {"cm3", kDisplacementsCm3[0]},
                                         {"rpm", static_cast<double>(r_.rpm)},
                                         {"qhd", design_.pump.qhd},
                                         {"margin", (kPumpDeliveryMargin - 1) * 100}});
      } else {
        failOn("nodesign.check", *down);
      }
      return false;
    }
    if (up) {
      const auto next = choosePump(std::nextafter(design_.pump.qhd, std::numeric_limits<float>::infinity()), r_.nob, r_.rpm);
      if (!next || std::find(pumpsTried_.begin(), pumpsTried_.end(), next->gh) != pumpsTried_.end()) {
        failOn("nodesign.check", *up);
        return false;
      }
      // A larger pump than the delivery's check allows for what the run's own
      // actuator takes would fail that check: the actuator's shortfall is the
      // reason.
      float take = design_.need;
      for (const Check& c : run.checks)
        if (c.id == "pump.delivery" && c.low) take = static_cast<float>(*c.low);
      if (next->qhd > deliveryTop(take, r_.nob).top) {
        failOn("nodesign.margin", *up);
        return false;
      }
      design_.pump = *next;
      pumpsTried_.push_back(next->gh);
      for (float& w : widerThan_) w = 0;  // the tubes follow the new pump's delivery
    }
    return true;
  }

  /// A line's failing check: a speed outside the band the check holds it to
  /// is moved into that band; anything else asks a wider tube.
  void repairLine(std::size_t i, const Check& c) {
    const LineDesign& l = design_.lines[i];
    if (c.figure == kLines[i].chosen && c.low && c.high && !(l.speed >= *c.low && l.speed <= *c.high)) {
      band_[i] = Band{*c.low, *c.high};
      return;
    }
    widerThan_[i] = std::max(widerThan_[i], static_cast<float>(l.tube.inner()));
  }

  static constexpr std::string_view kLineKeys[3] = {"suggest.line.suction", "suggest.line.pressure",
                                                    "suggest.line.drain"};

  const Requirements& r_;
  const JudgedRun* given_;
  bool judging_;  ///< false: the design is derived only, not judged
  bool tellWhy_ = true;  ///< a failure's reason is told
  bool largerPumps_ = true;  ///< the pumps above the candidates' are tried
  std::optional<float> largerFrom_;  ///< where they start, when left untried
  Proposal out_;
  Design design_;
  // What the judging runs have asked, kept from one derivation to the next.
  float widerThan_[3] = {};       ///< each tube wider than this, mm
  double wallPressure_[3] = {};   ///< each wall holding at least this, MPa
  std::optional<Band> band_[3];   ///< a band a check holds the speed to
  std::vector<float> pumpsTried_;
  /// The pair the last forecast of the cylinder found, for the reason a rod gives.
  mutable std::optional<CylinderPair> forecastPair_;
  mutable std::optional<CylinderPair> forecastBuckles_;  ///< the stiffest pair whose rod holds its stress but buckles
  /// The motor the last forecast found.
  mutable std::optional<MotorChoice> forecastMotor_;
  /// The last flow that no tube of a line carried.
  struct TooWide {
    std::size_t line;
    float qhd;
    Tube tube;       ///< the widest that holds the line's pressure
    double top;      ///< the band's top speed, m/s
    double carries;  ///< what that tube carries at it, dm³/s
  };
  std::optional<TooWide> tooWide_;
};

/// The installed power a derived design forecasts, kW: its shaft power from
/// the NH the dialogue works out and the design's own pump, rated up.
std::optional<double> forecastPower(const Design& d, const Requirements& r) {
  return motorRatingKw(pumpShaftPowerKw(pumpPower(r), d.p, d.pump.qhd, r.nob));
}

DesignCost tubeCost(const Design& d, double power) {
  DesignCost c;
  c.power = power;
  for (const LineDesign& l : d.lines) c.tubes += l.tube.inner();
  c.pressureTube = d.lines[1].tube.inner();
  c.p = d.p;
  return c;
}

}  // namespace

std::optional<double> installedPower(const Proposal& p) {
  if (!p.run) return std::nullopt;
  // From the run's figures in double, as the check rates it (its value is
  // kept in binary32, which may lie across a rating the power itself is under).
  const Figures f(p.run->figures, {});
  const auto nh = f.get("nh"), pr = f.get("p"), qhd = f.get("qhd"), nob = f.get("nob");
  if (!nh || !pr || !qhd || !nob) return std::nullopt;
  return motorRatingKw(pumpShaftPowerKw(*nh, *pr, *qhd, *nob));
}

Proposal proposeByLoad(const Requirements& r) {
  try {
    // One pressure's requirements and its engine, whose derivation the
    // judging goes on from (the same engine as a whole proposal's, stopped
    // between its derivation and its first run).
    struct AtPressure {
      Requirements at;
      std::optional<Engine> engine;
    };
    // A pressure's derivation costed by forecast, or, for one whose design
    // needs the pumps above its candidates' (larger), the least its forecast
    // can be: the installed power of the first of them (the power grows with
    // the pump) and no tubes. Such a one is derived only when it comes up.
    struct Candidate {
      DesignCost forecast;
      float p;
      AtPressure* derivation;
      bool larger = false;
    };
    std::vector<std::unique_ptr<AtPressure>> pressures;
    std::vector<Candidate> candidates;
    std::vector<float> underived;  // the pressures with no design derived, in their order
    int derived = 0;
    for (const double s : kNominalPressuresMPa) {
      if (s < kLowestSoughtMPa || s > kHighestSoughtMPa) continue;
      auto slot = std::make_unique<AtPressure>(AtPressure{r, std::nullopt});
      Requirements& at = slot->at;
      at.p = static_cast<float>(s);
      Engine& engine = slot->engine.emplace(at, nullptr, false);
      engine.tellWhy(false);
      engine.tryLargerPumps(false);
      const Proposal d = engine.propose();
      const auto power = d.derived && d.design ? forecastPower(*d.design, at) : std::nullopt;
      if (power) {
        ++derived;
        candidates.push_back({tubeCost(*d.design, *power), at.p, slot.get()});
      } else if (const auto from = d.derived ? std::nullopt : engine.largerPumpsFrom()) {
        const auto least = motorRatingKw(pumpShaftPowerKw(pumpPower(at), at.p, *from, at.nob));
        if (!least) {
          underived.push_back(at.p);
          continue;
        }
        candidates.push_back({DesignCost{*least, 0, 0, at.p}, at.p, slot.get(), true});
      } else {
        underived.push_back(at.p);
        continue;
      }
      pressures.push_back(std::move(slot));
    }
    // No two candidates tie (each has its own pressure, the cost's last
    // member): any sort gives this order.
    const auto cheaper = [](const Candidate& a, const Candidate& b) { return a.forecast < b.forecast; };
    insertionSort(candidates.begin(), candidates.end(), cheaper);
    Proposal best, firstFailed;
    bool anyFailed = false;
    DesignCost bestCost;
    int runs = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const Candidate c = candidates[i];
      if (best.passes && !(c.forecast < bestCost)) break;
      if (c.larger) {
        // Derived now, with the larger pumps, and put in its place by its
        // forecast (never below the least it was costed at).
        AtPressure& slot = *c.derivation;
        Engine& engine = slot.engine.emplace(slot.at, nullptr, false);
        engine.tellWhy(false);
        const Proposal d = engine.propose();
        const auto power = d.derived && d.design ? forecastPower(*d.design, slot.at) : std::nullopt;
        if (!power) {
          underived.insert(std::upper_bound(underived.begin(), underived.end(), c.p), c.p);
          continue;
        }
        ++derived;
        const Candidate now{tubeCost(*d.design, *power), c.p, c.derivation};
        candidates.insert(std::upper_bound(candidates.begin() + static_cast<std::ptrdiff_t>(i) + 1, candidates.end(),
                                           now, cheaper),
                          now);
        continue;
      }
      // Only the first failure's reason is kept: the later ones go untold.
      Proposal judged;
      try {
        Engine& engine = *c.derivation->engine;
        engine.tellWhy(!anyFailed);
        judged = engine.judgeDerived();
      } catch (...) {
        judged = Proposal{};  // as propose() gives
      }
      runs += judged.runs;
      const auto power = judged.passes ? installedPower(judged) : std::nullopt;
      if (!power) {
        if (!anyFailed) firstFailed = std::move(judged);
        anyFailed = true;
        continue;
      }
      const DesignCost cost = tubeCost(*judged.design, *power);
      if (!best.passes || cost < bestCost) best = std::move(judged), bestCost = cost;
    }
    if (!best.passes) {
      if (anyFailed) {
        best = std::move(firstFailed);
      } else {
        // The reason told when no pressure gives a design: the middle of the
        // row's, else the first one's (derived again to be told, the same
        // derivation with its sentences made).
        best = Proposal{};
        if (!underived.empty()) {
          const bool middle = std::find(underived.begin(), underived.end(), 10.0f) != underived.end();
          Requirements at = r;
          at.p = middle ? 10.0f : underived.front();
          best = Engine(at, nullptr, false).propose();
        }
      }
      best.passes = false;
      const float at = best.design ? best.design->p : 10.0f;
      Said said = say("nodesign.pressures", {{"low", kLowestSoughtMPa}, {"high", kHighestSoughtMPa}, {"p", at}});
      best.whyNotRu = said.ru + ' ' + best.whyNotRu;
      best.whyNotEn = said.en + ' ' + best.whyNotEn;
    }
    best.runs = runs;
    best.pressuresDerived = derived;
    return best;
  } catch (...) {
    Proposal none;
    return none;
  }
}

Proposal propose(const Requirements& r, const JudgedRun* given) {
  try {
    return Engine(r, given).propose();
  } catch (...) {
    Proposal none;
    return none;
  }
}

Proposal proposeFor(const Requirements& r, bool pressureGiven) {
  return pressureGiven ? propose(r) : proposeByLoad(r);
}

}  // namespace hd::design
