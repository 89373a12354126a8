#pragma once
// Readable names of parameterised cases, so that --gtest_filter and ctest -R can
// pick one: the name stays the same from build to build.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace hd::test {

/// Names a case by its own `name` field.
struct ByName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

/// A text spelled with letters, digits and underscores only: a point is p, a
/// minus sign m, an asterisk x; blanks are left out.
inline std::string spelled(std::string_view text) {
  std::string out;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
      out += c;
    else if (c == '.')
      out += 'p';
    else if (c == '-')
      out += 'm';
    else if (c == '*')
      out += 'x';
  }
  return out;
}

}  // namespace hd::test
