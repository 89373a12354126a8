#include "platform/system_files.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/cp866.h"
#include "platform/posix/fd_streams.h"
#include "platform/posix/interrupts.h"

namespace hd {

namespace {

/// The device node behind each device name.
constexpr std::pair<std::string_view, const char*> kDeviceNodes[] = {
    {"NUL", "/dev/null"},  {"PRN", "/dev/lp0"},    {"LPT1", "/dev/lp0"},
    {"COM1", "/dev/ttyS0"}, {"AUX", "/dev/ttyS0"}, {"LINE", "/dev/ttyS0"},
};

/// Closes fd and reports the errno of the step that failed.
std::unique_ptr<ByteSink> refuse(int fd, int& err) {
  err = errno;
  ::close(fd);
  return nullptr;
}

/// Keeps other runs out of a report file while this run writes it. A run that
/// finds the file held is refused as if the file were not writable; a file
/// system that cannot lock is used without the lock.
bool lockReport(int fd, int& err) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return true;
    err = errno == EWOULDBLOCK ? EACCES : errno;
    return false;
  }
}

/// A file opened for reading, read while watching for interrupts (a named
/// pipe may wait for its writer); a failed read is told, not taken for the end.
class FileReader final : public InputSource {
 public:
  explicit FileReader(int fd) : fd_(fd) {}
  ~FileReader() override { ::close(fd_); }
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  std::size_t read(char* buf, std::size_t n) override {
    for (;;) {
      posix::interrupts::throwIfPending();
      if (const int wake = posix::interrupts::wakeDescriptor(); wake >= 0) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wake, POLLIN, 0}};
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno != EINTR) throw ReadError{errno};
        if (ready > 0 && fds[1].revents) posix::interrupts::drainWake();
        posix::interrupts::throwIfPending();
        if (ready <= 0 || !fds[0].revents) continue;
      }
      const ssize_t got = ::read(fd_, buf, n);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw ReadError{errno};
    }
  }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<InputSource> SystemFileSystem::openForReading(const std::string& name, int& err) {
  int fd = -1;
  for (;;) {
    fd = ::open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 || errno != EINTR) break;
    posix::interrupts::throwIfPending();
  }
  if (fd < 0) {
    err = errno;
    return nullptr;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0) {
    err = errno;
    ::close(fd);
    return nullptr;
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    err = EISDIR;
    return nullptr;
  }
  return std::make_unique<FileReader>(fd);
}

std::string SystemFileSystem::nameText(const std::string& name) const { return utf8ToCp866(name); }

std::unique_ptr<ByteSink> SystemFileSystem::openFile(const std::string& name, int& err) {
  int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    err = errno;
    return nullptr;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0) return refuse(fd, err);
  // An existing file loses its earlier contents, once it is this run's alone;
  // devices are written as they are.
  if (S_ISREG(st.st_mode)) {
    if (!lockReport(fd, err)) {
      ::close(fd);
      return nullptr;
    }
    if (::ftruncate(fd, 0) != 0) return refuse(fd, err);
  }
  // Kept from now on: no other name of this file may take its place later.
  opened_.push_back({static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)});
  return std::make_unique<posix::FdSink>(fd, true);
}

std::unique_ptr<ByteSink> SystemFileSystem::openDevice(std::string_view device, int& err) {
  const char* node = nullptr;
  for (const auto& [name, path] : kDeviceNodes)
    if (name == device) node = path;
  if (!node) {
    err = ENOENT;
    return nullptr;
  }
  // Not blocking on the open of a serial line that waits for its carrier; the
  // writes then block as usual.
  const int fd = ::open(node, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    err = errno;
    return nullptr;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return refuse(fd, err);
  return std::make_unique<posix::FdSink>(fd, true);
}

}  // namespace hd
