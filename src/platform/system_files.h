#pragma once
#include "io/report_file.h"

namespace hd {

/// The report's disk files and devices on the system the program runs on.
class SystemFileSystem final : public ReportFileSystem {
 public:
  std::unique_ptr<ByteSink> openFile(const std::string& name, int& err) override;
  std::unique_ptr<ByteSink> openDevice(std::string_view device, int& err) override;
};

}  // namespace hd
