#include "platform/windows/report_path.h"

#include <windows.h>

#include "platform/windows/code_page_text.h"

namespace hd::windows {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/// Where the name proper begins: after `\\?\` or `\\.\` and a drive prefix.
std::size_t afterDrivePrefix(std::string_view name) {
  std::size_t at = 0;
  if (name.size() >= 4 && (name.substr(0, 4) == "\\\\?\\" || name.substr(0, 4) == "\\\\.\\")) at = 4;
  if (name.size() >= at + 2 && isLetter(name[at]) && name[at + 1] == ':') at += 2;
  return at;
}

}  // namespace

std::wstring withLongPathPrefix(const std::wstring& fullPath) {
  if (fullPath.size() <= kMaxPlainPath || fullPath.rfind(L"\\\\?\\", 0) == 0 || fullPath.rfind(L"\\\\.\\", 0) == 0)
    return fullPath;
  if (fullPath.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + fullPath.substr(2);
  return L"\\\\?\\" + fullPath;
}

std::optional<std::wstring> reportPath(std::string_view name) {
  if (name.find(':', afterDrivePrefix(name)) != std::string_view::npos) return std::nullopt;
  const std::wstring wide = cp866ToWide(name);
  const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return wide;  // the open tells what is wrong with it
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return wide;
  full.resize(length);
  if (full.size() <= kMaxPlainPath) return wide;
  return withLongPathPrefix(full);
}

}  // namespace hd::windows
