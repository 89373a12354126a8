#include "platform/system.h"

#include <windows.h>

#include "platform/system_files.h"
#include "platform/windows/code_page_text.h"
#include "platform/windows/command_line.h"
#include "platform/windows/console.h"
#include "platform/windows/handle_streams.h"
#include "platform/windows/interrupts.h"

namespace hd::platform {

const std::string_view kSystemUsage =
    "Device names as REPORT-FILE: CON or USER (the screen), ERR (standard error),\n"
    "NUL (discarded), PRN or LPT1 (the printer), COM1, AUX or LINE (the port COM1).\n"
    "\n"
    "Answers can come from a file, one question per line:\n"
    "  hydrodrive report.txt < answers.txt\n"
    "\n"
    "The report and redirected output are code page 866. At a console the screen\n"
    "shows the Russian texts whatever the console's code page: as they are when it\n"
    "is 866, converted when it is another; the code page is left as it is. A report\n"
    "name is taken in code page 866: a letter that code page lacks makes it invalid.\n"
    "\n"
    "Exit status: 0 normal end; 1 input, report-file or square-root fault, or the\n"
    "screen refused its output; 131 division by zero; 132 overflow; 141 the screen\n"
    "went away (a closed pipe); 0xC000013A (STATUS_CONTROL_C_EXIT, -1073741510)\n"
    "ended by Ctrl-C, Ctrl-Break or closing the console.\n";

namespace {

constexpr unsigned kProgramCodePage = 866;

/// The screen or the error stream: the bytes as they are, unless the handle is
/// a console that shows another code page.
std::unique_ptr<ByteSink> convertingConsole(HANDLE handle) {
  if (!windows::isConsole(handle) || ::GetConsoleOutputCP() == kProgramCodePage) return nullptr;
  return std::make_unique<windows::WideConsoleSink>(handle);
}

}  // namespace

struct Process::Parts {
  Parts()
      : in(::GetStdHandle(STD_INPUT_HANDLE)),
        out(::GetStdHandle(STD_OUTPUT_HANDLE)),
        err(::GetStdHandle(STD_ERROR_HANDLE)),
        keyboard(in),
        screen(out, false),
        errors(err, false) {}

  HANDLE in, out, err;
  std::vector<std::string> args;
  windows::HandleSource keyboard;
  windows::HandleSink screen;
  windows::HandleSink errors;
  std::unique_ptr<ByteSink> shownScreen, shownErrors;
  SystemFileSystem files;
  bool consoleShared = false;
};

Process::Process(int, char**) {
  if (!windows::interrupts::install())
    throw StartFailure{"cannot watch for Ctrl-C (Windows error " + std::to_string(::GetLastError()) + ")"};
  parts_ = std::make_unique<Parts>();
  Parts& p = *parts_;
  // The wide command line names files whatever the system's ANSI code page.
  for (const std::wstring& arg : windows::commandArguments(::GetCommandLineW()))
    p.args.push_back(windows::wideToCp866(arg));
  p.shownScreen = convertingConsole(p.out);
  p.shownErrors = convertingConsole(p.err);
  p.consoleShared = windows::isConsole(p.in) && windows::isConsole(p.out);
}

Process::~Process() { windows::interrupts::runEnded(); }

ProgramIo Process::io() {
  Parts& p = *parts_;
  ByteSink& screen = p.shownScreen ? *p.shownScreen : p.screen;
  ByteSink& errors = p.shownErrors ? *p.shownErrors : p.errors;
  return ProgramIo{p.keyboard, screen, errors, p.files, p.args, p.consoleShared};
}

void reportStartFailure(const StartFailure& failure) {
  const std::string line = "hydrodrive: " + failure.message + "\n";
  DWORD written = 0;
  ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace hd::platform
