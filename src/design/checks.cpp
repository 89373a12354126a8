#include "design/checks.h"

namespace hd::design {

std::string_view verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Ok: return "ok";
    case Verdict::Warn: return "warn";
    case Verdict::NeedsInput: return "needs-input";
    case Verdict::NotReached: break;
  }
  return "not-reached";
}

}  // namespace hd::design
