#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hd::windows {

/// The longest full path Windows opens without the `\\?\` prefix (MAX_PATH less
/// its terminating NUL).
inline constexpr std::size_t kMaxPlainPath = 259;

/// The path a report file is opened by, from the report name in code page 866.
/// None when the name must be refused as invalid: a device path, a colon other than the one of
/// a drive prefix (`C:`) would name an NTFS alternate data stream, a part of a
/// file that no listing shows. A full path longer than kMaxPlainPath is given
/// the `\\?\` prefix (`\\?\UNC\` for a network path), which Windows needs for it
/// unless long paths are enabled for the program.
std::optional<std::wstring> reportPath(std::string_view name);

/// Whether a name is a device path, refused before anything is opened: `\\.\`
/// (`\\.\C:`, `\\.\PhysicalDrive0`, `\\.\COM1`), `\\?\GLOBALROOT` and every other
/// `\\?\` name but a drive's folder (`\\?\C:\...`) or a share (`\\?\UNC\...`),
/// and the NT prefix `\??\`; either slash.
bool isDevicePath(std::string_view name);

/// A full path with the prefix when it is longer than kMaxPlainPath; a device
/// path (`\\.\NUL`), one that has the prefix and a short one as they are.
std::wstring withLongPathPrefix(const std::wstring& fullPath);

}  // namespace hd::windows
