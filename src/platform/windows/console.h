#pragma once
#include <windows.h>

#include "io/byte_sink.h"

namespace hd::windows {

/// Whether a standard handle is a console (its console mode can be read).
bool isConsole(HANDLE handle);

/// Whether a handle the program writes to is a console's screen, also when it
/// was opened for writing only and its mode cannot be read.
bool isConsoleScreen(HANDLE handle);

/// Shows the program's code page 866 text on a console whose output code page
/// is another one: the text goes out as UTF-16 through WriteConsoleW, so the
/// console shows the Cyrillic letters whatever its code page, which stays as the
/// user set it.
class WideConsoleSink final : public ByteSink {
 public:
  explicit WideConsoleSink(HANDLE console) : console_(console) {}
  void write(std::string_view bytes) override;

 private:
  HANDLE console_;
};

}  // namespace hd::windows
