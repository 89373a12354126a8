#include "io/report_file.h"

#include <cerrno>
#include <utility>

#include "io/ascii_case.h"
#include "io/cp866.h"
#include "io/fault.h"

namespace hd {

namespace {

constexpr std::pair<std::string_view, DeviceTarget> kDevices[] = {
    {"CON", DeviceTarget::StandardOutput},
    {"USER", DeviceTarget::StandardOutput},
    {"ERR", DeviceTarget::StandardError},
    {"NUL", DeviceTarget::Device},
    {"PRN", DeviceTarget::Device},
    {"LPT1", DeviceTarget::Device},
    {"COM1", DeviceTarget::Device},
    {"AUX", DeviceTarget::Device},
    {"LINE", DeviceTarget::Device},
};

constexpr std::string_view kNameQuestion = "File name missing or blank - please enter file name\r\nUNIT ";

}  // namespace

WholeFileResult ReportFileSystem::writeWholeFile(const std::string& name, std::string_view bytes) {
  int err = 0;
  std::unique_ptr<ByteSink> file = openFile(name, err);
  if (!file) return {WholeFileEnd::Failed, err};
  try {
    file->write(bytes);
    file->close();
  } catch (const SinkError& e) {
    return {WholeFileEnd::Failed, e.err};
  }
  return {};
}

std::unique_ptr<InputSource> ReportFileSystem::openForReading(const std::string&, int& err) {
  err = ENOENT;
  return nullptr;
}

std::string ReportFileSystem::nameText(const std::string& name) const { return utf8ToCp866(name); }

DeviceMatch matchDevice(std::string_view reportName) {
  const std::size_t point = reportName.rfind('.');
  const std::string_view part = point == std::string_view::npos ? reportName : reportName.substr(0, point);
  if (part.size() == 3 || part.size() == 4) {
    for (const auto& [device, target] : kDevices)
      if (equalsIgnoringCase(part, device)) return {target, device, std::string(part)};
  }
  return {DeviceTarget::None, {}, std::string(reportName)};
}

std::string_view trimBlanks(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string ReportFileOpener::settleName() {
  if (nextArg_ < args_.size()) {
    std::string name(trimBlanks(args_[nextArg_++]));
    if (!name.empty()) return name;
  }
  for (;;) {
    screen_.endLineBeforeText();
    screen_.console().write(std::string(kNameQuestion) + std::to_string(kUnit) + "? ");
    bool truncated = false;
    std::string name(trimBlanks(input_.readLine(kMaxTypedName, truncated)));
    // A name too long to be a path would otherwise open another file than the one typed.
    if (truncated) throw RunFault{FaultCode::F6412, Statement::Open, name};
    if (!name.empty()) return name;
  }
}

std::unique_ptr<ReportSink> ReportFileOpener::open() {
  const std::string name = settleName();
  // A NUL would cut the path short and open another file than the one named.
  if (name.find('\0') != std::string::npos) throw RunFault{FaultCode::F6412, Statement::Open, name};
  const DeviceMatch device = matchDevice(name);
  switch (device.target) {
    case DeviceTarget::StandardOutput:
      return std::make_unique<DeviceReport>(screen_.console(), nullptr, device.name);
    case DeviceTarget::StandardError:
      return std::make_unique<DeviceReport>(standardError_, nullptr, device.name);
    case DeviceTarget::Device: {
      int err = 0;
      std::unique_ptr<ByteSink> sink = files_.openDevice(device.device, err);
      if (!sink) throw RunFault{openFaultOf(err), Statement::Open, device.name};
      ByteSink& ref = *sink;
      return std::make_unique<DeviceReport>(ref, std::move(sink), device.name);
    }
    case DeviceTarget::None:
      break;
  }
  int err = 0;
  std::unique_ptr<ByteSink> file = files_.openFile(name, err);
  if (!file) throw RunFault{openFaultOf(err), Statement::Open, name};
  return std::make_unique<DiskReport>(std::move(file), name);
}

}  // namespace hd
