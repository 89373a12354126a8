// The figures file on POSIX: never a file the run already uses, and an
// ordinary file replaced at once, so that nothing is lost on a failure.
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/fd_streams.h"
#include "platform/posix/interrupts.h"
#include "platform/system_files.h"

namespace hd {

namespace {

/// The standard streams, and what a file behind each of them is: a terminal
/// behind all three is told as the screen.
constexpr std::pair<int, WholeFileEnd> kStandardStreams[] = {
    {STDOUT_FILENO, WholeFileEnd::StandardOutput},
    {STDERR_FILENO, WholeFileEnd::StandardError},
    {STDIN_FILENO, WholeFileEnd::StandardInput},
};

FileIdentity identityOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

/// A descriptor closed when it goes out of use.
struct HeldFd {
  int fd = -1;
  ~HeldFd() {
    if (fd >= 0) ::close(fd);
  }
};

/// The temporary file of a replacement: closed, and removed unless it took the
/// old file's place.
struct Temporary {
  int fd = -1;
  std::string name;
  ~Temporary() {
    if (fd >= 0) ::close(fd);
    if (!name.empty()) ::unlink(name.c_str());
  }
};

/// Opens a name for writing only (a write-only file is written too), neither
/// creating nor emptying it. A pipe without a reader is waited for, as a
/// shell's redirection waits; a signal ends the wait. -1 with errno set.
int openForWriting(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0 || errno != ENXIO) return fd;
  for (;;) {
    const int waited = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (waited >= 0 || errno != EINTR) return waited;
    posix::interrupts::throwIfPending();
  }
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

/// A name in the folder for the temporary file: hidden, and this process's own.
std::string temporaryName(const std::string& folder, int attempt) {
  return folder + "/.hydrodrive-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

/// Gives an unnamed temporary file a name in its folder; the errno on failure.
int nameTemporary(Temporary& tmp, const std::string& folder) {
  const std::string self = "/proc/self/fd/" + std::to_string(tmp.fd);
  for (int attempt = 0;; ++attempt) {
    const std::string candidate = temporaryName(folder, attempt);
    int done = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
    // Without /proc the descriptor itself is linked (a privileged call).
    if (done != 0 && errno == ENOENT) done = ::linkat(tmp.fd, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH);
    if (done == 0) {
      tmp.name = candidate;
      return 0;
    }
    if (errno != EEXIST || attempt > 100) return errno;
  }
}

/// Creates the temporary file in the folder: unnamed where the file system
/// allows, so that a process killed while writing leaves nothing behind.
int createTemporary(Temporary& tmp, const std::string& folder, mode_t mode, bool& unnamed) {
  tmp.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  unnamed = tmp.fd >= 0;
  if (unnamed) return 0;
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
  for (int attempt = 0; tmp.fd < 0; ++attempt) {
    const std::string candidate = temporaryName(folder, attempt);
    tmp.fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
    if (tmp.fd >= 0) {
      tmp.name = candidate;
    } else if (errno != EEXIST || attempt > 100) {
      return errno;
    }
  }
  return 0;
}

/// Keeps the file from a run that has it open as its report.
bool lockAgainstOtherRuns(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    return errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS;
  }
}

/// Writes bytes to a new file beside target and renames it over target. The
/// errno of the step that failed, 0 when done; `old` is the file replaced, if any.
int replaceFile(const std::string& target, std::string_view bytes, const struct stat* old,
                const std::function<void(std::string_view)>& step) {
  const std::string folder = folderOf(target);
  const mode_t mode = old ? (old->st_mode & 07777) : 0666;
  Temporary tmp;
  bool unnamed = false;
  if (const int err = createTemporary(tmp, folder, mode, unnamed)) return err;
  if (old) {
    // The new file is what the old one was to its owner and its readers.
    [[maybe_unused]] const int owned = ::fchown(tmp.fd, old->st_uid, old->st_gid);
    [[maybe_unused]] const int moded = ::fchmod(tmp.fd, mode);
  }
  step("created");
  try {
    posix::FdSink(tmp.fd, false).write(bytes);
  } catch (const SinkError& e) {
    return e.err;
  }
  step("written");
  if (::fsync(tmp.fd) != 0 && errno != EINVAL) return errno;
  step("synced");
  // A named temporary file is closed before it takes the old one's place, so
  // that a failing close keeps the old file; an unnamed one, already synced,
  // stays open to be named, and its name then lives only until the rename.
  if (!unnamed) {
    const int fd = std::exchange(tmp.fd, -1);
    if (::close(fd) != 0 && errno != EINTR) return errno;
  }
  step("closed");
  // A signal that came while the file was written ends the run; the old file stays.
  posix::interrupts::throwIfPending();
  if (unnamed) {
    if (const int err = nameTemporary(tmp, folder)) return err;
  }
  step("named");
  if (::rename(tmp.name.c_str(), target.c_str()) != 0) return errno;
  tmp.name.clear();
  step("replaced");
  HeldFd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return 0;
}

WholeFileResult failed(int err) { return {WholeFileEnd::Failed, err}; }

}  // namespace

WholeFileResult SystemFileSystem::writeWholeFile(const std::string& name, std::string_view bytes) {
  if (name.empty() || name.find('\0') != std::string::npos) return failed(EINVAL);
  const auto told = [this](std::string_view s) { step(s); };
  HeldFd held{openForWriting(name)};
  if (held.fd < 0) {
    if (errno != ENOENT) return failed(errno);
    const int err = replaceFile(name, bytes, nullptr, told);
    return err ? failed(err) : WholeFileResult{};
  }
  struct stat st{};
  if (::fstat(held.fd, &st) != 0) return failed(errno);
  const FileIdentity id = identityOf(st);
  for (const FileIdentity& report : opened_)
    if (report == id) return {WholeFileEnd::Report, 0};
  for (const auto& [fd, end] : kStandardStreams) {
    struct stat stream{};
    if (::fstat(fd, &stream) == 0 && identityOf(stream) == id) return {end, 0};
  }

  if (!S_ISREG(st.st_mode)) {
    // A pipe, a terminal or a device takes the bytes as they come.
    const int flags = ::fcntl(held.fd, F_GETFL);
    if (flags < 0 || ::fcntl(held.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return failed(errno);
    try {
      posix::FdSink sink(held.fd, true);
      held.fd = -1;
      sink.write(bytes);
      sink.close();
    } catch (const SinkError& e) {
      return failed(e.err);
    }
    return {};
  }

  if (!lockAgainstOtherRuns(held.fd)) return failed(EACCES);
  // The file itself is replaced where it is, not a link that names it.
  char* real = ::realpath(name.c_str(), nullptr);
  const std::string target = real ? real : name;
  std::free(real);
  const int err = replaceFile(target, bytes, &st, told);
  return err ? failed(err) : WholeFileResult{};
}

}  // namespace hd
