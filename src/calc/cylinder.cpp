#include "calc/layouts.h"
#include "calc/stages.h"

namespace hd {

using namespace layouts;

namespace {

void pullingRow(CalcState& s) {
  s.fi = toReal(s.ifi) / 10.0f;
  s.dp1 = sqrt((s.f * 4000.0f) / (((((s.p * 1000000.0f) - s.php) * (1.0f - (s.fi * s.fi))) - s.pcl) * 3.1416f)) * 1000.0f;
  s.dsht1 = s.dp1 * s.fi;
  s.dp2 = sqrt((s.qhd * 0.004f) / (((1.0f - (s.fi * s.fi)) * s.v) * 3.1416f)) * 1000.0f;
  s.dpcp = (s.dp1 + s.dp2) / 2.0f;
  s.dsht2 = s.dp2 * s.fi;
}

void pushingRow(CalcState& s) {
  s.fi = toReal(s.ifi) / 10.0f;
  s.dp1 = sqrt((s.f * 4000.0f) / ((((s.p * 1000000.0f) - ((1.0f - (s.fi * s.fi)) * s.pcl)) - s.php) * 3.1416f)) * 1000.0f;
  s.dsht1 = s.dp1 * s.fi;
  s.dp2 = sqrt((s.qhd * 0.004f) / (s.v * 3.1416f)) * 1000.0f;
  s.dpcp = (s.dp1 + s.dp2) / 2.0f;
  s.dsht2 = s.dp2 * s.fi;
}

}  // namespace

void cylinderStage(CalcState& s, Dialogue& d) {
  d.screen.write(kModeQuestion);
  d.keys.read({s.mode});
  const CylinderMode mode = s.mode == 4 ? CylinderMode::Pushing : CylinderMode::Pulling;
  const bool pushing = mode == CylinderMode::Pushing;

  d.both(pushing ? Layout(kPushingTitle) : Layout(kPullingTitle));
  d.both(kCylinderTableHeader);
  for (s.ifi = 2; s.ifi <= 8; ++s.ifi) {
    if (pushing) {
      pushingRow(s);
    } else {
      pullingRow(s);
    }
    d.both(pushing ? Layout(kPushingRow) : Layout(kPullingRow), {s.fi, s.dp1, s.dsht1, s.dp2, s.dsht2, s.dpcp});
  }
  d.report.write(kCylinderTableBottom);
}

}  // namespace hd
