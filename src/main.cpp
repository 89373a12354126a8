#include <clocale>
#include <csignal>
#include <cstring>
#include <langinfo.h>
#include <memory>
#include <string_view>
#include <unistd.h>

#include "io/interrupts.h"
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
    "\n"
    "Device names as REPORT-FILE: CON or USER (the screen), ERR (standard error),\n"
    "NUL (discarded), PRN or LPT1 (/dev/lp0), COM1, AUX or LINE (/dev/ttyS0).\n"
    "\n"
    "Answers can come from a file, one question per line:\n"
    "  hydrodrive report.txt < answers.txt\n"
    "Read a report on a UTF-8 system with: iconv -f CP866 -t UTF-8 report.txt\n"
    "\n"
    "Exit status: 0 normal end; 1 input, report-file or square-root fault;\n"
    "131 division by zero; 132 overflow; 128+N ended by signal N (130 for Ctrl-C).\n";

/// Whether the terminal on standard output shows UTF-8 (only LC_CTYPE is taken
/// from the environment, so numbers are never read or written by the locale).
bool consoleIsUtf8() {
  if (!::isatty(STDOUT_FILENO)) return false;
  if (!std::setlocale(LC_CTYPE, "")) return false;
  const char* codeset = ::nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "--version")) {
    const std::string_view text = std::string_view(argv[1]) == "--help" ? kUsage : "hydrodrive " HYDRODRIVE_VERSION "\n";
    return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
  }

  // A closed screen pipe is reported by the write itself, not by a signal.
  std::signal(SIGPIPE, SIG_IGN);
  hd::interrupts::install();

  hd::FdSource keyboard(STDIN_FILENO);
  hd::FdSink standardOutput(STDOUT_FILENO, false);
  hd::FdSink errors(STDERR_FILENO, false);
  std::unique_ptr<hd::ByteSink> utf8;
  if (consoleIsUtf8()) utf8 = std::make_unique<hd::Utf8ConsoleSink>(standardOutput);
  hd::PosixFileSystem files;

  hd::ProgramIo io{keyboard, utf8 ? *utf8 : standardOutput, errors, files, {}, false};
  for (int i = 1; i < argc; ++i) io.args.emplace_back(argv[i]);
  io.consoleShared = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
  return hd::runProgram(io);
}
