#include "platform/windows/handle_streams.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/windows/code_page_text.h"
#include "platform/windows/console.h"
#include "platform/windows/interrupts.h"
#include "platform/windows/win_error.h"

namespace hd::windows {

/// What the reading thread shares with the program's thread. The thread holds
/// it too, so it stays valid however long a read abandoned on an interrupt lasts.
struct HandleSource::Reader {
  static constexpr std::size_t kChunk = 16384;
  // Far more than a console line, and well below what older consoles refuse.
  static constexpr std::size_t kConsoleChunk = 4096;

  Reader(HANDLE h, HANDLE begins) : handle(h), wide(isConsole(h)), readBegins(begins) {}
  ~Reader() {
    for (HANDLE e : {requested, done})
      if (e) ::CloseHandle(e);
  }

  /// One read of the handle: its bytes, whether it succeeded, and the error of
  /// one that gave nothing.
  void readOnce() {
    DWORD units = 0;
    ::SetLastError(ERROR_SUCCESS);
    if (wide) {
      std::vector<wchar_t> typed(kConsoleChunk);
      ok = ::ReadConsoleW(handle, typed.data(), static_cast<DWORD>(typed.size()), &units, nullptr) != 0;
      error = units == 0 ? ::GetLastError() : ERROR_SUCCESS;
      bytes = wideToCp866(std::wstring_view(typed.data(), units));
    } else {
      bytes.resize(kChunk);
      ok = ::ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &units, nullptr) != 0;
      error = units == 0 ? ::GetLastError() : ERROR_SUCCESS;
      bytes.resize(units);
    }
  }

  HANDLE handle;
  bool wide;          // a console, read in UTF-16
  HANDLE readBegins;  // set as each read begins, or null
  HANDLE requested = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);  // the program asks for one read
  HANDLE done = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);       // that read has returned
  // Written by the thread before it sets `done`, read by the program after it.
  std::string bytes;
  bool ok = false;
  DWORD error = 0;
  std::atomic<bool> stop{false};
  // The program's thread only.
  HANDLE thread = nullptr;
  bool busy = false;       // a read has been asked for and has not been taken
  std::size_t taken = 0;   // bytes of the last read already handed out
};

DWORD WINAPI HandleSource::readLoop(void* param) {
  auto* handOver = static_cast<std::shared_ptr<Reader>*>(param);
  const std::shared_ptr<Reader> r = std::move(*handOver);
  delete handOver;
  for (;;) {
    ::WaitForSingleObject(r->requested, INFINITE);
    if (r->stop) return 0;
    if (r->readBegins) ::SetEvent(r->readBegins);
    r->readOnce();
    ::SetEvent(r->done);
    if (r->stop) return 0;
  }
}

namespace {

/// Whether an empty read from a file or a pipe is the ordinary end of input.
bool cleanEnd(bool ok, DWORD error) {
  if (ok) return error != ERROR_OPERATION_ABORTED;
  return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF;
}

}  // namespace

HandleSource::HandleSource(HANDLE handle, const Options& options)
    : reader_(std::make_shared<Reader>(handle, options.readBegins)), options_(options) {
  if (reader_->wide) options_.takenAsConsole = true;
}

HandleSource::~HandleSource() {
  Reader& r = *reader_;
  if (!r.thread) return;
  r.stop = true;
  ::SetEvent(r.requested);  // an idle thread ends now, a reading one after its read
  ::CloseHandle(r.thread);
}

std::size_t HandleSource::read(char* buf, std::size_t n) {
  Reader& r = *reader_;
  if (!r.requested || !r.done) return 0;
  for (;;) {
    interrupts::throwIfPending();
    if (!r.busy) {
      if (!r.thread) {
        auto* handOver = new std::shared_ptr<Reader>(reader_);
        r.thread = ::CreateThread(nullptr, 0, readLoop, handOver, 0, nullptr);
        if (!r.thread) {
          delete handOver;
          return 0;
        }
      }
      r.busy = true;
      r.taken = 0;
      ::SetEvent(r.requested);
    }
    if (r.taken == 0) {
      const HANDLE waits[2] = {r.done, interrupts::wakeEvent()};
      const DWORD woken = ::WaitForMultipleObjects(2, waits, FALSE, INFINITE);
      if (woken == WAIT_OBJECT_0 + 1) continue;  // an interrupt: raised at the top
      if (woken != WAIT_OBJECT_0) return 0;
      // An interrupt that came with the input wins over it.
      interrupts::throwIfPending();
    }
    if (r.bytes.size() > r.taken) {
      const std::size_t k = std::min<std::size_t>(n, r.bytes.size() - r.taken);
      std::memcpy(buf, r.bytes.data() + r.taken, k);
      r.taken += k;
      if (r.taken == r.bytes.size()) r.busy = false;
      return k;
    }
    r.busy = false;
    if (!options_.takenAsConsole && cleanEnd(r.ok, r.error)) return 0;
    // An empty console read is a line that starts with Ctrl-Z, or a read that
    // Ctrl-C or Ctrl-Break aborted (the read then tells no error); a failed read
    // may come from the console closing. Its event may be on its way.
    if (options_.graceBegins) ::SetEvent(options_.graceBegins);
    if (::WaitForSingleObject(interrupts::wakeEvent(), options_.eventGraceMs) == WAIT_OBJECT_0) continue;
    if (r.error != ERROR_OPERATION_ABORTED) return 0;
  }
}

HandleSink::~HandleSink() {
  if (owned_ && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
}

bool writesMayWaitForever(HANDLE handle) { return ::GetFileType(handle) != FILE_TYPE_DISK; }

HandleSink::HandleSink(HANDLE handle, bool owned)
    : handle_(handle), owned_(owned), mayWaitForever_(writesMayWaitForever(handle)) {}

void HandleSink::write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD error = ERROR_SUCCESS;
    const auto writeFile = [&] {
      const bool done = ::WriteFile(handle_, bytes.data(), size, &written, nullptr) != 0;
      if (!done) error = ::GetLastError();
      return done;
    };
    bool ok;
    if (mayWaitForever_) {
      const interrupts::CancellableWrite cancellable;
      ok = writeFile();
    } else {
      ok = writeFile();
    }
    bytes.remove_prefix(written);
    if (ok) {
      if (written == 0) throw SinkError{EIO};
      continue;
    }
    // A write cancelled by a control event ends with the event, whatever error
    // the device gives for the cancel; the bytes it did not write are not
    // written again.
    if (mayWaitForever_) interrupts::throwIfPending();
    throw SinkError{errnoOf(error)};
  }
}

void HandleSink::close() {
  if (!owned_ || handle_ == INVALID_HANDLE_VALUE) return;
  const HANDLE h = handle_;
  handle_ = INVALID_HANDLE_VALUE;
  if (!::CloseHandle(h)) throw SinkError{errnoOf(::GetLastError())};
}

}  // namespace hd::windows
