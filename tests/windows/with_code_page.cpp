// A test tool: runs a program at the console after setting the console's code
// pages, as a user's `chcp` would, and tells whether the program left them as
// they were. Usage: with_code_page OUTPUT-CODE-PAGE INPUT-CODE-PAGE PROGRAM [ARGUMENT...]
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
  std::wstring line;
  for (std::size_t i = 2; i < args.size(); ++i) line += L"\"" + args[i] + L"\" ";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) return 4;
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  ::GetExitCodeProcess(process.hProcess, &status);
  if (::GetConsoleOutputCP() != output || ::GetConsoleCP() != input) return 99;
  return static_cast<int>(status);
}
