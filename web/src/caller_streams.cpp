#include "caller_streams.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace hd::web {

using emscripten::val;

namespace {

/// The errno names that a caller may answer with, as this module's errno values.
const std::pair<std::string_view, int> kErrnoNames[] = {
    {"ENOENT", ENOENT}, {"ENOTDIR", ENOTDIR}, {"EACCES", EACCES},           {"EPERM", EPERM},
    {"EISDIR", EISDIR}, {"EROFS", EROFS},     {"EEXIST", EEXIST},           {"EMFILE", EMFILE},
    {"ENFILE", ENFILE}, {"ELOOP", ELOOP},     {"ENAMETOOLONG", ENAMETOOLONG}, {"ENXIO", ENXIO},
    {"ENODEV", ENODEV}, {"EBUSY", EBUSY},     {"ETXTBSY", ETXTBSY},         {"ENOSPC", ENOSPC},
    {"EIO", EIO},       {"EINVAL", EINVAL},   {"EFBIG", EFBIG},             {"EDQUOT", EDQUOT},
    {"EPIPE", EPIPE},   {"EBADF", EBADF},     {"EAGAIN", EAGAIN},
};

/// A byte string as a Uint8Array of its own.
val bytesOf(std::string_view s) {
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data())));
}

/// Standard input read through the caller's read(max).
class CallerSource final : public InputSource {
 public:
  explicit CallerSource(val read) : read_(std::move(read)) {}
  std::size_t read(char* buf, std::size_t n) override {
    const std::string got = read_(static_cast<double>(n)).as<std::string>();
    const std::size_t k = got.size() < n ? got.size() : n;
    std::memcpy(buf, got.data(), k);
    return k;
  }

 private:
  val read_;
};

/// One of the caller's streams, written through write(stream, bytes); the
/// report's is also closed through close(stream).
class CallerSink final : public ByteSink {
 public:
  CallerSink(val write, val close, std::string stream)
      : write_(std::move(write)), close_(std::move(close)), stream_(std::move(stream)) {}
  void write(std::string_view bytes) override {
    if (bytes.empty()) return;
    if (const int err = errnoNamed(write_(stream_, bytesOf(bytes)).as<std::string>())) throw SinkError{err};
  }
  void close() override {
    if (close_.isUndefined() || close_.isNull()) return;
    if (const int err = errnoNamed(close_(stream_).as<std::string>())) throw SinkError{err};
  }

 private:
  val write_;
  val close_;
  std::string stream_;
};

bool given(const val& v) { return !v.isUndefined() && !v.isNull(); }

}  // namespace

int errnoNamed(const std::string& name) {
  if (name.empty()) return 0;
  for (const auto& [known, value] : kErrnoNames)
    if (known == name) return value;
  return EINVAL;
}

RunStreams::RunStreams(const val& request) : write_(request["write"]), close_(request["close"]) {
  const val read = request["read"];
  if (given(read))
    keyboard_ = std::make_unique<CallerSource>(read);
  else
    keyboard_ = std::make_unique<StringSource>(request["answers"].as<std::string>());
  if (given(write_)) {
    // The screen and standard error are borrowed: only the report is closed.
    screenThrough_ = std::make_unique<CallerSink>(write_, val::undefined(), "screen");
    errorsThrough_ = std::make_unique<CallerSink>(write_, val::undefined(), "errors");
    screen_ = screenThrough_.get();
    errors_ = errorsThrough_.get();
  }
  if (given(request["utf8Screen"]) && request["utf8Screen"].as<bool>()) utf8_ = std::make_unique<Utf8ConsoleSink>(*screen_);
  consoleShared_ = given(request["consoleShared"]) && request["consoleShared"].as<bool>();
}

RunStreams::~RunStreams() = default;

std::unique_ptr<ByteSink> RunStreams::reportStream() const {
  if (!given(write_)) return nullptr;
  return std::make_unique<CallerSink>(write_, close_, "report");
}

}  // namespace hd::web
