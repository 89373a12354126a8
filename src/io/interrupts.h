#pragma once
#include <string>

namespace hd {

/// A run ended by an interrupt from outside (a signal, Ctrl-C, the console
/// closed). The system's own code raises it where a blocking read or write
/// notices the interrupt; the run ends through the ordinary unwinding.
struct RunInterrupted {
  std::string cause;  ///< what interrupted the run, such as "SIGINT"
  int status;         ///< the exit status this system gives an interrupted run
};

}  // namespace hd
