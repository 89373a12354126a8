#include "platform/windows/console.h"

#include <algorithm>
#include <cerrno>

#include "platform/windows/code_page_text.h"
#include "platform/windows/interrupts.h"
#include "platform/windows/win_error.h"

namespace hd::windows {

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) != 0;
}

bool isConsoleScreen(HANDLE handle) {
  if (isConsole(handle)) return true;
  if (!handle || handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) != FILE_TYPE_CHAR) return false;
  // A handle opened for writing only cannot have its mode read, but the
  // console's own write takes it; it fails on any other character device (NUL,
  // the printer, a port). Nothing is written.
  DWORD written = 0;
  return ::WriteConsoleW(handle, L"", 0, &written, nullptr) != 0;
}

void WideConsoleSink::write(std::string_view bytes) {
  const std::wstring text = cp866ToWide(bytes);
  std::wstring_view rest = text;
  while (!rest.empty()) {
    // Older consoles refuse very large writes; a piece stays well below their limit.
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 8192));
    DWORD written = 0;
    DWORD error = ERROR_SUCCESS;
    {
      // A console whose output is held (a selection being made) waits without end.
      const interrupts::CancellableWrite cancellable;
      if (!::WriteConsoleW(console_, rest.data(), piece, &written, nullptr)) error = ::GetLastError();
    }
    if (error != ERROR_SUCCESS) {
      // Wine's console fails a cancelled write with ERROR_INVALID_HANDLE, not
      // ERROR_OPERATION_ABORTED: a pending event is looked for whatever the error.
      interrupts::throwIfPending();
      throw SinkError{errnoOf(error)};
    }
    if (written == 0) throw SinkError{EIO};
    rest.remove_prefix(written);
  }
}

}  // namespace hd::windows
