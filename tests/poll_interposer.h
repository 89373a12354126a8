#pragma once
// The test program's own poll, in front of the system's: it can raise a signal
// just before the real wait begins, in the window between the last check for a
// signal and the wait.

namespace hd::test {

/// The next call of poll raises `signal` in this process just before it waits.
void raiseBeforeNextPoll(int signal);

}  // namespace hd::test
