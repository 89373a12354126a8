#include "design/check_kit.h"

#include "design/actuator_limits.h"

#include <algorithm>
#include <cmath>

#include "design/heat_limits.h"
#include "design/motor_powers.h"

namespace hd::design {

double pumpShaftPowerKw(double nh, double p, double qhd, double nob) {
  return std::max(nh, reliefSettingMPa(p) * qhd) / (nob * kPumpHydromechanicalEfficiency);
}

std::optional<double> motorRatingKw(double kw) {
  for (const double rated : kMotorPowersKw)
    if (rated >= kw) return rated;
  return std::nullopt;
}

namespace {

/// The drive's rules: the electric motor that turns the pump, and the heat
/// balance of the whole drive (motor_powers.h and heat_limits.h give the
/// values and their reasoning).
constexpr Rule kDriveRules[] = {
    {"drive.motor.power", "ps", "kW",
     "IEC 60072-1 (rated outputs); Bashta et al. 1982 (pump efficiency); relief setting 1.15 P (Sveshnikov, Usov 1988)"},
    {"drive.motor.speed", "rpm", "rev/min", "50 Hz synchronous speeds less the rated slip of IEC motor catalogues"},
    {"drive.heat", "toil", "C",
     "HAWE Fluidlexikon (k, Verlustwärme); tank surface 0.065 V^(2/3); Bashta et al. 1982 (oil limit, energy "
     "balance); relief setting 1.15 P"},
};

/// The power the pump takes at its shaft, kW: the larger of the pump power
/// the dialogue asks (NH) and what the pump delivers at the relief setting
/// (the drive's one, reliefSettingMPa), over the pump's overall efficiency
/// (NOБ times the hydromechanical one).
std::optional<double> shaftPower(const Figures& f) {
  const auto nh = f.get("nh"), p = f.get("p"), qhd = f.get("qhd"), nob = f.get("nob");
  if (!nh || !p || !qhd || !nob) return std::nullopt;
  return pumpShaftPowerKw(*nh, *p, *qhd, *nob);
}

/// The next standard motor output at or above the shaft power.
Check motorPower(const Figures& f) {
  const Rule& rule = ruleOf(kDriveRules, "drive.motor.power");
  const auto ps = shaftPower(f);
  if (!ps) return notReached(rule);
  const auto motor = motorRatingKw(*ps);
  Check c = made(rule, *ps, motor.has_value());
  c.high = kMotorPowersKw[std::size(kMotorPowersKw) - 1];
  const double relief = reliefSettingMPa(*f.get("p"));
  if (motor)
    tell(c, "drive.motor.power.ok",
         {{"ps", *ps}, {"pr", relief}, {"ratio", kReliefRatio}, {"eta", kPumpHydromechanicalEfficiency}, {"motor", *motor}});
  else
    tell(c, "drive.motor.power.beyond", {{"ps", *ps}, {"top", *c.high}});
  return c;
}

/// The pump's speed against the speeds a cage motor at 50 Hz turns at: a
/// synchronous speed or at most the largest slip below it.
Check motorSpeed(const Figures& f) {
  const Rule& rule = ruleOf(kDriveRules, "drive.motor.speed");
  const auto nhd = f.get("nhd");
  if (!nhd) return notReached(rule);
  const double rpm = static_cast<double>(*nhd) * 60;
  int matched = 0, nearest = kSynchronousRpm[0];
  double distance = -1;
  for (int sync : kSynchronousRpm) {
    const double low = sync * (1 - kMostSlip);
    if (!matched && rpm >= low && rpm <= sync) matched = sync;
    const double d = rpm > sync ? rpm - sync : rpm < low ? low - rpm : 0;
    if (distance < 0 || d < distance) distance = d, nearest = sync;
  }
  Check c = made(rule, rpm, matched != 0);
  if (matched) {
    c.low = matched * (1 - kMostSlip);
    c.high = matched;
    tell(c, "drive.motor.speed.ok", {{"rpm", rpm}, {"sync", static_cast<double>(matched)}, {"slip", kMostSlip * 100}});
  } else {
    tell(c, "drive.motor.speed.none", {{"rpm", rpm}, {"near", static_cast<double>(nearest)}, {"slip", kMostSlip * 100}});
  }
  return c;
}

/// The fluid's steady temperature: the power the drive loses at full load,
/// held continuously (the conservative duty), over what the tank gives off.
/// The loss is the drive's input less what the load gets (the energy balance
/// of Bashta et al. 1982; HAWE's Fluidlexikon, "Verlustwärme"), told by part.
/// The losses are those of the one design the checks judge: the actuator the
/// run chose takes what pump.delivery holds the pump to (actuatorTake()).
Check heatBalance(const Figures& f) {
  const Rule& rule = ruleOf(kDriveRules, "drive.heat");
  const auto nh = f.get("nh"), p = f.get("p"), qhd = f.get("qhd"), nob = f.get("nob"), php = f.get("php"),
             pcl = f.get("pcl");
  const auto take = actuatorTake(f);
  const std::string_view actuator = f.run().actuator();
  if (!nh || !p || !qhd || !nob || !php || !pcl || !take || actuator.empty()) return notReached(rule);
  // Powers in kW: MPa times dm³/s.
  const double relief = reliefSettingMPa(*p);
  // The relief valve spills what the pump delivers beyond what the chosen
  // actuator takes at the speed asked (before the run reaches the choice,
  // beyond the need NH / P), at its setting.
  const double surplus = std::max(0.0, static_cast<double>(*qhd) - take->q);
  // The pump's loss: it delivers the whole QHД at the pressure at its outlet,
  // which the relief valve holds at its setting while it spills a surplus;
  // with none, the load's pressure, at most P. What it takes at the shaft
  // beyond that (over NOБ times its hydromechanical efficiency) is heat.
  const double working = surplus > 0 ? relief : static_cast<double>(*p);
  const double pumpLoss = working * *qhd * (1 / (static_cast<double>(*nob) * kPumpHydromechanicalEfficiency) - 1);
  const double reliefLoss = surplus * relief;
  // The lines' loss at the losses the run works out, which are those of the
  // full delivery QHД in the tubes: the take passes them slower and loses
  // less, so this is the most the lines turn into heat.
  const double lineLoss = (static_cast<double>(*php) + *pcl) * 1e-6 * *qhd;
  // The actuator's loss: at the force and speed asked (NH = F x KЗУ x V x KЗС)
  // it gives the load NH and takes from the fluid NH over its efficiency,
  // whatever its size (a larger bore or motor takes more flow at a lower
  // pressure); the difference is its friction and leakage, heat.
  const double own = actuatorEfficiency(actuator == "motor");
  const double actuatorLoss = static_cast<double>(*nh) / own - static_cast<double>(*nh);
  // The throttling: a fixed pump spills over the relief valve only while
  // something holds the actuator to the speed asked (a flow control valve or
  // a throttle in its line), else the actuator would take the whole delivery
  // and run faster. The take leaves the pump at the relief setting and drops
  // across that valve to what the lines and the actuator use (NH / η); the
  // difference is heat, so that the parts add up to the pump's input at its
  // outlet, p' x QHД / (NOБ x 0.9), less NH. Never below 0: the lines' loss
  // counted at the whole QHД may exceed what the take loses.
  const double throttleLoss =
      surplus > 0 ? std::max(0.0, relief * take->q - lineLoss - static_cast<double>(*nh) / own) : 0.0;
  const double loss = pumpLoss + reliefLoss + throttleLoss + lineLoss + actuatorLoss;
  const bool told = f.options().tankLitres.has_value();
  const double litres = told ? *f.options().tankLitres : static_cast<double>(*qhd) * 60 * kTankMinutes;
  const double area = kTankSurfaceFactor * std::cbrt(litres * litres);
  const double givesOff = kTankHeatTransfer * area;  // W/K
  const double t = kAmbientC + loss * 1000 / givesOff;
  Check c = made(rule, t, t <= kOilLimitC);
  c.high = kOilLimitC;
  const char* tank = told ? "drive.heat.tank.told" : "drive.heat.tank.usual";
  const double cooler = loss - givesOff * (kOilLimitC - kAmbientC) / 1000;
  if (!told && t > kOilLimitC) {
    // The tank is the engineer's choice and the duty is not asked: the usual
    // tank is not enough for a drive that works without a break, which is no
    // verdict on a drive that works now and then. Say what it takes.
    const double areaNeeded = loss * 1000 / (kTankHeatTransfer * (kOilLimitC - kAmbientC));
    const double litresNeeded = std::pow(areaNeeded / kTankSurfaceFactor, 1.5);
    Check asked = notReached(rule);
    asked.verdict = Verdict::NeedsInput;
    asked.high = kOilLimitC;
    tell(asked, "drive.heat.duty",
         {{"loss", loss}, {"v", litres}, {"t", t}, {"limit", kOilLimitC}, {"need", litresNeeded}, {"cooler", cooler}});
    return asked;
  }
  if (t <= kOilLimitC)
    tell(c, "drive.heat.ok",
         {{"loss", loss}, {"pump", pumpLoss}, {"relief", reliefLoss}, {"throttle", throttleLoss}, {"lines", lineLoss}, {"actuator", actuatorLoss},
          {"v", litres}, {"tank", tank}, {"a", area}, {"k", kTankHeatTransfer}, {"t", t}, {"amb", kAmbientC},
          {"limit", kOilLimitC}});
  else
    tell(c, "drive.heat.hot",
         {{"loss", loss}, {"pump", pumpLoss}, {"relief", reliefLoss}, {"throttle", throttleLoss}, {"lines", lineLoss}, {"actuator", actuatorLoss},
          {"v", litres}, {"tank", tank}, {"a", area}, {"k", kTankHeatTransfer}, {"t", t}, {"amb", kAmbientC},
          {"limit", kOilLimitC}, {"cooler", cooler}});
  return c;
}

}  // namespace

void driveChecks(const Figures& f, std::vector<Check>& c) {
  c.push_back(motorPower(f));
  c.push_back(motorSpeed(f));
  c.push_back(heatBalance(f));
}

}  // namespace hd::design
