#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "io/byte_sink.h"
#include "io/report_file.h"

namespace hd {

/// Report files and devices that keep nothing: every open succeeds and every
/// byte written is dropped, for a run driven in memory whose report nobody
/// reads (its statements still reach the run's observer).
class DiscardingFileSystem final : public ReportFileSystem {
 public:
  std::unique_ptr<ByteSink> openFile(const std::string&, int&) override { return std::make_unique<DiscardingSink>(); }
  std::unique_ptr<ByteSink> openDevice(std::string_view, int&) override { return std::make_unique<DiscardingSink>(); }
};

}  // namespace hd
