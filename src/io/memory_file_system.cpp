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

const std::string* find(const std::map<std::string, std::shared_ptr<std::string>>& store, const std::string& name) {
  const auto it = store.find(name);
  return it == store.end() ? nullptr : it->second.get();
}

}  // namespace

std::unique_ptr<ByteSink> MemoryFileSystem::open(Store& store, const std::string& name, int& err) {
  if (auto r = refused_.find(name); r != refused_.end()) {
    err = r->second;
    return nullptr;
  }
  auto& data = store[name];
  if (!data) data = std::make_shared<std::string>();
  data->clear();
  return std::make_unique<SharedStringSink>(data);
}

std::unique_ptr<ByteSink> MemoryFileSystem::openFile(const std::string& name, int& err) {
  return open(files_, name, err);
}

std::unique_ptr<ByteSink> MemoryFileSystem::openDevice(std::string_view device, int& err) {
  return open(devices_, std::string(device), err);
}

WholeFileResult MemoryFileSystem::writeWholeFile(const std::string& name, std::string_view bytes) {
  if (auto r = refused_.find(name); r != refused_.end()) return {WholeFileEnd::Failed, r->second};
  if (auto i = interrupts_.find(name); i != interrupts_.end()) throw i->second;
  if (auto c = closeFails_.find(name); c != closeFails_.end()) return {WholeFileEnd::Failed, c->second};
  auto& data = files_[name];
  data = std::make_shared<std::string>(bytes);
  return {};
}

std::vector<std::string> MemoryFileSystem::names() const {
  std::vector<std::string> all;
  for (const auto& [name, data] : files_) all.push_back(name);
  return all;
}

const std::string* MemoryFileSystem::contents(const std::string& name) const { return find(files_, name); }

const std::string* MemoryFileSystem::deviceContents(const std::string& device) const { return find(devices_, device); }

}  // namespace hd
