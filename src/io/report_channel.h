#pragma once
#include <memory>
#include <string>

#include "io/byte_sink.h"
#include "io/layout.h"
#include "io/line_writer.h"
#include "io/statement_observer.h"

namespace hd {

/// How finished report lines reach the report's file or device.
class ReportSink {
 public:
  virtual ~ReportSink() = default;
  virtual void addLine(std::string_view line) = 0;
  /// Writes out what is still held and releases the file or device.
  virtual void close() = 0;
  /// True when the lines added are kept nowhere.
  virtual bool discards() const { return false; }
};

/// Names and opens the report when its first statement is written.
class ReportOpener {
 public:
  virtual ~ReportOpener() = default;
  virtual std::unique_ptr<ReportSink> open() = 0;
};

/// A report on a disk file: every line followed by CR LF, written in 1024-byte blocks.
class DiskReport final : public ReportSink {
 public:
  static constexpr std::size_t kBlock = 1024;
  DiskReport(std::unique_ptr<ByteSink> file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}
  void addLine(std::string_view line) override;
  void close() override;
  bool discards() const override { return file_->discards(); }

 private:
  void writeBlock(std::string_view block);

  std::unique_ptr<ByteSink> file_;
  std::string name_;
  std::string buffer_;
  bool failed_ = false;  // a failed block is not written again
};

/// A report on a device: lines by the console line rule, each written as it is finished.
class DeviceReport final : public ReportSink {
 public:
  /// `owned` is null for the console and standard error, which the report only borrows.
  DeviceReport(ByteSink& device, std::unique_ptr<ByteSink> owned, std::string name)
      : owned_(std::move(owned)), lines_(device), name_(std::move(name)) {}
  void addLine(std::string_view line) override;
  void close() override;
  bool discards() const override { return lines_.sink().discards(); }

 private:
  std::unique_ptr<ByteSink> owned_;
  LineControlWriter lines_;
  std::string name_;
  bool failed_ = false;
};

/// The record of the run: opened at its first statement, closed at the end of the program.
class ReportChannel {
 public:
  /// observer: told of every statement that reaches the report, or null.
  explicit ReportChannel(ReportOpener& opener, StatementObserver* observer = nullptr)
      : opener_(opener), observer_(observer) {}

  void write(Layout layout, FieldValues values = {});
  /// Writes out the buffered lines; nothing when the report was never opened.
  void close();

 private:
  ReportOpener& opener_;
  StatementObserver* observer_;
  std::unique_ptr<ReportSink> sink_;
  bool closed_ = false;
};

}  // namespace hd
