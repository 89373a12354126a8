#pragma once
#include <windows.h>

#include <memory>

#include "io/byte_sink.h"
#include "io/line_input.h"

namespace hd::windows {

/// Standard input or another handle, read on a thread of its own so that the
/// wait for input ends as well when a control event (Ctrl-C) arrives, whatever
/// the handle is: a console, a pipe or a file. A read error counts as the end
/// of input.
class HandleSource final : public InputSource {
 public:
  explicit HandleSource(HANDLE handle);
  ~HandleSource() override;
  HandleSource(const HandleSource&) = delete;
  HandleSource& operator=(const HandleSource&) = delete;

  std::size_t read(char* buf, std::size_t n) override;

 private:
  struct Reader;
  static DWORD WINAPI readLoop(void* reader);
  std::shared_ptr<Reader> reader_;
};

/// A sink on an open handle; it closes the handle only if it owns it. Win32
/// errors are told by their errno names.
class HandleSink final : public ByteSink {
 public:
  HandleSink(HANDLE handle, bool owned) : handle_(handle), owned_(owned) {}
  ~HandleSink() override;
  HandleSink(const HandleSink&) = delete;
  HandleSink& operator=(const HandleSink&) = delete;

  void write(std::string_view bytes) override;
  void close() override;

 private:
  HANDLE handle_;
  bool owned_;
};

}  // namespace hd::windows
