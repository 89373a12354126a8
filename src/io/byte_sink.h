#pragma once
#include <string>
#include <string_view>

namespace hd {

/// A write to a byte sink failed; err is the errno value (each system maps its
/// own error codes to these names).
struct SinkError {
  int err;
};

/// Where output bytes go: the console, a report file, a device, or a test's buffer.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  /// Writes all bytes as one piece; throws SinkError when the device refuses them.
  virtual void write(std::string_view bytes) = 0;
  /// Ends the use of the sink; throws SinkError when that loses data.
  virtual void close() {}
  /// True when nothing written here is kept or shown, so that a writer may
  /// leave out making the text at all.
  virtual bool discards() const { return false; }
};

/// A sink that keeps nothing: for a run whose figures are wanted and whose
/// text nobody reads (a design judged in memory).
class DiscardingSink final : public ByteSink {
 public:
  void write(std::string_view) override {}
  bool discards() const override { return true; }
};

/// A sink that keeps everything written to it; used where output stays in memory.
class StringSink final : public ByteSink {
 public:
  void write(std::string_view bytes) override { data += bytes; }
  std::string data;
};

/// Shows code page 866 bytes on a console that uses UTF-8.
class Utf8ConsoleSink final : public ByteSink {
 public:
  explicit Utf8ConsoleSink(ByteSink& console) : console_(console) {}
  void write(std::string_view bytes) override;
  void close() override { console_.close(); }

 private:
  ByteSink& console_;
};

}  // namespace hd
