#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "run.h"

namespace hd::platform {

/// The process could not be made ready for a run; the message says why.
struct StartFailure {
  std::string message;
};

/// The process as a run sees it: its arguments, its standard streams as the
/// keyboard, the screen and the error stream, and the report's file system.
/// Each system has one source that builds it; the dialogue sees only the
/// interfaces of ProgramIo.
class Process {
 public:
  /// Makes the standard streams and the watch for interrupts ready; throws
  /// StartFailure when the system refuses.
  Process(int argc, char** argv);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// What one run talks to, with the command-line arguments after the program name.
  ProgramIo io();

  /// The error stream that shows the program's own text (code page 866) in
  /// the character set the screen's rule picks for it: UTF-8 at a terminal
  /// that shows UTF-8, the letters at a console, the bytes as they are when
  /// redirected; HYDRODRIVE_CHARSET counts as for the screen. The lines of
  /// `--design` go there; a run's error stream (io().errors) stays as it is.
  ByteSink& errorsAsShown();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

/// Tells on standard error why no run could start.
void reportStartFailure(const StartFailure& failure);

/// The lines of the usage text that differ between systems: where the device
/// names send the report, and the settings of the environment.
extern const std::string_view kSystemUsage;

}  // namespace hd::platform
