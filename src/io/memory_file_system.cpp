#include "io/memory_file_system.h"

namespace hd {

namespace {

/// Appends to a string that the file system keeps.
class SharedStringSink final : public ByteSink {
 public:
  explicit SharedStringSink(std::shared_ptr<std::string> data) : data_(std::move(data)) {}
  void write(std::string_view bytes) override { *data_ += bytes; }

 private:
  std::shared_ptr<std::string> data_;
};

}  // namespace

std::unique_ptr<ByteSink> MemoryFileSystem::open(const std::string& name, int& err) {
  if (auto r = refused_.find(name); r != refused_.end()) {
    err = r->second;
    return nullptr;
  }
  auto& data = files_[name];
  if (!data) data = std::make_shared<std::string>();
  data->clear();
  return std::make_unique<SharedStringSink>(data);
}

std::unique_ptr<ByteSink> MemoryFileSystem::openFile(const std::string& name, int& err) { return open(name, err); }

std::unique_ptr<ByteSink> MemoryFileSystem::openDevice(const std::string& path, int& err) { return open(path, err); }

std::vector<std::string> MemoryFileSystem::names() const {
  std::vector<std::string> all;
  for (const auto& [name, data] : files_) all.push_back(name);
  return all;
}

const std::string* MemoryFileSystem::contents(const std::string& name) const {
  const auto it = files_.find(name);
  return it == files_.end() ? nullptr : it->second.get();
}

}  // namespace hd
