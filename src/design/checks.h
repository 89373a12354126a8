#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_options.h"
#include "design/figures.h"

namespace hd::design {

/// What a check found: the design holds, it does not (or looks like a slip of
/// units), the run ended before the figures the check needs, or the check
/// needs a figure the dialogue does not ask (the stroke for buckling) and says
/// which in its sentence; that one is no warning.
enum class Verdict { Ok, Warn, NotReached, NeedsInput };

/// "ok", "warn", "not-reached" or "needs-input", as the figures file writes it.
std::string_view verdictName(Verdict verdict);

/// One design check: a figure of the run held against a limit.
struct Check {
  std::string_view id;          ///< stable key, e.g. "pump.delivery", "line.pressure.speed"
  Verdict verdict = Verdict::NotReached;
  std::string_view figure;      ///< the figure's code name ("qhd", "v2", "re1", ...)
  double value = 0;             ///< its value (a binary32 value; 0 when not reached)
  std::optional<double> low;    ///< the lowest value that passes, if bounded below
  std::optional<double> high;   ///< the highest value that passes, if bounded above
  std::string_view unit;        ///< unit of value and limits ("dm3/s", "m/s", "" ...)
  std::string_view source;      ///< the standard or textbook of the limit
  std::string_view sentence;    ///< the catalogue key of the sentence below
  bool overflow = false;        ///< the figure came out infinite or not a number
  std::string ru;               ///< one sentence in Russian (UTF-8): what it means, what to change
  std::string en;               ///< the same in English
};

/// One standard choice offered to the engineer.
struct Suggestion {
  std::string_view id;          ///< stable key, e.g. "pump.1500", "tube.suction", "cylinder.2", "motor"
  std::vector<Figure> values;   ///< the choice by name ("gh", "nhd"; "outer", "wall", "inner"; ...)
  std::string ru;               ///< one sentence in Russian (UTF-8)
  std::string en;               ///< the same in English
};

/// The checks and suggestions for one run.
struct Assessment {
  std::vector<Check> checks;
  std::vector<Suggestion> suggestions;
  /// The answers file of the suggested design (one question a line, ASCII,
  /// LF), which passes every check when run; empty when there is none.
  std::string suggestedAnswers;
  /// Why there is no answers file to suggest: no standard design meets the
  /// run's load (the reason, with its figures), or the run ended before every
  /// requirement was entered. Both empty when suggestedAnswers is not.
  std::string noDesignRu, noDesignEn;
};

/// The checks alone, on the figures a run reached. Never throws.
std::vector<Check> judge(const RunFigures& figures, const DesignOptions& options = {});

/// Judges the figures a run reached and suggests the standard design. Never
/// throws; a run that ended early gets the checks its figures allow and the
/// rest as NotReached.
Assessment assess(const RunFigures& figures, const DesignOptions& options = {});

}  // namespace hd::design
