#include "calc/layouts.h"
#include "calc/stages.h"

namespace hd {

using namespace layouts;

void powerStage(CalcState& s, Dialogue& d) {
  if (s.atype == static_cast<std::int32_t>(ActuatorType::Cylinder)) {
    d.screen.write(kCylinderCalcTitle);
    d.report.write(kCylinderReportTitle);
    d.screen.write(kForceSpeedPrompt);
    d.keys.read({s.f, s.v});
    d.report.write(kForceSpeedEcho, {s.f, s.v});
    s.ng = s.f * s.v;
    d.both(kCylinderPower, {s.ng});
  } else {
    d.screen.write(kMotorCalcTitle);
    d.report.write(kMotorReportTitle);
    d.screen.write(kTorqueFrequencyPrompt);
    d.keys.read({s.m, s.nm});
    d.report.write(kTorqueFrequencyEcho, {s.m, s.nm});
    s.ng = (s.m * s.nm) * 6.2832f;
    d.both(kMotorPower, {s.ng});
  }
  d.screen.write(kSafetyFactorPrompt);
  d.keys.read({s.kzu, s.kzc});
  d.report.write(kSafetyFactorEcho, {s.kzu, s.kzc});
  s.nh = (s.ng * s.kzu) * s.kzc;
  d.both(kPumpPower, {s.nh});
}

}  // namespace hd
