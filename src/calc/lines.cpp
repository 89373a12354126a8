#include "calc/layouts.h"
#include "calc/stages.h"

namespace hd {

using namespace layouts;

void linesStage(CalcState& s, Dialogue& d) {
  d.screen.write(kLineSpeedPrompt);
  d.keys.read({s.vbc, s.vhp, s.vcl});
  const Real flow = s.qhd * 0.004f;  // four times the delivery in m³/s
  s.dbc = sqrt(flow / (s.vbc * 3.1416f)) * 1000.0f;
  s.dhp = sqrt(flow / (s.vhp * 3.1416f)) * 1000.0f;
  s.dcl = sqrt(flow / (s.vcl * 3.1416f)) * 1000.0f;
  d.both(kLineDiameters, {s.vbc, s.dbc, s.vhp, s.dhp, s.vcl, s.dcl});

  d.screen.write(kTubeDiameterPrompt);
  d.keys.read({s.d1, s.d2, s.d3});
  s.v1 = flow / (((s.d1 * 0.001f) * (s.d1 * 0.001f)) * 3.1416f);
  s.v2 = flow / (((s.d2 * 0.001f) * (s.d2 * 0.001f)) * 3.1416f);
  s.v3 = flow / (((s.d3 * 0.001f) * (s.d3 * 0.001f)) * 3.1416f);
  d.both(kActualSpeeds, {s.d1, s.v1, s.d2, s.v2, s.d3, s.v3});
}

}  // namespace hd
