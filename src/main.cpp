#include <string>
#include <string_view>

#include "io/fault.h"
#include "io/interrupts.h"
#include "platform/system.h"
#include "run.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: hydrodrive [REPORT-FILE]\n"
    "\n"
    "Sizes a volumetric hydraulic drive: one pump feeding a hydraulic cylinder or a\n"
    "hydraulic motor through suction, pressure and drain lines. The program asks its\n"
    "questions in Russian, shows the main results and writes the whole run to the\n"
    "report file (code page 866, lines ended by CR LF). Without REPORT-FILE the name\n"
    "is asked for after the first answer.\n"
    "\n";

/// Writes a text of the program's own (the usage, the version) to the screen.
hd::ExitStatus print(hd::ByteSink& screen, std::string_view text) {
  try {
    screen.write(text);
    return hd::ExitStatus::Normal;
  } catch (const hd::SinkError&) {
    return hd::ExitStatus::Fault;
  } catch (const hd::RunInterrupted& interrupt) {
    return static_cast<hd::ExitStatus>(interrupt.status);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    hd::platform::Process process(argc, argv);
    hd::ProgramIo io = process.io();
    if (io.args.size() == 1 && (io.args[0] == "--help" || io.args[0] == "--version")) {
      const std::string text = io.args[0] == "--help" ? std::string(kUsage) + std::string(hd::platform::kSystemUsage)
                                                      : "hydrodrive " HYDRODRIVE_VERSION "\n";
      return static_cast<int>(print(io.screen, text));
    }
    return hd::runProgram(io);
  } catch (const hd::platform::StartFailure& failure) {
    hd::platform::reportStartFailure(failure);
    return static_cast<int>(hd::ExitStatus::Fault);
  }
}
