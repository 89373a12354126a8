#pragma once
#include <cerrno>
#include <string>
#include <vector>

#include "io/byte_sink.h"

namespace hd::test {

/// Keeps every write as its own piece; can be told to refuse writes.
class RecordingSink final : public ByteSink {
 public:
  void write(std::string_view bytes) override {
    if (failWith) throw SinkError{failWith};
    if (failAfter >= 0 && static_cast<int>(writes.size()) >= failAfter) throw SinkError{ENOSPC};
    writes.emplace_back(bytes);
  }
  void close() override { closed = true; }

  std::string all() const {
    std::string s;
    for (const std::string& w : writes) s += w;
    return s;
  }

  std::vector<std::string> writes;
  int failWith = 0;
  int failAfter = -1;  ///< refuse every write after this many
  bool closed = false;
};

}  // namespace hd::test
