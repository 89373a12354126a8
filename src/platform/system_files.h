#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "io/report_file.h"

namespace hd {

/// Which file an open file is, whatever name or link reached it: the device
/// and inode on POSIX, the volume serial number and file index on Windows.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  bool operator==(const FileIdentity&) const = default;
};

/// The report's disk files and devices on the system the program runs on.
class SystemFileSystem final : public ReportFileSystem {
 public:
  std::unique_ptr<ByteSink> openFile(const std::string& name, int& err) override;
  std::unique_ptr<ByteSink> openDevice(std::string_view device, int& err) override;
  /// Opens a file for reading only, shared with every other reader and
  /// writer; a folder is refused (EISDIR). On POSIX a named pipe is read too,
  /// watching for interrupts; on Windows only a disk file, its name taken by
  /// the report's rules (UTF-16 from code page 866, no device or stream).
  std::unique_ptr<InputSource> openForReading(const std::string& name, int& err) override;
  /// The name in code page 866: converted from UTF-8 on POSIX, where names are
  /// bytes; as it is on Windows, where the command line's UTF-16 is taken in
  /// code page 866 already.
  std::string nameText(const std::string& name) const override;
  /// Refuses the files openFile opened and those behind the standard streams,
  /// by identity; replaces an ordinary file through a synced temporary file in
  /// its folder renamed over it; writes anything else (a pipe, a terminal, a
  /// device) as it is, never truncated.
  WholeFileResult writeWholeFile(const std::string& name, std::string_view bytes) override;

  /// Told each step of replacing an ordinary file as it is done: "created"
  /// (the temporary file), "written", "synced", "closed", "named" (the
  /// temporary file has its name in the folder), "replaced". For tests that
  /// stop a write between two steps.
  using StepHook = std::function<void(std::string_view step)>;
  void onStep(StepHook hook) { step_ = std::move(hook); }

 private:
  void step(std::string_view name) const {
    if (step_) step_(name);
  }

  std::vector<FileIdentity> opened_;  ///< every file openFile opened, taken while it was open
  StepHook step_;
};

}  // namespace hd
