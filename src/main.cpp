#include <string>
#include <string_view>

#include "design/design_command.h"
#include "io/fault.h"
#include "io/interrupts.h"
#include "options.h"
#include "platform/system.h"
#include "run_with_options.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: hydrodrive [OPTION]... [REPORT-FILE]\n"
    "\n"
    "Sizes a volumetric hydraulic drive: one pump feeding a hydraulic cylinder or a\n"
    "hydraulic motor through suction, pressure and drain lines. The program asks its\n"
    "questions in Russian, shows the main results and writes the whole run to the\n"
    "report file (code page 866, lines ended by CR LF). Without REPORT-FILE the name\n"
    "is asked for after the first answer.\n"
    "\n"
    "Options, before REPORT-FILE (-- ends them, for a report named like one; an\n"
    "argument with one dash, such as -rep.txt, is a report name):\n"
    "  --check          after the run, show the design checks and suggestions\n"
    "  --design FILE    no run: read a drive's requirements (JSON; - for standard\n"
    "                   input) and write the answers file of a standard design\n"
    "                   that passes every check; without \"p\" the pressure of\n"
    "                   least installed power (GOST 12445-80, 2.5 to 32 MPa);\n"
    "                   with --check, the checks and the alternatives (1000,\n"
    "                   1500, 3000 rev/min, a pressure step up and down) on\n"
    "                   standard error; status 3 and why on standard error\n"
    "                   when there is none, 1 for wrong requirements or a\n"
    "                   file that cannot be read; a file of one object a line\n"
    "                   gives one JSON line each; --stroke, --mounting,\n"
    "                   --suction-height and --tank stand for their\n"
    "                   requirements in every design, over the file's values;\n"
    "                   not with --figures\n"
    "  --figures FILE   after the run, write every figure it reached, the checks\n"
    "                   and the suggestions to FILE as JSON; the run's status if\n"
    "                   it was written, else 1 after a normal run\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "What the design checks need beyond the answers (a number in the dialogue's\n"
    "own form, with a point; with --design, over the requirements' own):\n"
    "  --stroke METRES  the rod's stroke, for the buckling of a pushing rod\n"
    "  --mounting KIND  how the rod's ends are held: fixed-free, pinned (the\n"
    "                   default), fixed-pinned or fixed-fixed\n"
    "  --suction-height METRES\n"
    "                   the pump's inlet above the tank's oil level (default 0;\n"
    "                   below it, negative)\n"
    "  --tank LITRES    the tank's volume, for the heat balance\n"
    "\n";

/// Writes a text of the program's own (the usage, the version) to the screen;
/// a screen that refuses it is told on the error stream, named by `what`.
hd::ExitStatus print(hd::ByteSink& screen, hd::ByteSink& errors, std::string_view text, std::string_view what) {
  try {
    screen.write(text);
    screen.close();
    return hd::ExitStatus::Normal;
  } catch (const hd::SinkError& e) {
    try {
      errors.write("hydrodrive: cannot write the " + std::string(what) + ": " + std::string(hd::plainReason(e.err)) +
                   "\n");
    } catch (const hd::SinkError&) {
    } catch (const hd::RunInterrupted&) {
    }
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
    hd::Options options = hd::parseOptions(io.args);
    switch (options.action) {
      case hd::Options::Action::Help:
        return static_cast<int>(
            print(io.screen, io.errors, std::string(kUsage) + std::string(hd::platform::kSystemUsage), "usage"));
      case hd::Options::Action::Version:
        return static_cast<int>(print(io.screen, io.errors, "hydrodrive " HYDRODRIVE_VERSION "\n", "version"));
      case hd::Options::Action::Refused:
        print(io.errors, io.errors, options.message, "message");
        return static_cast<int>(hd::ExitStatus::Fault);
      case hd::Options::Action::Run:
        break;
    }
    if (options.designFile) {
      // The design's lines on standard error are shown as the screen is.
      hd::ProgramIo designIo{io.keyboard, io.screen, process.errorsAsShown(), io.files, io.args, io.consoleShared};
      return hd::design::runDesignCommand(*options.designFile, designIo, options.check, options.designGiven);
    }
    io.args = std::move(options.operands);
    return hd::runWithOptions(io, options);
  } catch (const hd::platform::StartFailure& failure) {
    hd::platform::reportStartFailure(failure);
    return static_cast<int>(hd::ExitStatus::Fault);
  }
}
