// A test tool: runs a program at the console after setting the console's code
// pages, as a user's `chcp` would, and tells whether the program left them as
// they were. Usage: with_code_page OUTPUT-CODE-PAGE INPUT-CODE-PAGE [--write-only-screen] PROGRAM [ARGUMENT...]
// With --write-only-screen the program's standard output and error are the
// console's screen opened for writing only (its mode cannot be read).
// The exit status is the program's, or 99 when it changed a code page.
#include <windows.h>

#include <string>

#include "platform/windows/command_line.h"

int main() {
  const std::vector<std::wstring> args = hd::windows::commandArguments(::GetCommandLineW());
  if (args.size() < 3) return 2;
  const UINT output = static_cast<UINT>(std::stoul(args[0]));
  const UINT input = static_cast<UINT>(std::stoul(args[1]));
  if (!::SetConsoleOutputCP(output) || !::SetConsoleCP(input)) return 3;
  std::size_t first = 2;
  const bool writeOnly = args[2] == L"--write-only-screen";
  if (writeOnly) ++first;
  if (first >= args.size()) return 2;
  std::wstring line;
  for (std::size_t i = first; i < args.size(); ++i) line += L"\"" + args[i] + L"\" ";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (writeOnly) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE screen = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                        OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE) return 3;
    DWORD mode = 0;
    if (::GetConsoleMode(screen, &mode)) return 5;  // not write-only after all: the case would prove nothing
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = screen;
    startup.hStdError = screen;
  }
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) return 4;
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  ::GetExitCodeProcess(process.hProcess, &status);
  if (::GetConsoleOutputCP() != output || ::GetConsoleCP() != input) return 99;
  return static_cast<int>(status);
}
