#include "calc/layouts.h"
#include "calc/stages.h"

namespace hd {

using namespace layouts;

namespace {

/// Stage 2: asks until the answer is 1 or 2; a rejected answer leaves no trace.
void actuatorTypeStage(CalcState& s, Dialogue& d) {
  do {
    d.screen.write(kTypeQuestion);
    d.keys.read({s.atype});
  } while (s.atype != static_cast<std::int32_t>(ActuatorType::Cylinder) &&
           s.atype != static_cast<std::int32_t>(ActuatorType::Motor));
}

void closeCylinderBranch(Dialogue& d) {
  d.screen.write(kCylinderCheckAdvice);
  d.report.write(kCylinderNote);
  d.report.write(kAsteriskRule);
  d.screen.write(kThermalAdvice);
}

void closeMotorBranch(Dialogue& d) {
  d.screen.write(kMotorCheckAdvice);
  d.report.write(kAsteriskRule);
  d.screen.write(kThermalAdvice);
}

}  // namespace

void runCalculation(CalcState& s, Dialogue& d) {
  d.screen.write(kPressurePrompt);
  d.keys.read({s.p});
  d.report.write(kAsteriskRule);  // the report's first statement opens it
  d.report.write(kPressureEcho, {s.p});

  actuatorTypeStage(s, d);
  powerStage(s, d);
  pumpStage(s, d);
  linesStage(s, d);
  lossesStage(s, d);
  if (s.atype == static_cast<std::int32_t>(ActuatorType::Motor)) {
    motorStage(s, d);
    closeMotorBranch(d);
  } else {
    cylinderStage(s, d);
    closeCylinderBranch(d);
  }
}

}  // namespace hd
