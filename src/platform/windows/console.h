#pragma once
#include <windows.h>

#include <string>

#include "io/byte_sink.h"
#include "io/line_input.h"

namespace hd::windows {

/// Whether a standard handle is a console (its console mode can be read).
bool isConsole(HANDLE handle);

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

/// The keyboard of a console whose input code page is not 866: the typed lines
/// come in that code page and are handed on in code page 866, the program's own.
/// A character code page 866 lacks becomes '?'.
class ConsoleInputSource final : public InputSource {
 public:
  ConsoleInputSource(InputSource& console, unsigned codePage) : console_(console), codePage_(codePage) {}
  std::size_t read(char* buf, std::size_t n) override;

 private:
  InputSource& console_;
  unsigned codePage_;
  std::string held_;  // converted bytes not yet handed on
  std::string raw_;
};

}  // namespace hd::windows
