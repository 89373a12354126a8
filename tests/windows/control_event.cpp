// A test tool: runs a program and sends it a control event the way the system
// does, by a thread of the program's own started at the system's control
// routine (Wine's console sends none itself).
// Usage: control_event EVENT SCREEN ANSWERS-FILE PROGRAM [ARGUMENT...]
// EVENT is ctrl-c, ctrl-break or close. SCREEN is `pipe`: standard output is a
// pipe that nobody reads, standard input the answers file, and the event comes
// once the pipe is full; or `console`: standard output and error are the tool's
// own (a console), standard input a pipe that the tool fills with the answers
// and keeps open, and the event comes once the program has read them, while it
// writes its questions or waits for more. Otherwise standard error is the tool's. The tool prints the program's exit
// status in hexadecimal and ends with 0, or ends with 2 to 5 when it could not
// run the program or send the event, 6 when the program did not end.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/windows/command_line.h"

namespace {

/// The pipe's capacity: the program's writes past it wait for a reader.
constexpr DWORD kPipeCapacity = 4096;
/// Only a hang takes this long.
constexpr DWORD kHangMs = 60000;

bool eventOf(const std::wstring& name, DWORD& event) {
  if (name == L"ctrl-c") event = CTRL_C_EVENT;
  else if (name == L"ctrl-break") event = CTRL_BREAK_EVENT;
  else if (name == L"close") event = CTRL_CLOSE_EVENT;
  else return false;
  return true;
}

}  // namespace

int main() {
  const std::vector<std::wstring> args = hd::windows::commandArguments(::GetCommandLineW());
  DWORD event = 0;
  if (args.size() < 4 || !eventOf(args[0], event) || (args[1] != L"pipe" && args[1] != L"console")) return 2;
  const bool atConsole = args[1] == L"console";
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  // The pipe the tool watches: the program's screen, or its keyboard.
  HANDLE watched = nullptr, programEnd = nullptr;
  if (atConsole ? !::CreatePipe(&programEnd, &watched, &inherited, 0)
                : !::CreatePipe(&watched, &programEnd, &inherited, kPipeCapacity))
    return 3;
  ::SetHandleInformation(watched, HANDLE_FLAG_INHERIT, 0);
  const HANDLE answers = ::CreateFileW(args[2].c_str(), GENERIC_READ, FILE_SHARE_READ, atConsole ? nullptr : &inherited,
                                       OPEN_EXISTING, 0, nullptr);
  if (answers == INVALID_HANDLE_VALUE) return 3;
  std::wstring line;
  for (std::size_t i = 3; i < args.size(); ++i) line += L"\"" + args[i] + L"\" ";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = atConsole ? programEnd : answers;
  startup.hStdOutput = atConsole ? ::GetStdHandle(STD_OUTPUT_HANDLE) : programEnd;
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
    return 4;
  // The keyboard's read end stays open here too, for the tool to look into.
  if (!atConsole) ::CloseHandle(programEnd);
  if (atConsole) {
    char bytes[16384];
    DWORD got = 0, written = 0;
    while (::ReadFile(answers, bytes, sizeof bytes, &got, nullptr) && got > 0)
      if (!::WriteFile(watched, bytes, got, &written, nullptr)) return 3;
  }
  // Waits for the screen pipe to fill up, or the keyboard's to be read; the
  // program may also end before.
  DWORD held = 0;
  for (DWORD waited = 0; waited < kHangMs; waited += 10) {
    if (!::PeekNamedPipe(atConsole ? programEnd : watched, nullptr, 0, nullptr, &held, nullptr)) break;
    if (atConsole ? held == 0 : held >= kPipeCapacity) break;
    if (::WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0) break;
  }
  // The routine the system starts a thread at for every control event.
  const FARPROC control = ::GetProcAddress(::GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine");
  const auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(control));
  if (!control) return 5;
  const HANDLE thread = ::CreateRemoteThread(process.hProcess, nullptr, 0, routine,
                                             reinterpret_cast<void*>(static_cast<ULONG_PTR>(event)), 0, nullptr);
  if (!thread) return 5;
  ::CloseHandle(thread);
  if (::WaitForSingleObject(process.hProcess, kHangMs) != WAIT_OBJECT_0) {
    ::TerminateProcess(process.hProcess, 1);
    return 6;
  }
  DWORD status = 0;
  ::GetExitCodeProcess(process.hProcess, &status);
  std::printf("%lx\n", static_cast<unsigned long>(status));
  return 0;
}
