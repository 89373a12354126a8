#pragma once
#include <windows.h>

#include <memory>

#include "io/byte_sink.h"
#include "io/line_input.h"

namespace hd::windows {

/// Standard input or another handle, read on a thread of its own so that the
/// wait for input ends as well when a control event (Ctrl-C) arrives, whatever
/// the handle is: a console, a pipe or a file. A console is read in UTF-16
/// (ReadConsoleW), so a typed letter reaches the program whatever the console's
/// code page, and handed on in code page 866, the program's own; a letter that
/// code page lacks becomes '?'. A read error counts as the end of input.
class HandleSource final : public InputSource {
 public:
  /// How long an empty or failed console read waits for the control event that
  /// may have ended it: Ctrl-C aborts a console read at once, while the system
  /// calls the handler on another thread a moment later.
  static constexpr DWORD kEventGraceMs = 250;

  /// What a test may set instead of what the handle is.
  struct Options {
    bool takenAsConsole = false;        ///< an empty or failed read is judged as a console's
    DWORD eventGraceMs = kEventGraceMs;
    HANDLE readBegins = nullptr;        ///< set by the reading thread as each read begins
    HANDLE graceBegins = nullptr;       ///< set as an empty console read begins to wait for its event
  };

  explicit HandleSource(HANDLE handle) : HandleSource(handle, Options{}) {}
  HandleSource(HANDLE handle, const Options& options);
  ~HandleSource() override;
  HandleSource(const HandleSource&) = delete;
  HandleSource& operator=(const HandleSource&) = delete;

  std::size_t read(char* buf, std::size_t n) override;

 private:
  struct Reader;
  static DWORD WINAPI readLoop(void* reader);
  std::shared_ptr<Reader> reader_;
  Options options_;
};

/// Whether a write to the handle can wait without end, and so is made
/// cancellable: anything but a disk file (a pipe, the console, the printer, a
/// port, a character device of another kind).
bool writesMayWaitForever(HANDLE handle);

/// A sink on an open handle; it closes the handle only if it owns it. Win32
/// errors are told by their errno names. A write to anything but a disk file (a
/// pipe, the console, a device) can wait without end, and a control event
/// cancels it: it then raises RunInterrupted, or fails once the event has been
/// taken.
class HandleSink final : public ByteSink {
 public:
  HandleSink(HANDLE handle, bool owned);
  ~HandleSink() override;
  HandleSink(const HandleSink&) = delete;
  HandleSink& operator=(const HandleSink&) = delete;

  void write(std::string_view bytes) override;
  void close() override;

 private:
  HANDLE handle_;
  bool owned_;
  bool mayWaitForever_;
};

}  // namespace hd::windows
