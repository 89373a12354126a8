#pragma once
// A design judged as the program judges a run: the dialogue run in memory on
// the design's answers file, its figures gathered, then the checks.
#include <optional>
#include <string>
#include <vector>

#include "design/checks.h"
#include "design/design_options.h"
#include "design/figures.h"
#include "io/fault.h"

namespace hd::design {

/// One run of the dialogue on an answers file and its checks.
struct JudgedRun {
  int status = -1;                 ///< the run's exit status
  std::optional<FaultCode> fault;  ///< the fault that ended it, if one did
  RunFigures figures;              ///< what it reached
  std::vector<Check> checks;       ///< judge(figures, options), with their sentences' keys only

  /// The run ended normally and no check warns or was left unmade (a check
  /// that asks for a figure the dialogue does not ask is no warning).
  bool passes() const;
};

/// Runs the program's own dialogue on `answers` (one question a line), its
/// screen and report written nowhere (the same run, its text not made), and
/// judges what it reached: the verdicts, figures and limits, each check's
/// sentence by its key only (its text is made when a failing check is told).
/// Never throws.
JudgedRun judgeAnswers(const std::string& answers, const DesignOptions& options);

}  // namespace hd::design
