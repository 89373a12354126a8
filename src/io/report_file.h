#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/byte_sink.h"
#include "io/line_input.h"
#include "io/report_channel.h"
#include "io/screen_channel.h"

namespace hd {

/// How a file written whole after the run (the figures file) came out.
enum class WholeFileEnd {
  Written,         ///< all of it is there
  Failed,          ///< not written, err tells why; an earlier file of that name is kept whole
  Report,          ///< refused: it is a file the run opened for its report
  StandardInput,   ///< refused: it is the file behind standard input
  StandardOutput,  ///< refused: ... standard output (the screen)
  StandardError,   ///< refused: ... standard error
};

struct WholeFileResult {
  WholeFileEnd end = WholeFileEnd::Written;
  int err = 0;  ///< errno name for Failed
};

/// The file system and devices behind the report, so tests can stand in for them.
/// Errors are told by errno names, whatever the system's own codes are.
class ReportFileSystem {
 public:
  virtual ~ReportFileSystem() = default;
  /// Writes a file whole after the run so that nothing else is harmed: never a
  /// file the run's report went to or one behind a standard stream, whatever
  /// name reaches it; an ordinary file is replaced at once, so that a failure
  /// leaves the earlier file whole. This one opens the file with openFile and
  /// writes it, for file systems that hold nothing else (the run's memory).
  /// A signal meanwhile raises RunInterrupted, the earlier file kept.
  virtual WholeFileResult writeWholeFile(const std::string& name, std::string_view bytes);
  /// Opens a disk file for reading and writing, emptied if it exists, created
  /// exclusively if not, and kept from other runs while it is open. Null with
  /// err set on failure.
  virtual std::unique_ptr<ByteSink> openFile(const std::string& name, int& err) = 0;
  /// Opens one of the system's devices for writing, by its device name: "NUL",
  /// "PRN", "LPT1", "COM1", "AUX" or "LINE". Null with err set on failure.
  virtual std::unique_ptr<ByteSink> openDevice(std::string_view device, int& err) = 0;
  /// Opens a disk file to be read a buffer at a time (the requirements of
  /// `--design`); a read that fails throws ReadError rather than ending the
  /// input. Null with err set on failure: EISDIR for a folder. This one has no
  /// file to read (ENOENT), for file systems that only hold what a run wrote.
  virtual std::unique_ptr<InputSource> openForReading(const std::string& name, int& err);
  /// A file name as the command line gave it, spelled in the program's own
  /// text (code page 866) for a message on the error stream. This one takes
  /// the name for UTF-8, as the systems that pass names as bytes spell them.
  virtual std::string nameText(const std::string& name) const;
};

/// A read of an opened file failed; err is the errno name.
struct ReadError {
  int err;
};

/// Where a device name sends the report.
enum class DeviceTarget { None, StandardOutput, StandardError, Device };

struct DeviceMatch {
  DeviceTarget target = DeviceTarget::None;
  std::string_view device;  ///< the device's own name (upper case) for DeviceTarget::Device
  std::string name;         ///< the report name cut to its name part
};

/// Whether a report name names a device (its part before the last point, any case).
DeviceMatch matchDevice(std::string_view reportName);

/// Removes leading and trailing blanks (tabs stay).
std::string_view trimBlanks(std::string_view s);

/// Settles the report's name (first command-line argument, else asked for on the
/// console) and opens its file or device at the report's first statement.
class ReportFileOpener final : public ReportOpener {
 public:
  /// The unit number of the report in the name question.
  static constexpr int kUnit = 10;
  /// The longest typed name kept; a longer one cannot be a path on this system.
  static constexpr std::size_t kMaxTypedName = 4096;

  ReportFileOpener(std::vector<std::string> args, LineInput& input, ScreenChannel& screen, ByteSink& standardError,
                   ReportFileSystem& files)
      : args_(std::move(args)), input_(input), screen_(screen), standardError_(standardError), files_(files) {}

  std::unique_ptr<ReportSink> open() override;

 private:
  std::string settleName();

  std::vector<std::string> args_;
  std::size_t nextArg_ = 0;
  LineInput& input_;
  ScreenChannel& screen_;
  ByteSink& standardError_;
  ReportFileSystem& files_;
};

}  // namespace hd
