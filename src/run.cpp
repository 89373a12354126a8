#include "run.h"

#include <cerrno>

#include "calc/stages.h"
#include "io/fault.h"
#include "io/interrupts.h"

namespace hd {

namespace {

/// The channels of one run and the ways it ends.
class Run {
 public:
  explicit Run(ProgramIo& io)
      : io_(io),
        input_(io.keyboard),
        screen_(io.screen, io.statements),
        opener_(io.args, input_, screen_, io.errors, io.files),
        report_(opener_, io.statements),
        keys_(input_, screen_, io.consoleShared) {}

  /// The fault that ended the run (the first, when closing the report faulted too).
  const std::optional<FaultCode>& fault() const { return fault_; }

  int drive() {
    try {
      Dialogue dialogue{screen_, report_, keys_};
      CalcState state;
      runCalculation(state, dialogue);
      return endRun();
    } catch (const RunFault& fault) {
      return abortRun(fault);
    } catch (const RunInterrupted& interrupt) {
      return interrupted(interrupt);
    } catch (const SinkError& e) {
      return screenLost(e.err);
    }
  }

 private:
  /// The normal end: the message, then the report closed before the screen.
  int endRun() {
    screen_.endLineBeforeText();
    screen_.console().write(kStopMessage);
    // A signal while the last block is written ends the run as an interrupt.
    const ExitStatus status = writeOutReport();
    closeScreen();
    return static_cast<int>(status);
  }

  int abortRun(const RunFault& fault) {
    fault_ = fault.code;
    writeError(faultFrame(fault));
    closeReport();
    closeScreen();
    return static_cast<int>(exitStatusOf(fault.code));
  }

  /// Ended by an interrupt like a fault: the report keeps every line written so far.
  int interrupted(const RunInterrupted& interrupt) {
    writeError("\r\nrun interrupted by " + interrupt.cause + "\r\n");
    closeReport();
    closeScreen();
    return interrupt.status;
  }

  /// Standard output refused its bytes (a closed pipe, for one): the report is
  /// still kept, and nothing more is written to the screen.
  int screenLost(int err) {
    if (err == EPIPE) {
      writeError("\r\nrun interrupted: the screen is gone (broken pipe)\r\n");
      closeReport();
      return static_cast<int>(ExitStatus::ScreenGone);
    }
    writeError("\r\nrun interrupted: the screen refused its output\r\n");
    closeReport();
    return static_cast<int>(ExitStatus::Fault);
  }

  /// Writes out the report; a failure of its last block is a write fault. A
  /// signal meanwhile goes on to the caller.
  ExitStatus writeOutReport() {
    try {
      report_.close();
    } catch (const RunFault& fault) {
      if (!fault_) fault_ = fault.code;
      writeError(faultFrame(fault));
      return exitStatusOf(fault.code);
    }
    return ExitStatus::Normal;
  }

  /// The same once the run has ended otherwise: its status stays, and a second
  /// signal while the last block is written changes nothing.
  void closeReport() {
    try {
      writeOutReport();
    } catch (const RunInterrupted&) {
    }
  }

  void closeScreen() {
    try {
      screen_.close();
    } catch (const SinkError&) {
      // Nothing is left to tell the screen.
    } catch (const RunInterrupted&) {
    }
  }

  void writeError(const std::string& text) {
    try {
      io_.errors.write(text);
    } catch (const SinkError&) {
      // Standard error is gone too; the exit status still tells.
    } catch (const RunInterrupted&) {
    }
  }

  ProgramIo& io_;
  LineInput input_;
  ScreenChannel screen_;
  ReportFileOpener opener_;
  ReportChannel report_;
  KeyboardReader keys_;
  std::optional<FaultCode> fault_;
};

}  // namespace

RunEnd runDialogue(ProgramIo& io) {
  Run run(io);
  const int status = run.drive();
  return {status, run.fault()};
}

int runProgram(ProgramIo& io) { return runDialogue(io).status; }

}  // namespace hd
