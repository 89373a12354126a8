#pragma once
#include "calc/calc_state.h"
#include "io/keyboard_reader.h"
#include "io/report_channel.h"
#include "io/screen_channel.h"

namespace hd {

/// The three channels a stage talks through.
struct Dialogue {
  ScreenChannel& screen;
  ReportChannel& report;
  KeyboardReader& keys;

  /// A result block: the screen first, then the report, in one layout.
  void both(Layout layout, FieldValues values = {}) {
    screen.write(layout, values);
    report.write(layout, values);
  }
};

/// Useful power of the actuator and pump power.
void powerStage(CalcState& s, Dialogue& d);
/// Pump displacement table and actual pump delivery.
void pumpStage(CalcState& s, Dialogue& d);
/// Needed line diameters and actual fluid speeds in the chosen tubes.
void linesStage(CalcState& s, Dialogue& d);
/// Reynolds numbers, friction coefficients and pressure losses.
void lossesStage(CalcState& s, Dialogue& d);
/// The Darcy friction coefficient of a line: 75/Re up to and including the
/// critical number 2320, the Blasius relation 0.3164/Re^0.25 above it.
Real darcy(Real re);
/// Cylinder piston and rod table.
void cylinderStage(CalcState& s, Dialogue& d);
/// Motor displacement.
void motorStage(CalcState& s, Dialogue& d);

/// The whole calculation: opening stages, the stages in order, the closing
/// texts of the chosen branch. Returns when the run is to end normally.
void runCalculation(CalcState& s, Dialogue& d);

}  // namespace hd
