#pragma once
#include <optional>
#include <string>
#include <vector>

#include "io/byte_sink.h"
#include "io/fault.h"
#include "io/line_input.h"
#include "io/report_file.h"
#include "io/statement_observer.h"

namespace hd {

/// Everything a run talks to, so that a whole run can be driven on injected streams.
struct ProgramIo {
  InputSource& keyboard;
  ByteSink& screen;  ///< standard output
  ByteSink& errors;  ///< standard error
  ReportFileSystem& files;
  std::vector<std::string> args;  ///< command-line arguments after the program name
  bool consoleShared = false;     ///< standard input and standard output are one console
  StatementObserver* statements = nullptr;  ///< told of every statement written, or null
};

/// The end-of-run message.
inline constexpr std::string_view kStopMessage = "Stop - Program terminated.\r\n";

/// How a run ended: its exit status and the fault that ended it, if one did
/// (none for a normal end, an interrupt or a screen that went away).
struct RunEnd {
  int status = 0;
  std::optional<FaultCode> fault;
};

/// Runs the dialogue once. Every run ends here, normally or on a fault; the
/// report is closed before the screen.
RunEnd runDialogue(ProgramIo& io);

/// Runs the dialogue once and returns the exit status.
int runProgram(ProgramIo& io);

}  // namespace hd
