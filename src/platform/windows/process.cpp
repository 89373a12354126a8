#include "platform/system.h"

#include <windows.h>

#include "io/ascii_case.h"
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
    "Environment, for a terminal that shows the output of a pipe (Git Bash's):\n"
    "  HYDRODRIVE_CHARSET=utf-8   the screen in UTF-8 when it is not a console or a file\n"
    "  HYDRODRIVE_CHARSET=cp866   the screen's bytes as they are, at a console too\n"
    "\n"
    "Exit status: 0 normal end; 1 input, report-file or square-root fault, or the\n"
    "screen refused its output; 131 division by zero; 132 overflow; 141 the screen\n"
    "went away (a closed pipe); 0xC000013A (STATUS_CONTROL_C_EXIT, -1073741510)\n"
    "ended by Ctrl-C, Ctrl-Break or closing the console.\n";

namespace {

constexpr unsigned kProgramCodePage = 866;

/// What HYDRODRIVE_CHARSET asks of the screen.
enum class Charset { AsTheHandleIs, Cp866, Utf8 };

Charset charsetSetting() {
  wchar_t value[16];
  const DWORD length = ::GetEnvironmentVariableW(L"HYDRODRIVE_CHARSET", value, 16);
  if (length == 0 || length >= 16) return Charset::AsTheHandleIs;
  const std::string setting = windows::wideToCp866(std::wstring_view(value, length));
  if (equalsIgnoringCase(setting, "cp866")) return Charset::Cp866;
  if (equalsIgnoringCase(setting, "utf-8") || equalsIgnoringCase(setting, "utf8")) return Charset::Utf8;
  return Charset::AsTheHandleIs;
}

/// The screen or the error stream: the bytes as they are, unless the handle is
/// a console that shows another code page.
std::unique_ptr<ByteSink> convertingConsole(HANDLE handle) {
  if (!windows::isConsoleScreen(handle) || ::GetConsoleOutputCP() == kProgramCodePage) return nullptr;
  return std::make_unique<windows::WideConsoleSink>(handle);
}

/// The usage asked for the way Windows programs are asked: `/?`, before `--`.
void takeSlashQuestionForHelp(std::vector<std::string>& args) {
  for (std::string& arg : args) {
    if (arg == "--") return;
    if (arg == "/?") arg = "--help";
  }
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
  std::unique_ptr<Utf8ConsoleSink> utf8;
  /// For errorsAsShown: the error stream by the screen's rule, when that differs
  /// from the run's error stream.
  std::unique_ptr<ByteSink> errorsByScreenRule;
  bool errorsAsTheyAre = false;
  bool consoleShared = false;
};

Process::Process(int, char**) {
  // A name on an empty removable drive is refused as not found, not held up by
  // the system's "no disk" box; nor does any other error box hold the run.
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  if (!windows::interrupts::install())
    throw StartFailure{"cannot watch for Ctrl-C (Windows error " + std::to_string(::GetLastError()) + ")"};
  parts_ = std::make_unique<Parts>();
  Parts& p = *parts_;
  // The wide command line names files whatever the system's ANSI code page.
  for (const std::wstring& arg : windows::commandArguments(::GetCommandLineW()))
    p.args.push_back(windows::wideToCp866(arg));
  takeSlashQuestionForHelp(p.args);
  switch (charsetSetting()) {
    case Charset::AsTheHandleIs: p.shownScreen = convertingConsole(p.out); break;
    case Charset::Cp866: p.errorsAsTheyAre = true; break;
    case Charset::Utf8:
      if (windows::isConsoleScreen(p.out)) p.shownScreen = convertingConsole(p.out);
      else if (::GetFileType(p.out) != FILE_TYPE_DISK) p.utf8 = std::make_unique<Utf8ConsoleSink>(p.screen);
      if (!windows::isConsoleScreen(p.err) && ::GetFileType(p.err) != FILE_TYPE_DISK)
        p.errorsByScreenRule = std::make_unique<Utf8ConsoleSink>(p.errors);
      break;
  }
  p.shownErrors = convertingConsole(p.err);
  p.consoleShared = windows::isConsole(p.in) && windows::isConsoleScreen(p.out);
}

Process::~Process() { windows::interrupts::runEnded(); }

ProgramIo Process::io() {
  Parts& p = *parts_;
  ByteSink& screen = p.shownScreen ? *p.shownScreen : p.utf8 ? static_cast<ByteSink&>(*p.utf8) : p.screen;
  ByteSink& errors = p.shownErrors ? *p.shownErrors : p.errors;
  return ProgramIo{p.keyboard, screen, errors, p.files, p.args, p.consoleShared};
}

ByteSink& Process::errorsAsShown() {
  Parts& p = *parts_;
  if (p.errorsByScreenRule) return *p.errorsByScreenRule;
  if (p.errorsAsTheyAre || !p.shownErrors) return p.errors;
  return *p.shownErrors;
}

void reportStartFailure(const StartFailure& failure) {
  const std::string line = "hydrodrive: " + failure.message + "\n";
  DWORD written = 0;
  ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace hd::platform
