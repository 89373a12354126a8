#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "io/interrupts.h"
#include "io/report_file.h"

namespace hd {

/// Report files and devices kept in memory, for runs driven in-process (tests,
/// fuzzing, the web page).
class MemoryFileSystem final : public ReportFileSystem {
 public:
  std::unique_ptr<ByteSink> openFile(const std::string& name, int& err) override;
  std::unique_ptr<ByteSink> openDevice(std::string_view device, int& err) override;

  /// The bytes of a file; null if it was never opened.
  const std::string* contents(const std::string& name) const;
  /// The bytes written to a device ("NUL", "PRN", ...); null if it was never opened.
  const std::string* deviceContents(const std::string& device) const;
  /// The names of every file opened.
  std::vector<std::string> names() const;
  /// Makes every open of this file or device name fail with err.
  void refuse(const std::string& name, int err) { refused_[name] = err; }
  /// Makes the closing of this file fail with err (a disk full at the close,
  /// as on a network file system).
  void failClose(const std::string& name, int err) { closeFails_[name] = err; }
  /// Makes a signal come while this file is written.
  void interruptWrites(const std::string& name, RunInterrupted interrupt) { interrupts_.emplace(name, std::move(interrupt)); }

 private:
  using Store = std::map<std::string, std::shared_ptr<std::string>>;
  std::unique_ptr<ByteSink> open(Store& store, const std::string& name, int& err);

  Store files_;
  Store devices_;
  std::map<std::string, int> refused_;
  std::map<std::string, int> closeFails_;
  std::map<std::string, RunInterrupted> interrupts_;
};

}  // namespace hd
