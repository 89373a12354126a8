#include "web_files.h"

namespace hd::web {

namespace {

/// Appends to the file system's buffer.
class HeldSink final : public ByteSink {
 public:
  explicit HeldSink(std::string& bytes) : bytes_(bytes) {}
  void write(std::string_view bytes) override { bytes_ += bytes; }

 private:
  std::string& bytes_;
};

}  // namespace

bool WebFileSystem::refused(const std::string& name, bool device, int& err) {
  err = decide_ ? decide_(name, device) : 0;
  if (err != 0) return true;
  name_ = name;
  device_ = device;
  return false;
}

std::unique_ptr<ByteSink> WebFileSystem::opening(const std::string& name, bool device, int& err) {
  if (refused(name, device, err)) return nullptr;
  inMemory_ = false;
  if (stream_) {
    if (auto sink = stream_()) return sink;
  }
  held_.clear();
  inMemory_ = true;
  return std::make_unique<HeldSink>(held_);
}

std::unique_ptr<ByteSink> WebFileSystem::openFile(const std::string& name, int& err) {
  return opening(name, false, err);
}

std::unique_ptr<ByteSink> WebFileSystem::openDevice(std::string_view device, int& err) {
  return opening(std::string(device), true, err);
}

std::optional<WebFileSystem::Opened> WebFileSystem::opened() const {
  if (!name_ || !inMemory_) return std::nullopt;
  return Opened{*name_, device_, &held_};
}

}  // namespace hd::web
