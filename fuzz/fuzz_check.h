#pragma once
// Property checks of the fuzz targets: a violated property aborts, which
// libFuzzer reports with the input that caused it.
#include <cstdio>
#include <cstdlib>

namespace hd::fuzz {

[[noreturn]] inline void violated(const char* what) {
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

inline void require(bool ok, const char* what) {
  if (!ok) violated(what);
}

}  // namespace hd::fuzz
