#include "io/memory_file_system.h"

#include <optional>

namespace hd {

namespace {

/// Appends to a string that the file system keeps; its writes or its close
/// may be made to fail.
class SharedStringSink final : public ByteSink {
 public:
  SharedStringSink(std::shared_ptr<std::string> data, std::optional<int> closeFails,
                   std::optional<RunInterrupted> interrupt)
      : data_(std::move(data)), closeFails_(closeFails), interrupt_(std::move(interrupt)) {}
  void write(std::string_view bytes) override {
    if (interrupt_) throw *interrupt_;
    *data_ += bytes;
  }
  void close() override {
    if (closeFails_) throw SinkError{*closeFails_};
  }

 private:
  std::shared_ptr<std::string> data_;
  std::optional<int> closeFails_;
  std::optional<RunInterrupted> interrupt_;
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
  std::optional<int> closeFails;
  if (auto c = closeFails_.find(name); c != closeFails_.end()) closeFails = c->second;
  std::optional<RunInterrupted> interrupt;
  if (auto i = interrupts_.find(name); i != interrupts_.end()) interrupt = i->second;
  return std::make_unique<SharedStringSink>(data, closeFails, interrupt);
}

std::unique_ptr<ByteSink> MemoryFileSystem::openFile(const std::string& name, int& err) {
  return open(files_, name, err);
}

std::unique_ptr<ByteSink> MemoryFileSystem::openDevice(std::string_view device, int& err) {
  return open(devices_, std::string(device), err);
}

std::vector<std::string> MemoryFileSystem::names() const {
  std::vector<std::string> all;
  for (const auto& [name, data] : files_) all.push_back(name);
  return all;
}

const std::string* MemoryFileSystem::contents(const std::string& name) const { return find(files_, name); }

const std::string* MemoryFileSystem::deviceContents(const std::string& device) const { return find(devices_, device); }

}  // namespace hd
