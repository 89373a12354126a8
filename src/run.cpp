#include "run.h"

#include "calc/stages.h"
#include "io/fault.h"

namespace hd {

namespace {

/// The channels of one run and the ways it ends.
class Run {
 public:
  explicit Run(ProgramIo& io)
      : io_(io),
        input_(io.keyboard),
        screen_(io.screen),
        opener_(io.args, input_, screen_, io.errors, io.files),
        report_(opener_),
        keys_(input_, screen_, io.consoleShared) {}

  int drive() {
    try {
      Dialogue dialogue{screen_, report_, keys_};
      CalcState state;
      runCalculation(state, dialogue);
      return endRun();
    } catch (const RunFault& fault) {
      return abortRun(fault);
    } catch (const SinkError&) {
      return screenLost();
    }
  }

 private:
  /// The normal end: the message, then the report closed before the screen.
  int endRun() {
    screen_.endLineBeforeText();
    screen_.console().write(kStopMessage);
    const ExitStatus status = closeReport();
    closeScreen();
    return static_cast<int>(status);
  }

  int abortRun(const RunFault& fault) {
    writeError(faultFrame(fault));
    closeReport();
    closeScreen();
    return static_cast<int>(exitStatusOf(fault.code));
  }

  /// Standard output refused its bytes: the report is still kept.
  int screenLost() {
    closeReport();
    return static_cast<int>(ExitStatus::Fault);
  }

  /// Writes out the report; a failure of its last block is a write fault.
  ExitStatus closeReport() {
    try {
      report_.close();
    } catch (const RunFault& fault) {
      writeError(faultFrame(fault));
      return exitStatusOf(fault.code);
    }
    return ExitStatus::Normal;
  }

  void closeScreen() {
    try {
      screen_.close();
    } catch (const SinkError&) {
      // Nothing is left to tell the screen.
    }
  }

  void writeError(const std::string& text) {
    try {
      io_.errors.write(text);
    } catch (const SinkError&) {
      // Standard error is gone too; the exit status still tells.
    }
  }

  ProgramIo& io_;
  LineInput input_;
  ScreenChannel screen_;
  ReportFileOpener opener_;
  ReportChannel report_;
  KeyboardReader keys_;
};

}  // namespace

int runProgram(ProgramIo& io) {
  Run run(io);
  return run.drive();
}

}  // namespace hd
