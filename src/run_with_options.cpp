#include "run_with_options.h"

#include <cerrno>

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
/// gone takes nothing more. False when an interrupt came instead.
bool writeAfterRun(ByteSink& sink, std::string_view text, int& interruptStatus) {
  try {
    sink.write(text);
  } catch (const SinkError&) {
  } catch (const RunInterrupted& interrupt) {
    interruptStatus = interrupt.status;
    return false;
  }
  return true;
}

/// Writes the figures file; on failure, the reason (the text of the report
/// file's fault for the same error).
bool writeFile(ReportFileSystem& files, const std::string& name, std::string_view bytes, std::string& reason) {
  int err = 0;
  std::unique_ptr<ByteSink> file = files.openFile(name, err);
  if (!file) {
    reason = faultReason(openFaultOf(err));
    return false;
  }
  try {
    file->write(bytes);
    file->close();
  } catch (const SinkError& e) {
    reason = faultReason(writeFaultOf(e.err));
    return false;
  }
  return true;
}

}  // namespace

int runWithOptions(ProgramIo& io, const Options& options) {
  if (!options.check && !options.figuresFile) return runProgram(io);

  RunFigures figures;
  BothObservers observers(figures, io.statements);
  NamesKept files(io.files);
  ProgramIo observed{io.keyboard, io.screen, io.errors, files, io.args, io.consoleShared, &observers};
  const RunEnd end = runDialogue(observed);
  const design::Assessment assessment = design::assess(figures, options.design);

  int status = end.status;
  int interrupted = 0;
  if (options.check && !writeAfterRun(io.screen, design::checkBlock(assessment), interrupted)) return interrupted;
  if (options.figuresFile) {
    std::string reason;
    try {
      const bool written =
          files.opened(*options.figuresFile)
              ? (reason = "it is the report of the run", false)
              : writeFile(io.files, *options.figuresFile, design::figuresJson(status, end.fault, figures, assessment),
                          reason);
      if (!written) {
        const std::string line = "hydrodrive: cannot write the figures file '" + *options.figuresFile + "': " + reason + "\n";
        if (!writeAfterRun(io.errors, line, interrupted)) return interrupted;
        if (status == static_cast<int>(ExitStatus::Normal)) status = static_cast<int>(ExitStatus::Fault);
      }
    } catch (const RunInterrupted& interrupt) {
      return interrupt.status;
    }
  }
  return status;
}

}  // namespace hd
