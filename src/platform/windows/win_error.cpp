#include "platform/windows/win_error.h"

#include <cerrno>
#include <utility>

namespace hd::windows {

namespace {

/// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack: a full quota is a full disk.
constexpr DWORD kDiskQuotaExceeded = 1295;

constexpr std::pair<DWORD, int> kErrnoOf[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    {ERROR_DEV_NOT_EXIST, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},
    {ERROR_USER_MAPPED_FILE, EACCES},  // mapped into memory by another program
    {ERROR_DELETE_PENDING, EACCES},    // being deleted while another program holds it
    {ERROR_NETWORK_ACCESS_DENIED, EACCES},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    {ERROR_INVALID_NAME, EINVAL},
    {ERROR_BAD_PATHNAME, EINVAL},
    {ERROR_DIRECTORY, EINVAL},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {kDiskQuotaExceeded, ENOSPC},
    {ERROR_BROKEN_PIPE, EPIPE},
    {ERROR_NO_DATA, EPIPE},
    {ERROR_PIPE_NOT_CONNECTED, EPIPE},
    {ERROR_INVALID_HANDLE, EBADF},
    {ERROR_OPERATION_ABORTED, EINTR},
};

}  // namespace

int errnoOf(DWORD error) {
  for (const auto& [win32, err] : kErrnoOf)
    if (win32 == error) return err;
  return EIO;
}

}  // namespace hd::windows
