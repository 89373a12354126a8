#include "design/design_run.h"

#include "design/check_kit.h"

#include "io/byte_sink.h"
#include "io/discarding_file_system.h"
#include "io/line_input.h"
#include "run.h"

namespace hd::design {

bool JudgedRun::passes() const {
  if (status != 0 || fault || checks.empty()) return false;
  for (const Check& c : checks)
    if (c.verdict == Verdict::Warn || c.verdict == Verdict::NotReached) return false;
  return true;
}

JudgedRun judgeAnswers(const std::string& answers, const DesignOptions& options) {
  JudgedRun judged;
  try {
    StringSource keyboard(answers);
    // The screen and the report are written nowhere: the run's statements
    // reach its figures before any text would be made of them.
    DiscardingSink screen;
    StringSink errors;
    DiscardingFileSystem files;
    ProgramIo io{keyboard, screen, errors, files, {"design.txt"}};
    io.statements = &judged.figures;
    const RunEnd end = runDialogue(io);
    judged.status = end.status;
    judged.fault = end.fault;
    const VerdictsOnly verdicts;
    judged.checks = judge(judged.figures, options);
  } catch (...) {
    judged.status = -1;
    judged.checks.clear();
  }
  return judged;
}

}  // namespace hd::design
