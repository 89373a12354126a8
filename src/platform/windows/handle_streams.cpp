#include "platform/windows/handle_streams.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/windows/console.h"
#include "platform/windows/interrupts.h"
#include "platform/windows/win_error.h"

namespace hd::windows {

namespace {

/// How long an empty or failed read waits for the control event that may have
/// ended it: Ctrl-C aborts a console read at once, while the system calls the
/// handler on another thread a moment later.
constexpr DWORD kEventGraceMs = 250;

}  // namespace

/// What the reading thread shares with the program's thread. The thread holds
/// it too, so it stays valid however long a read abandoned on an interrupt lasts.
struct HandleSource::Reader {
  static constexpr std::size_t kChunk = 16384;  // far more than a console line

  explicit Reader(HANDLE h) : handle(h), console(isConsole(h)), bytes(kChunk) {}
  ~Reader() {
    for (HANDLE e : {requested, done})
      if (e) ::CloseHandle(e);
  }

  HANDLE handle;
  bool console;
  HANDLE requested = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);  // the program asks for one read
  HANDLE done = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);       // that read has returned
  std::vector<char> bytes;
  // Written by the thread before it sets `done`, read by the program after it.
  DWORD got = 0;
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
    DWORD got = 0;
    ::SetLastError(ERROR_SUCCESS);
    r->ok = ::ReadFile(r->handle, r->bytes.data(), static_cast<DWORD>(r->bytes.size()), &got, nullptr) != 0;
    r->error = got == 0 ? ::GetLastError() : ERROR_SUCCESS;
    r->got = got;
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

HandleSource::HandleSource(HANDLE handle) : reader_(std::make_shared<Reader>(handle)) {}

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
    if (r.got > r.taken) {
      const std::size_t k = std::min<std::size_t>(n, r.got - r.taken);
      std::memcpy(buf, r.bytes.data() + r.taken, k);
      r.taken += k;
      if (r.taken == r.got) r.busy = false;
      return k;
    }
    r.busy = false;
    if (!r.console && cleanEnd(r.ok, r.error)) return 0;
    // An empty console read is a line that starts with Ctrl-Z, or a read that
    // Ctrl-C or Ctrl-Break aborted (ReadFile then tells no error); a failed read
    // may come from the console closing. Its event may be on its way.
    if (::WaitForSingleObject(interrupts::wakeEvent(), kEventGraceMs) == WAIT_OBJECT_0) continue;
    if (r.error != ERROR_OPERATION_ABORTED) return 0;
  }
}

HandleSink::~HandleSink() {
  if (owned_ && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
}

void HandleSink::write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    const bool ok = ::WriteFile(handle_, bytes.data(), size, &written, nullptr) != 0;
    bytes.remove_prefix(written);
    if (ok) {
      if (written == 0) throw SinkError{EIO};
      continue;
    }
    const int err = errnoOf(::GetLastError());
    if (err != EINTR) throw SinkError{err};
    interrupts::throwIfPending();
  }
}

void HandleSink::close() {
  if (!owned_ || handle_ == INVALID_HANDLE_VALUE) return;
  const HANDLE h = handle_;
  handle_ = INVALID_HANDLE_VALUE;
  if (!::CloseHandle(h)) throw SinkError{errnoOf(::GetLastError())};
}

}  // namespace hd::windows
