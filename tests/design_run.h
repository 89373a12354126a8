#pragma once
// A whole run on typed answers, its figures gathered as it goes, then judged
// by the design checks: the black box the pump and drive check tests share.
#include <string>
#include <string_view>
#include <vector>

#include "design/checks.h"
#include "run_fixture.h"

namespace hd::test {

/// The answers of a run written one question a line with " / " between
/// lines, as the issue and the docs write them: "10 / 1 / 50 0.1 / ...".
inline std::string answersOf(std::string_view slashed) {
  std::string text;
  std::size_t from = 0;
  while (from <= slashed.size()) {
    std::size_t to = slashed.find('/', from);
    if (to == std::string_view::npos) to = slashed.size();
    std::string_view line = slashed.substr(from, to - from);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    text += std::string(line) + "\n";
    from = to + 1;
  }
  return text;
}

struct DesignRun {
  int status = -1;
  hd::RunFigures figures;
  design::Assessment assessment;

  const design::Check* check(std::string_view id) const {
    for (const design::Check& c : assessment.checks)
      if (c.id == id) return &c;
    return nullptr;
  }
  const design::Suggestion* suggestion(std::string_view id) const {
    for (const design::Suggestion& s : assessment.suggestions)
      if (s.id == id) return &s;
    return nullptr;
  }
};

/// Runs the program's core on `slashed` answers and judges the run.
inline DesignRun designRun(std::string_view slashed, const design::DesignOptions& options = {}) {
  DesignRun j;
  MemoryFileSystem files;
  StringSource keyboard(answersOf(slashed));
  StringSink screen, errors;
  ProgramIo io{keyboard, screen, errors, files, {"r.txt"}};
  io.statements = &j.figures;
  j.status = runProgram(io);
  j.assessment = design::assess(j.figures, options);
  return j;
}

/// Whether `text` holds `part`, for a failure message that shows both.
inline bool holds(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace hd::test
