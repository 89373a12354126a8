#pragma once
#include <windows.h>

namespace hd::windows {

/// The errno name of a Win32 error code, for the report's faults and the screen:
/// not found -> ENOENT, access denied, a sharing violation or a file held
/// by another program (mapped, being deleted) -> EACCES, a disk
/// full -> ENOSPC, a pipe whose reader has gone -> EPIPE, and so on; an error
/// without a name of its own is EIO.
int errnoOf(DWORD error);

}  // namespace hd::windows
