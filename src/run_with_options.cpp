#include "run_with_options.h"

#include <cerrno>
#include <utility>

#include "design/check_block.h"
#include "design/checks.h"
#include "design/figures.h"
#include "design/figures_json.h"
#include "io/interrupts.h"

namespace hd {

namespace {

/// Tells two observers of every statement: the run's figures, and the one the
/// caller gave, if any.
class BothObservers final : public StatementObserver {
 public:
  BothObservers(StatementObserver& first, StatementObserver* second) : first_(first), second_(second) {}
  void statement(Channel channel, Layout layout, std::span<const FieldValue> values) override {
    first_.statement(channel, layout, values);
    if (second_) second_->statement(channel, layout, values);
  }

 private:
  StatementObserver& first_;
  StatementObserver* second_;
};

/// Passes the run's file opening on, keeping the names it opened: the figures
/// file must not take the place of the report the run has just written.
class NamesKept final : public ReportFileSystem {
 public:
  explicit NamesKept(ReportFileSystem& files) : files_(files) {}
  std::unique_ptr<ByteSink> openFile(const std::string& name, int& err) override {
    opened_.push_back(name);
    return files_.openFile(name, err);
  }
  std::unique_ptr<ByteSink> openDevice(std::string_view device, int& err) override {
    return files_.openDevice(device, err);
  }
  bool opened(const std::string& name) const {
    for (const std::string& each : opened_)
      if (each == name) return true;
    return false;
  }

 private:
  ReportFileSystem& files_;
  std::vector<std::string> opened_;
};

/// Writes to the screen or the error stream after the run; a stream that is
/// gone takes nothing more. A signal meanwhile goes on to the caller.
void writeAfterRun(ByteSink& sink, std::string_view text) {
  try {
    sink.write(text);
  } catch (const SinkError&) {
  }
}

/// Why the figures file was not written, in words.
constexpr std::pair<WholeFileEnd, std::string_view> kRefusals[] = {
    {WholeFileEnd::Report, "it is the report of the run"},
    {WholeFileEnd::StandardInput, "it is the run's standard input"},
    {WholeFileEnd::StandardOutput, "it is the run's screen (standard output)"},
    {WholeFileEnd::StandardError, "it is the run's standard error"},
};

std::string reasonOf(const WholeFileResult& result) {
  for (const auto& [end, words] : kRefusals)
    if (end == result.end) return std::string(words);
  return std::string(plainReason(result.err));
}

/// Writes the figures file; on failure, the reason.
bool writeFigures(NamesKept& opened, ReportFileSystem& files, const std::string& name, std::string_view bytes,
                  std::string& reason) {
  // The name the report was opened by, for file systems that cannot tell
  // files apart otherwise; the file system itself knows every other name.
  const WholeFileResult result =
      opened.opened(name) ? WholeFileResult{WholeFileEnd::Report, 0} : files.writeWholeFile(name, bytes);
  if (result.end == WholeFileEnd::Written) return true;
  reason = reasonOf(result);
  return false;
}

/// Ends the run after it, on a signal: its message, then its status.
int interrupted(ByteSink& errors, const RunInterrupted& interrupt) {
  try {
    errors.write("\r\nrun interrupted by " + interrupt.cause + "\r\n");
  } catch (const SinkError&) {
  } catch (const RunInterrupted&) {
  }
  return interrupt.status;
}

}  // namespace

int runWithOptions(ProgramIo& io, const Options& options) {
  if (!options.check && !options.figuresFile) return runProgram(io);

  RunFigures figures;
  BothObservers observers(figures, io.statements);
  NamesKept files(io.files);
  ProgramIo observed{io.keyboard, io.screen, io.errors, files, io.args, io.consoleShared, &observers};
  const RunEnd end = runDialogue(observed);
  design::DesignOptions checks;
  options.designGiven.applyTo(checks);
  const design::Assessment assessment = design::assess(figures, checks);

  int status = end.status;
  try {
    if (options.check) writeAfterRun(io.screen, design::checkBlock(assessment));
    if (options.figuresFile) {
      std::string reason;
      if (!writeFigures(files, io.files, *options.figuresFile,
                        design::figuresJson(status, end.fault, figures, assessment), reason)) {
        writeAfterRun(io.errors,
                      "hydrodrive: cannot write the figures file '" + *options.figuresFile + "': " + reason + "\n");
        if (status == static_cast<int>(ExitStatus::Normal)) status = static_cast<int>(ExitStatus::Fault);
      }
    }
  } catch (const RunInterrupted& interrupt) {
    return interrupted(io.errors, interrupt);
  }
  return status;
}

}  // namespace hd
