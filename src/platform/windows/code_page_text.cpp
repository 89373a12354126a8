#include "platform/windows/code_page_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "io/cp866.h"

namespace hd::windows {

namespace {

/// Every byte of code page 866 as its UTF-16 unit, from the program's own table
/// (the one the UTF-8 screen of other systems shows).
const std::array<wchar_t, 256>& wideOfByte() {
  static const std::array<wchar_t, 256> table = [] {
    std::array<wchar_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<wchar_t>(cp866Character(static_cast<unsigned char>(b)));
    return t;
  }();
  return table;
}

/// The upper half of code page 866 sorted by UTF-16 unit, for the way back.
const std::array<std::pair<wchar_t, char>, 128>& byteOfWide() {
  static const std::array<std::pair<wchar_t, char>, 128> table = [] {
    std::array<std::pair<wchar_t, char>, 128> t{};
    for (int b = 0x80; b < 0x100; ++b) t[b - 0x80] = {wideOfByte()[b], static_cast<char>(b)};
    std::sort(t.begin(), t.end());
    return t;
  }();
  return table;
}

}  // namespace

std::wstring cp866ToWide(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (char c : bytes) out.push_back(wideOfByte()[static_cast<unsigned char>(c)]);
  return out;
}

std::string wideToCp866(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  const auto& upper = byteOfWide();
  for (wchar_t w : text) {
    if (w < 0x80) {
      out.push_back(static_cast<char>(w));
      continue;
    }
    const auto it = std::lower_bound(upper.begin(), upper.end(), std::pair<wchar_t, char>{w, '\0'},
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
    out.push_back(it != upper.end() && it->first == w ? it->second : '?');
  }
  return out;
}

}  // namespace hd::windows
