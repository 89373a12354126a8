#include "platform/windows/report_path.h"

#include <windows.h>

#include "platform/windows/code_page_text.h"

namespace hd::windows {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isSlash(char c) { return c == '\\' || c == '/'; }

bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(text[i]) != lower(start[i])) return false;
  }
  return true;
}

/// Where the name proper begins: after `\\?\` or `\\.\` and a drive prefix.
std::size_t afterDrivePrefix(std::string_view name) {
  std::size_t at = 0;
  if (name.size() >= 4 && (name.substr(0, 4) == "\\\\?\\" || name.substr(0, 4) == "\\\\.\\")) at = 4;
  if (name.size() >= at + 2 && isLetter(name[at]) && name[at + 1] == ':') at += 2;
  return at;
}

}  // namespace

bool isDevicePath(std::string_view name) {
  // `\\.\` names a device in any case; so does the NT prefix `\??\`.
  if (name.size() >= 4 && isSlash(name[0]) && name[1] == '?' && name[2] == '?' && isSlash(name[3])) return true;
  if (name.size() < 4 || !isSlash(name[0]) || !isSlash(name[1]) || !isSlash(name[3])) return false;
  if (name[2] == '.') return true;
  if (name[2] != '?') return false;
  // `\\?\` is followed by a drive's folder (`C:\`) or a network share
  // (`UNC\`); anything else (GLOBALROOT, Volume{...}, a drive without a
  // folder, a device's name) is a device.
  const std::string_view rest = name.substr(4);
  if (rest.size() >= 3 && isLetter(rest[0]) && rest[1] == ':' && isSlash(rest[2])) return false;
  if (startsWithIgnoringCase(rest, "UNC") && rest.size() >= 4 && isSlash(rest[3])) return false;
  return true;
}

std::wstring withLongPathPrefix(const std::wstring& fullPath) {
  if (fullPath.size() <= kMaxPlainPath || fullPath.rfind(L"\\\\?\\", 0) == 0 || fullPath.rfind(L"\\\\.\\", 0) == 0)
    return fullPath;
  if (fullPath.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + fullPath.substr(2);
  return L"\\\\?\\" + fullPath;
}

std::optional<std::wstring> reportPath(std::string_view name) {
  if (isDevicePath(name)) return std::nullopt;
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
