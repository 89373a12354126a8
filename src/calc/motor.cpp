#include "calc/layouts.h"
#include "calc/stages.h"

namespace hd {

using namespace layouts;

void motorStage(CalcState& s, Dialogue& d) {
  s.ggm1 = (s.m * 6.2832f) / (s.p - ((s.php + s.pcl) * 0.000001f));
  s.ggm2 = s.qhd / s.nm;
  s.ggmcp = (s.ggm1 + s.ggm2) / 2.0f;
  d.both(kMotorDisplacement, {s.ggm1, s.ggm2, s.ggmcp});
  d.report.write(kMotorAdvice);
}

}  // namespace hd
