#pragma once
#include <windows.h>

namespace hd::windows {

/// The console's control events of a run: Ctrl-C, Ctrl-Break, the console
/// closing and the system shutting down. The system calls the handler on a
/// thread of its own; it records the event, wakes the keyboard's wait and
/// cancels a write that is stuck (a screen pipe nobody reads, a printer or a
/// port that takes no more), and the keyboard or that write raises
/// RunInterrupted on the program's thread.
namespace interrupts {

/// Installs the handler. Once, at the start; false with the Win32 error set
/// when the system refuses.
bool install();
/// Throws RunInterrupted once for an event that has arrived, with the exit
/// status STATUS_CONTROL_C_EXIT.
void throwIfPending();
/// An event object that is set when a control event arrives.
HANDLE wakeEvent();
/// The handler as the system calls it. For the console closing and shutting
/// down it returns only after runEnded(), since the system ends the process as
/// soon as it returns. A log-off is left to the next handler: it may be another
/// user's, and the system ends the processes of the user who logs off itself.
BOOL WINAPI onControl(DWORD event);
/// The run has ended and its report is closed: writes are no longer cancelled.
void runEnded();
/// An event object that is set while a handler holds the process for the run's end.
HANDLE holdingForTheEnd();

/// For tests: how long a write that begins after the event may wait before it
/// is cancelled, and an event set each time the canceller leaves such a write
/// to go on (null for none). The run's own grace is half a second.
void setLateWriteGrace(DWORD graceMs, HANDLE spared);

/// A synchronous write to a handle that may wait without end, under way on the
/// calling thread for the object's life. Once a control event has arrived, the
/// write under way is cancelled (CancelSynchronousIo: it fails, with
/// ERROR_OPERATION_ABORTED from a pipe, ERROR_INVALID_HANDLE from Wine's
/// console), and so is every later one that waits longer than a short grace,
/// until the run has ended: the closing message gets out to a screen that takes
/// it, and ending the run never waits for a device that takes nothing.
class CancellableWrite {
 public:
  CancellableWrite();
  ~CancellableWrite();
  CancellableWrite(const CancellableWrite&) = delete;
  CancellableWrite& operator=(const CancellableWrite&) = delete;
};

}  // namespace interrupts
}  // namespace hd::windows
