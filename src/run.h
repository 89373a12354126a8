#pragma once
#include <string>
#include <vector>

#include "io/byte_sink.h"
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

/// Runs the dialogue once and returns the exit status. Every run ends here,
/// normally or on a fault; the report is closed before the screen.
int runProgram(ProgramIo& io);

}  // namespace hd
