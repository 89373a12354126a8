#pragma once

namespace hd {

/// A run ended by SIGINT, SIGTERM or SIGHUP.
struct RunInterrupted {
  int signal;
};

/// The interrupt signals of a run. The handler only records the signal and wakes
/// a pipe; the blocking reads and writes of the console and the report notice it
/// and end the run through the ordinary unwinding.
namespace interrupts {

/// Installs the handlers (once, from the program entry).
void install();
/// Throws RunInterrupted once for a signal that has arrived.
void throwIfPending();
/// A descriptor that becomes readable when a signal arrives; -1 before install().
int wakeDescriptor();
/// The signal's name for the message, such as "SIGINT".
const char* nameOf(int signal);

}  // namespace interrupts
}  // namespace hd
