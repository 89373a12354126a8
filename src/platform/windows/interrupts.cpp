#include "platform/windows/interrupts.h"

#include <atomic>

#include "io/fault.h"
#include "io/interrupts.h"

namespace hd::windows::interrupts {

namespace {

/// The event that has arrived, plus one; 0 while none has.
std::atomic<DWORD> pendingEvent{0};

struct Events {
  HANDLE wake = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);  // auto-reset: one wait per event
  HANDLE ended = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

Events& events() {
  static Events e;
  return e;
}

const char* causeOf(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT: return "Ctrl-C";
    case CTRL_BREAK_EVENT: return "Ctrl-Break";
    case CTRL_CLOSE_EVENT: return "closing the console";
    case CTRL_LOGOFF_EVENT: return "logging off";
    case CTRL_SHUTDOWN_EVENT: return "the system shutting down";
    default: return nullptr;
  }
}

}  // namespace

bool install() {
  if (!events().wake || !events().ended) return false;
  return ::SetConsoleCtrlHandler(onControl, TRUE) != 0;
}

void throwIfPending() {
  const DWORD p = pendingEvent.exchange(0);
  if (p == 0) return;
  throw RunInterrupted{causeOf(p - 1), static_cast<int>(ExitStatus::ControlCExit)};
}

HANDLE wakeEvent() { return events().wake; }

BOOL WINAPI onControl(DWORD event) {
  if (!causeOf(event)) return FALSE;
  pendingEvent.store(event + 1);
  ::SetEvent(events().wake);
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
    ::WaitForSingleObject(events().ended, INFINITE);
  return TRUE;
}

void runEnded() { ::SetEvent(events().ended); }

}  // namespace hd::windows::interrupts
