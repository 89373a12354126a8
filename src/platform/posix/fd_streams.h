#pragma once
#include "io/byte_sink.h"
#include "io/line_input.h"

namespace hd::posix {

/// Standard input or another descriptor, read while watching for interrupts.
/// A read error counts as the end of input.
class FdSource final : public InputSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  std::size_t read(char* buf, std::size_t n) override;

 private:
  int fd_;
};

/// A sink on an open file descriptor. It closes the descriptor only if it owns it.
class FdSink final : public ByteSink {
 public:
  FdSink(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~FdSink() override;
  void write(std::string_view bytes) override;
  void close() override;

 private:
  int fd_;
  bool owned_;
};

}  // namespace hd::posix
