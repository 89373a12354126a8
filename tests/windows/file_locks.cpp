#include "file_locks.h"

namespace hd::test {

// A report is opened with a share mode that keeps other writers out, which
// every Windows file system enforces.
bool fileSystemHoldsFiles(const std::filesystem::path&) { return true; }

}  // namespace hd::test
