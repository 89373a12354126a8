#include <string>
#include <string_view>

#include "io/fault.h"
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

}  // namespace

int main(int argc, char** argv) {
  try {
    hd::platform::Process process(argc, argv);
    const std::vector<std::string>& args = process.arguments();
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "--version")) {
      const std::string text = args[0] == "--help" ? std::string(kUsage) + std::string(hd::platform::kSystemUsage)
                                                   : "hydrodrive " HYDRODRIVE_VERSION "\n";
      return static_cast<int>(process.print(text) ? hd::ExitStatus::Normal : hd::ExitStatus::Fault);
    }
    hd::ProgramIo io = process.io();
    return hd::runProgram(io);
  } catch (const hd::platform::StartFailure& failure) {
    hd::platform::reportStartFailure(failure);
    return static_cast<int>(hd::ExitStatus::Fault);
  }
}
