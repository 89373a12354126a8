// The figures file on Windows: never a file the run already uses, and a disk
// file replaced at once, so that nothing is lost on a failure.
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/system_files.h"
#include "platform/windows/handle_streams.h"
#include "platform/windows/interrupts.h"
#include "platform/windows/report_path.h"
#include "platform/windows/win_error.h"

namespace hd {

namespace {

/// The standard handles, and what a file behind each of them is: a console
/// behind all three is told as the screen.
constexpr std::pair<DWORD, WholeFileEnd> kStandardHandles[] = {
    {STD_OUTPUT_HANDLE, WholeFileEnd::StandardOutput},
    {STD_ERROR_HANDLE, WholeFileEnd::StandardError},
    {STD_INPUT_HANDLE, WholeFileEnd::StandardInput},
};

/// A handle closed when it goes out of use.
struct HeldHandle {
  HANDLE h = INVALID_HANDLE_VALUE;
  ~HeldHandle() {
    if (h != INVALID_HANDLE_VALUE && h != nullptr) ::CloseHandle(h);
  }
};

WholeFileResult failed(int err) { return {WholeFileEnd::Failed, err}; }
WholeFileResult lastError() { return failed(windows::errnoOf(::GetLastError())); }

/// A disk file's identity: its volume's serial number and its index there. A
/// handle that cannot tell it in full (Wine's standard handles on a Linux file
/// tell the index and no volume) gives the index with the volume 0.
std::optional<FileIdentity> diskIdentity(HANDLE h) {
  if (h == nullptr || h == INVALID_HANDLE_VALUE || ::GetFileType(h) != FILE_TYPE_DISK) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileInformationByHandle(h, &info))
    return FileIdentity{info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
  FILE_ID_INFO id{};
  if (!::GetFileInformationByHandleEx(h, FileIdInfo, &id, sizeof id)) return std::nullopt;
  std::uint64_t index = 0;
  std::memcpy(&index, id.FileId.Identifier, sizeof index);
  return FileIdentity{id.VolumeSerialNumber & 0xFFFFFFFFU, index};
}

/// Whether two identities are one file: the same index, on the same volume
/// where both volumes are known. A file taken for another only ever keeps the
/// figures file from being written.
bool sameFile(const FileIdentity& a, const std::optional<FileIdentity>& b) {
  return b && a.file == b->file && (a.volume == b->volume || a.volume == 0 || b->volume == 0);
}

bool isConsole(HANDLE h) {
  DWORD mode = 0;
  return h != nullptr && h != INVALID_HANDLE_VALUE && ::GetFileType(h) == FILE_TYPE_CHAR && ::GetConsoleMode(h, &mode);
}

/// The temporary file's name beside the target: hidden, and this process's own.
std::wstring temporaryName(const std::wstring& target, int attempt) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"." : target.substr(0, slash);
  return folder + L"\\.hydrodrive-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt) +
         L".tmp";
}

/// The temporary file of a replacement: closed, and removed unless it took the
/// old file's place.
struct Temporary {
  HANDLE h = INVALID_HANDLE_VALUE;
  std::wstring name;
  ~Temporary() {
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    if (!name.empty()) ::DeleteFileW(name.c_str());
  }
};

/// Writes bytes to a new file beside target and moves it over target; the
/// errno of the step that failed, 0 when done.
int replaceFile(const std::wstring& target, std::string_view bytes, const std::function<void(std::string_view)>& step) {
  Temporary tmp;
  for (int attempt = 0; tmp.h == INVALID_HANDLE_VALUE; ++attempt) {
    const std::wstring candidate = temporaryName(target, attempt);
    tmp.h = ::CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (tmp.h != INVALID_HANDLE_VALUE) {
      tmp.name = candidate;
    } else if (::GetLastError() != ERROR_FILE_EXISTS || attempt > 100) {
      return windows::errnoOf(::GetLastError());
    }
  }
  step("created");
  try {
    windows::HandleSink(tmp.h, false).write(bytes);
  } catch (const SinkError& e) {
    return e.err;
  }
  step("written");
  if (!::FlushFileBuffers(tmp.h)) return windows::errnoOf(::GetLastError());
  step("synced");
  const HANDLE h = tmp.h;
  tmp.h = INVALID_HANDLE_VALUE;
  if (!::CloseHandle(h)) return windows::errnoOf(::GetLastError());
  step("closed");
  // A control event that came while the file was written ends the run; the old file stays.
  windows::interrupts::throwIfPending();
  step("named");
  if (!::MoveFileExW(tmp.name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return windows::errnoOf(::GetLastError());
  tmp.name.clear();
  step("replaced");
  return 0;
}

}  // namespace

WholeFileResult SystemFileSystem::writeWholeFile(const std::string& name, std::string_view bytes) {
  const std::optional<std::wstring> path = windows::reportPath(name);
  if (!path) return failed(EINVAL);
  const auto told = [this](std::string_view s) { step(s); };
  // Looked at first without reading or writing it: what it is, and which file.
  HeldHandle probe{::CreateFileW(path->c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  if (probe.h == INVALID_HANDLE_VALUE) {
    if (::GetLastError() != ERROR_FILE_NOT_FOUND) return lastError();
    const int err = replaceFile(*path, bytes, told);
    return err ? failed(err) : WholeFileResult{};
  }
  if (const std::optional<FileIdentity> id = diskIdentity(probe.h)) {
    for (const FileIdentity& report : opened_)
      if (sameFile(*id, report)) return {WholeFileEnd::Report, 0};
    for (const auto& [handle, end] : kStandardHandles)
      if (sameFile(*id, diskIdentity(::GetStdHandle(handle)))) return {end, 0};
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(probe.h, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      return failed(EISDIR);
    ::CloseHandle(probe.h);
    probe.h = INVALID_HANDLE_VALUE;
    const int err = replaceFile(*path, bytes, told);
    return err ? failed(err) : WholeFileResult{};
  }
  // A console is the screen's when a standard handle is a console too.
  if (isConsole(probe.h)) {
    for (const auto& [handle, end] : kStandardHandles)
      if (isConsole(::GetStdHandle(handle))) return {end, 0};
  }
  // A pipe or a device takes the bytes as they come, never truncated.
  ::CloseHandle(probe.h);
  probe.h = INVALID_HANDLE_VALUE;
  const HANDLE h = ::CreateFileW(path->c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return lastError();
  try {
    windows::HandleSink sink(h, true);
    sink.write(bytes);
    sink.close();
  } catch (const SinkError& e) {
    return failed(e.err);
  }
  return {};
}

}  // namespace hd
