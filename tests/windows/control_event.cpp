// A test tool: runs a program whose standard output is a pipe that nobody
// reads, and once the pipe is full sends the program a control event the way
// the system does, by a thread of the program's own started at the system's
// control routine (Wine's console sends none itself). Standard input comes
// from a file; standard error is the tool's.
// Usage: control_event EVENT ANSWERS-FILE PROGRAM [ARGUMENT...]
// EVENT is ctrl-c, ctrl-break or close. The tool prints the program's exit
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
  if (args.size() < 3 || !eventOf(args[0], event)) return 2;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE screen = nullptr, screenEnd = nullptr;
  if (!::CreatePipe(&screen, &screenEnd, &inherited, kPipeCapacity)) return 3;
  ::SetHandleInformation(screen, HANDLE_FLAG_INHERIT, 0);
  const HANDLE answers =
      ::CreateFileW(args[1].c_str(), GENERIC_READ, FILE_SHARE_READ, &inherited, OPEN_EXISTING, 0, nullptr);
  if (answers == INVALID_HANDLE_VALUE) return 3;
  std::wstring line;
  for (std::size_t i = 2; i < args.size(); ++i) line += L"\"" + args[i] + L"\" ";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = answers;
  startup.hStdOutput = screenEnd;
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
    return 4;
  ::CloseHandle(screenEnd);
  // Waits for the pipe to fill up; the program may also end before it does.
  DWORD held = 0;
  for (DWORD waited = 0; waited < kHangMs; waited += 10) {
    if (!::PeekNamedPipe(screen, nullptr, 0, nullptr, &held, nullptr) || held >= kPipeCapacity) break;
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
