#pragma once

namespace hd::posix {

/// The interrupt signals of a run (SIGINT, SIGTERM, SIGHUP). The handler only
/// records the signal and wakes a pipe; the blocking reads and writes of the
/// console and the report notice it and raise RunInterrupted.
namespace interrupts {

/// Installs the handlers and the wake pipe, and ignores the signals whose
/// failures the writes report themselves (SIGPIPE, SIGXFSZ). Once, at the
/// start; false with errno set when the system refuses.
bool install();
/// Throws RunInterrupted once for a signal that has arrived.
void throwIfPending();
/// True once a signal has ended the run: what is still written (the last
/// line ends, the message) must not wait for a reader that may never come.
bool runEnded();
/// A descriptor that becomes readable when a signal arrives; -1 before install().
int wakeDescriptor();
/// Empties the wake pipe.
void drainWake();

}  // namespace interrupts
}  // namespace hd::posix
