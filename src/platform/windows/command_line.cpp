#include "platform/windows/command_line.h"

namespace hd::windows {

namespace {

bool isSeparator(wchar_t c) { return c == L' ' || c == L'\t'; }

/// Where the tail begins: after the program name.
std::size_t tailStart(std::wstring_view line) {
  std::size_t i = 0;
  if (!line.empty() && line[0] == L'"') {
    const std::size_t close = line.find(L'"', 1);
    i = close == std::wstring_view::npos ? line.size() : close + 1;
  }
  while (i < line.size() && !isSeparator(line[i])) ++i;
  return i;
}

}  // namespace

std::vector<std::wstring> commandArguments(std::wstring_view line) {
  std::vector<std::wstring> args;
  std::size_t i = tailStart(line);
  for (;;) {
    while (i < line.size() && isSeparator(line[i])) ++i;
    if (i == line.size()) return args;
    std::wstring arg;
    bool quoted = false;
    while (i < line.size() && (quoted || !isSeparator(line[i]))) {
      const wchar_t c = line[i];
      if (c == L'\\') {
        std::size_t run = 0;
        while (i < line.size() && line[i] == L'\\') ++run, ++i;
        if (i < line.size() && line[i] == L'"') {
          arg.append(run / 2, L'\\');
          if (run % 2 == 0) continue;  // the quote after them opens or closes a quoted part
          arg.push_back(L'"');
          ++i;
        } else {
          arg.append(run, L'\\');
        }
      } else if (c == L'"' && quoted && i + 1 < line.size() && line[i + 1] == L'"') {
        arg.push_back(L'"');  // two quotes inside a quoted part: a literal one, still quoted
        i += 2;
      } else if (c == L'"') {
        quoted = !quoted;
        ++i;
      } else {
        arg.push_back(c);
        ++i;
      }
    }
    args.push_back(std::move(arg));
  }
}

}  // namespace hd::windows
