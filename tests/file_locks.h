#pragma once
// Whether the file system of the tests can keep one run's report from another.
#include <filesystem>

namespace hd::test {

/// Whether a file in `dir` held by one open is refused to another. Where it is
/// not, the tests of a held report cannot pass and are skipped.
bool fileSystemHoldsFiles(const std::filesystem::path& dir);

}  // namespace hd::test
