#include "web_files.h"

namespace hd::web {

bool WebFileSystem::refused(const std::string& name, bool device, int& err) {
  err = decide_ ? decide_(name, device) : 0;
  if (err != 0) return true;
  name_ = name;
  device_ = device;
  return false;
}

std::unique_ptr<ByteSink> WebFileSystem::opening(const std::string& name, bool device, int& err) {
  if (refused(name, device, err)) return nullptr;
  if (stream_) {
    if (auto sink = stream_()) return sink;
  }
  return device ? memory_.openDevice(name, err) : memory_.openFile(name, err);
}

std::unique_ptr<ByteSink> WebFileSystem::openFile(const std::string& name, int& err) {
  return opening(name, false, err);
}

std::unique_ptr<ByteSink> WebFileSystem::openDevice(std::string_view device, int& err) {
  return opening(std::string(device), true, err);
}

std::optional<WebFileSystem::Opened> WebFileSystem::opened() const {
  if (!name_) return std::nullopt;
  const std::string* bytes = device_ ? memory_.deviceContents(*name_) : memory_.contents(*name_);
  if (!bytes) return std::nullopt;
  return Opened{*name_, device_, bytes};
}

}  // namespace hd::web
