#include "platform/windows/console.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/windows/code_page_text.h"
#include "platform/windows/win_error.h"

namespace hd::windows {

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) != 0;
}

void WideConsoleSink::write(std::string_view bytes) {
  const std::wstring text = cp866ToWide(bytes);
  std::wstring_view rest = text;
  while (!rest.empty()) {
    // Older consoles refuse very large writes; a piece stays well below their limit.
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 8192));
    DWORD written = 0;
    if (!::WriteConsoleW(console_, rest.data(), piece, &written, nullptr)) throw SinkError{errnoOf(::GetLastError())};
    if (written == 0) throw SinkError{EIO};
    rest.remove_prefix(written);
  }
}

std::size_t ConsoleInputSource::read(char* buf, std::size_t n) {
  while (held_.empty()) {
    // A console read returns whole typed lines, so no character is split.
    raw_.resize(std::max<std::size_t>(n, 1));
    const std::size_t got = console_.read(raw_.data(), raw_.size());
    if (got == 0) return 0;
    held_ = codePageToCp866(std::string_view(raw_).substr(0, got), codePage_);
  }
  const std::size_t k = std::min(n, held_.size());
  std::memcpy(buf, held_.data(), k);
  held_.erase(0, k);
  return k;
}

}  // namespace hd::windows
