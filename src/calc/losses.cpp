#include "calc/layouts.h"
#include "calc/stages.h"

namespace hd {

using namespace layouts;

Real darcy(Real re) {
  if (re <= 2320.0f) return 75.0f / re;
  return 0.3164f / power(re, 0.25f);
}

void lossesStage(CalcState& s, Dialogue& d) {
  d.screen.write(kFluidPrompt);
  d.keys.read({s.rg, s.nyu});
  d.report.write(kFluidEcho, {s.rg, s.nyu});
  s.re1 = ((s.v1 * s.d1) * 1000.0f) / s.nyu;
  s.re2 = ((s.v2 * s.d2) * 1000.0f) / s.nyu;
  s.re3 = ((s.v3 * s.d3) * 1000.0f) / s.nyu;
  s.l1 = darcy(s.re1);
  s.l2 = darcy(s.re2);
  s.l3 = darcy(s.re3);
  d.both(kReynoldsDarcy, {s.re1, s.l1, s.re2, s.l2, s.re3, s.l3});

  d.screen.write(kLengthPrompt);
  d.keys.read({s.lbc, s.lhp, s.lcl});
  d.report.write(kLengthEcho, {s.lbc, s.lhp, s.lcl});
  s.plbc = ((((s.v1 * s.v1) * s.l1) * s.lbc) / (s.d1 * 0.002f)) * s.rg;
  s.plhp = ((((s.v2 * s.v2) * s.l2) * s.lhp) / (s.d2 * 0.002f)) * s.rg;
  s.plcl = ((((s.v3 * s.v3) * s.l3) * s.lcl) / (s.d3 * 0.002f)) * s.rg;
  d.both(kLossesAlong, {s.plbc, s.plhp, s.plcl});

  d.screen.write(kLocalCoefficientPrompt);
  d.keys.read({s.kmhp, s.kmcl});
  d.report.write(kLocalCoefficientEcho, {s.kmhp, s.kmcl});
  s.pmhp = (((s.v2 * s.v2) * s.rg) * s.kmhp) / 2.0f;
  s.pmcl = (((s.v3 * s.v3) * s.rg) * s.kmcl) / 2.0f;
  d.both(kLocalLosses, {s.pmhp, s.pmcl});

  s.php = s.plhp + s.pmhp;
  s.pcl = s.plcl + s.pmcl;
  d.both(kTotalLosses, {s.php, s.pcl});
}

}  // namespace hd
