#pragma once
#include "options.h"
#include "run.h"

namespace hd {

/// Runs the dialogue as runProgram does, then does what the options ask: with
/// --check the design checks are written to the screen after the run's last
/// line; with --figures the figures file is written, through io.files. The
/// run's screen, report and status are those of the same run without options.
/// A figures file that cannot be written is told on the error stream in one
/// line and turns a status of 0 into 1. io.args holds the operands only.
int runWithOptions(ProgramIo& io, const Options& options);

}  // namespace hd
