#include "io/report_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/fault.h"

namespace hd {

namespace {

struct DeviceName {
  std::string_view name;
  DeviceTarget target;
  std::string_view node;
};

constexpr DeviceName kDevices[] = {
    {"CON", DeviceTarget::StandardOutput, ""},
    {"USER", DeviceTarget::StandardOutput, ""},
    {"ERR", DeviceTarget::StandardError, ""},
    {"NUL", DeviceTarget::Node, "/dev/null"},
    {"PRN", DeviceTarget::Node, "/dev/lp0"},
    {"LPT1", DeviceTarget::Node, "/dev/lp0"},
    {"COM1", DeviceTarget::Node, "/dev/ttyS0"},
    {"AUX", DeviceTarget::Node, "/dev/ttyS0"},
    {"LINE", DeviceTarget::Node, "/dev/ttyS0"},
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != b[i]) return false;
  }
  return true;
}

constexpr std::string_view kNameQuestion = "File name missing or blank - please enter file name\r\nUNIT ";

}  // namespace

std::unique_ptr<ByteSink> PosixFileSystem::openFile(const std::string& name, int& err) {
  int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    err = errno;
    return nullptr;
  }
  struct stat st{};
  // An existing file loses its earlier contents; devices are written as they are.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
    err = errno;
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FdSink>(fd, true);
}

std::unique_ptr<ByteSink> PosixFileSystem::openDevice(const std::string& path, int& err) {
  // Not blocking on the open of a serial line that waits for its carrier.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    err = errno;
    return nullptr;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return std::make_unique<FdSink>(fd, true);
}

DeviceMatch matchDevice(std::string_view reportName) {
  const std::size_t point = reportName.rfind('.');
  const std::string_view part = point == std::string_view::npos ? reportName : reportName.substr(0, point);
  if (part.size() == 3 || part.size() == 4) {
    for (const DeviceName& d : kDevices)
      if (equalsIgnoringCase(part, d.name)) return {d.target, d.node, std::string(part)};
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
    case DeviceTarget::Node: {
      int err = 0;
      std::unique_ptr<ByteSink> sink = files_.openDevice(std::string(device.node), err);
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
