#include "platform/windows/interrupts.h"

#include <atomic>

#include "io/fault.h"
#include "io/interrupts.h"

namespace hd::windows::interrupts {

namespace {

/// How soon a write that was under way when it was cancelled is cancelled
/// again: its thread may not have reached the wait inside WriteFile yet, and a
/// cancellation finds only a wait that has begun.
constexpr DWORD kCancelAgainMs = 5;

/// How long a write that began after the event may wait before it is cancelled:
/// the closing message and the check block reach a screen that takes them, and
/// only one that takes nothing gives way.
constexpr DWORD kLateWriteGraceMs = 500;

/// The event that has arrived, plus one; 0 while none has.
std::atomic<DWORD> pendingEvent{0};

struct Events {
  HANDLE wake = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);  // auto-reset: one wait per event
  HANDLE holding = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

Events& events() {
  static Events e;
  return e;
}

/// The writes that may be cancelled and the state of the run, guarded by one lock.
struct Writes {
  SRWLOCK lock = SRWLOCK_INIT;
  CONDITION_VARIABLE changed = CONDITION_VARIABLE_INIT;
  bool cancelling = false;   // an event has arrived and the run has not ended
  unsigned runsEnded = 0;    // how many times runEnded() was called
  HANDLE writer = nullptr;   // the thread of the cancellable write under way, or null
  ULONGLONG writerSince = 0; // when that write began (GetTickCount64)
  unsigned writes = 0;       // how many cancellable writes have begun
  unsigned writesAtEvent = 0;  // how many had begun when the event came
  bool cancellerStarted = false;
  DWORD graceMs = kLateWriteGraceMs;
  HANDLE spared = nullptr;   // set when a late write is left to go on, or null
};

Writes& writes() {
  static Writes w;
  return w;
}

/// The calling thread's own handle, for CancelSynchronousIo from another thread.
class ThreadHandle {
 public:
  ThreadHandle() {
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &handle_, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
  }
  ~ThreadHandle() {
    if (handle_) ::CloseHandle(handle_);
  }
  ThreadHandle(const ThreadHandle&) = delete;
  ThreadHandle& operator=(const ThreadHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

HANDLE currentThread() {
  thread_local ThreadHandle self;
  return self.get();
}

/// How much longer the write under way may go on before it is cancelled: none
/// for one that was under way when the event came, what is left of the grace
/// for a later one.
DWORD graceLeft(const Writes& w) {
  if (w.writes <= w.writesAtEvent) return 0;
  const ULONGLONG waited = ::GetTickCount64() - w.writerSince;
  return waited >= w.graceMs ? 0 : static_cast<DWORD>(w.graceMs - waited);
}

/// The canceller's thread, started by the first event: from an event to the
/// run's end, it cancels every cancellable write under way that has waited too
/// long, again and again until the write has returned.
DWORD WINAPI cancelWrites(void*) {
  Writes& w = writes();
  ::AcquireSRWLockExclusive(&w.lock);
  unsigned sparedWrite = 0;
  for (;;) {
    if (!w.cancelling || !w.writer) {
      ::SleepConditionVariableSRW(&w.changed, &w.lock, INFINITE, 0);
      continue;
    }
    const DWORD left = graceLeft(w);
    if (left == 0) {
      ::CancelSynchronousIo(w.writer);
      ::SleepConditionVariableSRW(&w.changed, &w.lock, kCancelAgainMs, 0);
      continue;
    }
    if (w.spared && sparedWrite != w.writes) {
      sparedWrite = w.writes;
      ::SetEvent(w.spared);
    }
    ::SleepConditionVariableSRW(&w.changed, &w.lock, left, 0);
  }
}

const char* causeOf(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT: return "Ctrl-C";
    case CTRL_BREAK_EVENT: return "Ctrl-Break";
    case CTRL_CLOSE_EVENT: return "closing the console";
    case CTRL_SHUTDOWN_EVENT: return "the system shutting down";
    default: return nullptr;
  }
}

}  // namespace

bool install() {
  if (!events().wake || !events().holding) return false;
  return ::SetConsoleCtrlHandler(onControl, TRUE) != 0;
}

void throwIfPending() {
  const DWORD p = pendingEvent.exchange(0);
  if (p == 0) return;
  throw RunInterrupted{causeOf(p - 1), static_cast<int>(ExitStatus::ControlCExit)};
}

HANDLE wakeEvent() { return events().wake; }

HANDLE holdingForTheEnd() { return events().holding; }

BOOL WINAPI onControl(DWORD event) {
  if (!causeOf(event)) return FALSE;
  pendingEvent.store(event + 1);
  ::SetEvent(events().wake);
  Writes& w = writes();
  ::AcquireSRWLockExclusive(&w.lock);
  if (!w.cancelling) w.writesAtEvent = w.writes;
  w.cancelling = true;
  if (!w.cancellerStarted) {
    if (const HANDLE canceller = ::CreateThread(nullptr, 0, cancelWrites, nullptr, 0, nullptr)) {
      ::CloseHandle(canceller);
      w.cancellerStarted = true;
    }
  }
  ::WakeAllConditionVariable(&w.changed);
  if (event == CTRL_CLOSE_EVENT || event == CTRL_SHUTDOWN_EVENT) {
    const unsigned run = w.runsEnded;
    ::SetEvent(events().holding);
    while (w.runsEnded == run) ::SleepConditionVariableSRW(&w.changed, &w.lock, INFINITE, 0);
    ::ResetEvent(events().holding);
  }
  ::ReleaseSRWLockExclusive(&w.lock);
  return TRUE;
}

void runEnded() {
  Writes& w = writes();
  ::AcquireSRWLockExclusive(&w.lock);
  ++w.runsEnded;
  w.cancelling = false;
  ::WakeAllConditionVariable(&w.changed);
  ::ReleaseSRWLockExclusive(&w.lock);
}

void setLateWriteGrace(DWORD graceMs, HANDLE spared) {
  Writes& w = writes();
  ::AcquireSRWLockExclusive(&w.lock);
  w.graceMs = graceMs;
  w.spared = spared;
  ::WakeAllConditionVariable(&w.changed);
  ::ReleaseSRWLockExclusive(&w.lock);
}

CancellableWrite::CancellableWrite() {
  const HANDLE self = currentThread();
  Writes& w = writes();
  ::AcquireSRWLockExclusive(&w.lock);
  w.writer = self;
  w.writerSince = ::GetTickCount64();
  ++w.writes;
  ::WakeAllConditionVariable(&w.changed);
  ::ReleaseSRWLockExclusive(&w.lock);
}

CancellableWrite::~CancellableWrite() {
  Writes& w = writes();
  ::AcquireSRWLockExclusive(&w.lock);
  w.writer = nullptr;
  ::WakeAllConditionVariable(&w.changed);
  ::ReleaseSRWLockExclusive(&w.lock);
}

}  // namespace hd::windows::interrupts
