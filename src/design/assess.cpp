// The checks of a run in the order they are made, and its assessment: the
// checks with the suggested design.
#include "design/check_kit.h"
#include "design/checks.h"

namespace hd::design {

std::vector<Check> judge(const RunFigures& run, const DesignOptions& options) {
  // A check judges; it must never end a run that has already ended well.
  try {
    const Figures f(run, options);
    std::vector<Check> checks;
    pumpChecks(f, checks);
    lineChecks(f, checks);
    actuatorChecks(f, checks);
    driveChecks(f, checks);
    return checks;
  } catch (...) {
    return {};
  }
}

Assessment assess(const RunFigures& run, const DesignOptions& options) {
  Assessment a;
  a.checks = judge(run, options);
  try {
    const Figures f(run, options);
    suggest(f, a);
  } catch (...) {
    a.suggestions.clear();
    a.suggestedAnswers.clear();
  }
  return a;
}

}  // namespace hd::design
