#include "file_locks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hd::test {

bool fileSystemHoldsFiles(const std::filesystem::path& dir) {
  const std::string path = (dir / "lock-probe").string();
  const int first = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  const int second = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  const bool holds = first >= 0 && second >= 0 && ::flock(first, LOCK_EX | LOCK_NB) == 0 &&
                     ::flock(second, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (first >= 0) ::close(first);
  if (second >= 0) ::close(second);
  ::unlink(path.c_str());
  return holds;
}

}  // namespace hd::test
