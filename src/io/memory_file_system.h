#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "io/report_file.h"

namespace hd {

/// Report files kept in memory, for runs driven in-process (tests, fuzzing).
class MemoryFileSystem final : public ReportFileSystem {
 public:
  std::unique_ptr<ByteSink> openFile(const std::string& name, int& err) override;
  std::unique_ptr<ByteSink> openDevice(const std::string& path, int& err) override;

  /// The bytes of a file or device node; null if it was never opened.
  const std::string* contents(const std::string& name) const;
  /// The names of every file and device node opened.
  std::vector<std::string> names() const;
  /// Makes every open of this name fail with err.
  void refuse(const std::string& name, int err) { refused_[name] = err; }

 private:
  std::unique_ptr<ByteSink> open(const std::string& name, int& err);

  std::map<std::string, std::shared_ptr<std::string>> files_;
  std::map<std::string, int> refused_;
};

}  // namespace hd
