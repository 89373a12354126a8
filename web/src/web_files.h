#pragma once
#include <functional>
#include <optional>
#include <string>

#include "io/report_file.h"

namespace hd::web {

/// The report's files and devices of a run in the page or the command-line
/// wrapper: each open is first put to the caller, who answers with the errno
/// that its own file system would give (0: opens). The bytes then stay in
/// memory, or go to the caller's own stream as they are written. Its own one
/// buffer rather than the tests' MemoryFileSystem, whose maps of files, refusals
/// and planted faults the module never needs: a run opens one report.
class WebFileSystem final : public ReportFileSystem {
 public:
  using Decide = std::function<int(const std::string& name, bool device)>;
  /// The caller's stream for a report that opened, or null to keep it in memory.
  using Stream = std::function<std::unique_ptr<ByteSink>()>;

  /// decide may be empty: then every open succeeds; so may stream.
  explicit WebFileSystem(Decide decide, Stream stream = {}) : decide_(std::move(decide)), stream_(std::move(stream)) {}

  std::unique_ptr<ByteSink> openFile(const std::string& name, int& err) override;
  std::unique_ptr<ByteSink> openDevice(std::string_view device, int& err) override;

  /// The report file or device the run opened.
  struct Opened {
    std::string name;  ///< the file name, or the device's own name ("NUL", ...)
    bool device;
    const std::string* bytes;
  };
  /// What the run opened; nothing when the report was never opened, went to the
  /// screen, standard error or the caller's stream, or its open was refused.
  std::optional<Opened> opened() const;

 private:
  bool refused(const std::string& name, bool device, int& err);

  std::unique_ptr<ByteSink> opening(const std::string& name, bool device, int& err);

  Decide decide_;
  Stream stream_;
  std::optional<std::string> name_;
  bool device_ = false;
  /// The bytes of the last report opened in memory, when it was (not to the stream).
  std::string held_;
  bool inMemory_ = false;
};

}  // namespace hd::web
