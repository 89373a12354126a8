#pragma once
#include <windows.h>

namespace hd::windows {

/// The console's control events of a run: Ctrl-C, Ctrl-Break, the console
/// closing, logging off and shutting down. The system calls the handler on a
/// thread of its own; it records the event and wakes the keyboard's wait, and
/// the keyboard raises RunInterrupted on the program's thread.
namespace interrupts {

/// Installs the handler. Once, at the start; false with the Win32 error set
/// when the system refuses.
bool install();
/// Throws RunInterrupted once for an event that has arrived, with the exit
/// status STATUS_CONTROL_C_EXIT.
void throwIfPending();
/// An event object that is set when a control event arrives.
HANDLE wakeEvent();
/// The handler as the system calls it. For the console closing, logging off and
/// shutting down it returns only after runEnded(), since the system ends the
/// process as soon as it returns.
BOOL WINAPI onControl(DWORD event);
/// The run has ended and its report is closed.
void runEnded();

}  // namespace interrupts
}  // namespace hd::windows
