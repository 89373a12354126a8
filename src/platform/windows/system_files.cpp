#include "platform/system_files.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/windows/handle_streams.h"
#include "platform/windows/report_path.h"
#include "platform/windows/serial_port.h"
#include "platform/windows/win_error.h"

namespace hd {

namespace {

/// The system device behind each device name.
constexpr std::pair<std::string_view, const wchar_t*> kDevices[] = {
    {"NUL", L"NUL"},   {"PRN", L"PRN"},  {"LPT1", L"LPT1"},
    {"COM1", L"COM1"}, {"AUX", L"COM1"}, {"LINE", L"COM1"},
};

std::unique_ptr<ByteSink> refused(int& err) {
  err = windows::errnoOf(::GetLastError());
  return nullptr;
}

/// Whether a name is one of Windows' own device names in any spelling the
/// system takes for one (`nul.a.b`, `sub\aux.txt`, `COM1:`, `CONOUT$`), by the
/// system's own rule: such a name is never opened.
bool isSystemDeviceName(const std::wstring& path) {
  using IsDosDeviceName = ULONG(WINAPI*)(const wchar_t*);
  static const auto rule = reinterpret_cast<IsDosDeviceName>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlIsDosDeviceName_U")));
  if (rule && rule(path.c_str()) != 0) return true;
  return ::lstrcmpiW(path.c_str(), L"CONOUT$") == 0 || ::lstrcmpiW(path.c_str(), L"CONIN$") == 0 ||
         ::lstrcmpiW(path.c_str(), L"CON") == 0;
}

/// Whether what a name leads to may be opened for writing: it does not exist
/// yet, or it is a disk file. It is looked at through a handle that can neither
/// read nor write, so that no device is started (a serial port's DTR stays as it
/// is); what cannot be looked at is left to the open to tell.
bool mayOpenForWriting(const std::wstring& path) {
  const HANDLE probe = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return true;
  const DWORD type = ::GetFileType(probe);
  ::CloseHandle(probe);
  return type == FILE_TYPE_DISK;
}

/// A disk file opened for reading; a failed read is told, not taken for the end.
class FileReader final : public InputSource {
 public:
  explicit FileReader(HANDLE h) : h_(h) {}
  ~FileReader() override { ::CloseHandle(h_); }
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  std::size_t read(char* buf, std::size_t n) override {
    DWORD got = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30));
    if (::ReadFile(h_, buf, asked, &got, nullptr)) return got;
    if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
    throw ReadError{windows::errnoOf(::GetLastError())};
  }

 private:
  HANDLE h_;
};

}  // namespace

std::unique_ptr<InputSource> SystemFileSystem::openForReading(const std::string& name, int& err) {
  // The report's rules for names: no device path, no stream, no device of
  // Windows' own; a long path gets its prefix.
  const std::optional<std::wstring> path = windows::reportPath(name);
  if (!path || isSystemDeviceName(*path)) {
    err = EINVAL;
    return nullptr;
  }
  const DWORD attributes = ::GetFileAttributesW(path->c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    err = EISDIR;
    return nullptr;
  }
  const HANDLE h = ::CreateFileW(path->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    err = windows::errnoOf(::GetLastError());
    return nullptr;
  }
  // A pipe or a device would wait for ever; standard input ("-") serves for those.
  if (::GetFileType(h) != FILE_TYPE_DISK) {
    ::CloseHandle(h);
    err = EINVAL;
    return nullptr;
  }
  return std::make_unique<FileReader>(h);
}

std::string SystemFileSystem::nameText(const std::string& name) const { return name; }

std::unique_ptr<ByteSink> SystemFileSystem::openFile(const std::string& name, int& err) {
  const std::optional<std::wstring> path = windows::reportPath(name);
  if (!path) {
    err = EINVAL;
    return nullptr;
  }
  // Windows' own device names (nul.a.b, sub\nul.txt, CONOUT$, aux.a.b) and
  // other paths lead to devices and pipes: a name that is not one of the
  // program's device names must be a disk file, or nothing.
  if (isSystemDeviceName(*path) || !mayOpenForWriting(*path)) {
    err = EINVAL;
    return nullptr;
  }
  // Shared for reading only: another run that names the same file is refused
  // with a sharing violation and cannot spoil this run's report.
  constexpr DWORD kAccess = GENERIC_READ | GENERIC_WRITE;
  HANDLE h = ::CreateFileW(path->c_str(), kAccess, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_NOT_FOUND)
    h = ::CreateFileW(path->c_str(), kAccess, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return refused(err);
  // What became something else between the look and the open is refused too.
  if (::GetFileType(h) != FILE_TYPE_DISK) {
    ::CloseHandle(h);
    err = EINVAL;
    return nullptr;
  }
  // An existing file loses its earlier contents, now that it is this run's alone.
  if (!::SetEndOfFile(h)) {
    refused(err);
    ::CloseHandle(h);
    return nullptr;
  }
  // Kept from now on: no other name of this file may take its place later.
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileInformationByHandle(h, &info))
    opened_.push_back({info.dwVolumeSerialNumber,
                       (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow});
  return std::make_unique<windows::HandleSink>(h, true);
}

std::unique_ptr<ByteSink> SystemFileSystem::openDevice(std::string_view device, int& err) {
  const wchar_t* node = nullptr;
  for (const auto& [name, path] : kDevices)
    if (name == device) node = path;
  if (!node) {
    err = ENOENT;
    return nullptr;
  }
  const HANDLE h = ::CreateFileW(node, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return refused(err);
  windows::giveWriteTimeOuts(h);
  return std::make_unique<windows::HandleSink>(h, true);
}

}  // namespace hd
