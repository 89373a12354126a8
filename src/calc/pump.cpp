#include "calc/layouts.h"
#include "calc/stages.h"

namespace hd {

using namespace layouts;

void pumpStage(CalcState& s, Dialogue& d) {
  d.both(kPumpTableHeader);
  for (s.nmin = 700; s.nmin <= 1800; s.nmin += 100) {
    s.n = toReal(s.nmin) / 60.0f;
    s.g = s.nh / (s.p * s.n);
    s.gcm = s.g * 1000.0f;
    d.both(kPumpTableRow, {s.n, s.nmin, s.g, s.gcm});
  }
  d.report.write(kPumpTableBottom);

  d.screen.write(kPumpPrompt);
  d.keys.read({s.gh, s.nhd, s.nob});
  d.report.write(kPumpEcho, {s.gh, s.nhd, s.nob});
  s.qhd = (s.gh * s.nhd) * s.nob;
  d.both(kPumpDelivery, {s.qhd});
}

}  // namespace hd
