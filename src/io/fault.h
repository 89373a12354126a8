#pragma once
#include <string>
#include <string_view>

namespace hd {

/// Every fault that ends a run. F: input and report file; M: arithmetic.
enum class FaultCode {
  F6100, F6101, F6103, F6104, F6302, F6303,
  F6412, F6414, F6415, F6416, F6417, F6421, F6422,
  F6501, F6502, F6503, F6504,
  M6103, M6104, M6201,
};

/// The statement during which an input or report-file fault came.
enum class Statement { Read, Open, Write };

/// Exit statuses of the program. A run ended by POSIX signal N gives
/// Interrupted + N; the screen gone away gives what SIGPIPE would (128 + 13).
/// On Windows a run ended by Ctrl-C, Ctrl-Break or the console closing gives
/// ControlCExit, the system's STATUS_CONTROL_C_EXIT (0xC000013A).
enum class ExitStatus : int {
  Normal = 0,
  Fault = 1,
  Interrupted = 128,
  DivideByZero = 131,
  Overflow = 132,
  ScreenGone = 141,
  ControlCExit = static_cast<int>(0xC000013AU),
};

/// A fault that ends the run; thrown from where it arises to the one place
/// where the run is driven.
struct RunFault {
  FaultCode code;
  Statement statement = Statement::Read;
  std::string unit = "CON";  ///< file or device name of an F fault
};

/// The keyboard's unit name in fault frames.
inline constexpr std::string_view kKeyboardUnit = "CON";

/// An input fault of a keyboard request.
inline RunFault keyboardFault(FaultCode code) { return {code, Statement::Read, std::string(kKeyboardUnit)}; }

/// The message written to standard error, from its leading CR LF to its last CR LF.
std::string faultFrame(const RunFault& fault);

ExitStatus exitStatusOf(FaultCode code);

/// The fault's code as its frame writes it ("F6501", "M6103").
std::string_view faultName(FaultCode code);

/// The reason line of the fault's frame, after "- ".
std::string_view faultReason(FaultCode code);

/// Whether a fault belongs to the keyboard's reading of numbers.
bool isKeyboardFault(FaultCode code);

/// Why a file that is not the report (the figures file, the usage or the
/// version on the screen) could not be written, in plain words: a name too
/// long, a folder, a size limit, a full disk, each told as what it is.
std::string_view plainReason(int err);

/// The report-file fault for an errno while opening, and while writing.
FaultCode openFaultOf(int err);
FaultCode writeFaultOf(int err);

}  // namespace hd
