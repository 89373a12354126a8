#include <csignal>
#include <unistd.h>

#include "run.h"

int main(int argc, char** argv) {
  // A closed screen pipe is reported by the write itself, not by a signal.
  std::signal(SIGPIPE, SIG_IGN);
  hd::FdSource keyboard(STDIN_FILENO);
  hd::FdSink screen(STDOUT_FILENO, false);
  hd::FdSink errors(STDERR_FILENO, false);
  hd::PosixFileSystem files;
  hd::ProgramIo io{keyboard, screen, errors, files, {}, false};
  for (int i = 1; i < argc; ++i) io.args.emplace_back(argv[i]);
  io.consoleShared = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
  return hd::runProgram(io);
}
