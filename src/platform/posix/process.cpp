#include "platform/system.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include "io/ascii_case.h"
#include "platform/posix/fd_streams.h"
#include "platform/posix/interrupts.h"
#include "platform/system_files.h"

namespace hd::platform {

const std::string_view kSystemUsage =
    "Device names as REPORT-FILE: CON or USER (the screen), ERR (standard error),\n"
    "NUL (discarded), PRN or LPT1 (/dev/lp0), COM1, AUX or LINE (/dev/ttyS0).\n"
    "\n"
    "Answers can come from a file, one question per line:\n"
    "  hydrodrive report.txt < answers.txt\n"
    "Read a report on a UTF-8 system with: iconv -f CP866 -t UTF-8 report.txt\n"
    "\n"
    "At a terminal the screen is shown in UTF-8 when the locale's character set is\n"
    "UTF-8 or plain ASCII (the C locale, or a locale the system lacks); redirected\n"
    "output and the report stay code page 866. Environment:\n"
    "  HYDRODRIVE_CHARSET=cp866   the terminal shows code page 866 itself\n"
    "  HYDRODRIVE_CHARSET=utf-8   UTF-8 at the terminal whatever the locale\n"
    "\n"
    "Exit status: 0 normal end; 1 input, report-file or square-root fault, or the\n"
    "screen refused its output; 131 division by zero; 132 overflow; 128+N ended by\n"
    "signal N (130 Ctrl-C, 143 SIGTERM, 129 SIGHUP, 141 the screen went away).\n";

namespace {

/// Makes sure descriptors 0, 1 and 2 are open before anything else takes one,
/// so that no pipe or report lands on a standard stream. A closed one gets
/// /dev/null opened the wrong way round (0 write-only, 1 and 2 read-only): using
/// it then fails instead of silently succeeding.
void openClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    const int got = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_NOCTTY);
    if (got == fd) continue;
    const int err = errno;
    if (got >= 0) ::close(got);
    throw StartFailure{std::string("cannot open /dev/null for a closed standard stream: ") + std::strerror(err)};
  }
}

/// Whether the terminal on a descriptor (standard output, for the screen) is
/// shown UTF-8 rather than the code page 866 bytes. A terminal whose locale is
/// UTF-8, or plain ASCII (the C locale, also when the locale named is missing),
/// cannot be showing code page 866, and terminals today are UTF-8. Only
/// LC_CTYPE is taken from the environment, so numbers are never read or
/// written by the locale.
bool terminalShowsUtf8(int fd) {
  if (!::isatty(fd)) return false;
  if (const char* setting = std::getenv("HYDRODRIVE_CHARSET")) {
    if (equalsIgnoringCase(setting, "cp866")) return false;
    if (equalsIgnoringCase(setting, "utf-8") || equalsIgnoringCase(setting, "utf8")) return true;
  }
  if (!std::setlocale(LC_CTYPE, "")) return true;  // the locale stays C
  const char* codeset = ::nl_langinfo(CODESET);
  if (!codeset) return true;
  for (std::string_view known : {"utf-8", "utf8", "ansi_x3.4-1968", "ascii", "us-ascii"})
    if (equalsIgnoringCase(codeset, known)) return true;
  return false;
}

}  // namespace

struct Process::Parts {
  std::vector<std::string> args;
  posix::FdSource keyboard{STDIN_FILENO};
  posix::FdSink screen{STDOUT_FILENO, false};
  posix::FdSink errors{STDERR_FILENO, false};
  std::unique_ptr<Utf8ConsoleSink> utf8;
  std::unique_ptr<Utf8ConsoleSink> utf8Errors;  ///< for errorsAsShown, at a terminal that shows UTF-8
  SystemFileSystem files;
  bool consoleShared = false;
};

Process::Process(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (!posix::interrupts::install())
    throw StartFailure{std::string("cannot watch for interrupts: ") + std::strerror(errno)};
  parts_ = std::make_unique<Parts>();
  for (int i = 1; i < argc; ++i) parts_->args.emplace_back(argv[i]);
  if (terminalShowsUtf8(STDOUT_FILENO)) parts_->utf8 = std::make_unique<Utf8ConsoleSink>(parts_->screen);
  if (terminalShowsUtf8(STDERR_FILENO)) parts_->utf8Errors = std::make_unique<Utf8ConsoleSink>(parts_->errors);
  parts_->consoleShared = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
}

Process::~Process() = default;

ProgramIo Process::io() {
  ByteSink& screen = parts_->utf8 ? static_cast<ByteSink&>(*parts_->utf8) : parts_->screen;
  return ProgramIo{parts_->keyboard, screen, parts_->errors, parts_->files, parts_->args, parts_->consoleShared};
}

ByteSink& Process::errorsAsShown() {
  return parts_->utf8Errors ? static_cast<ByteSink&>(*parts_->utf8Errors) : parts_->errors;
}

void reportStartFailure(const StartFailure& failure) {
  const std::string line = "hydrodrive: " + failure.message + "\n";
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace hd::platform
