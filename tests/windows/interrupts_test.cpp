// Ctrl-C, Ctrl-Break and the console closing, delivered by calling the
// control handler from another thread as the system would: Wine's console does
// not deliver them. Each test waits for the moment it is about (a read under
// way, a write that cannot finish, a handler holding the process), never for
// a time.
#include "platform/windows/interrupts.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "case_name.h"
#include "disk_run.h"
#include "expected_runs.h"
#include "interrupted_run.h"
#include "io/interrupts.h"
#include "platform/windows/console.h"
#include "platform/windows/handle_streams.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

constexpr int kControlCExit = static_cast<int>(0xC000013AU);

/// How long a test waits for what must come at once: only a hang takes this long.
constexpr DWORD kHangMs = 30000;
constexpr auto kHang = std::chrono::milliseconds(kHangMs);

/// The grace a run gives a write that begins after the event.
constexpr DWORD kRunsGraceMs = 500;

/// A pipe whose read end is the keyboard, or whose write end is the screen.
struct Pipe {
  explicit Pipe(DWORD capacity = 0) { ::CreatePipe(&read, &write, nullptr, capacity); }
  ~Pipe() {
    if (read) ::CloseHandle(read);
    if (write) ::CloseHandle(write);
  }
  void type(const std::string& text) const {
    DWORD written = 0;
    ::WriteFile(write, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
  HANDLE read = nullptr;
  HANDLE write = nullptr;
};

/// An auto-reset event of the test's own.
struct Event {
  Event() : handle(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
  ~Event() { ::CloseHandle(handle); }
  bool waited() const { return ::WaitForSingleObject(handle, kHangMs) == WAIT_OBJECT_0; }
  HANDLE handle;
};

/// Tells when the reader asks for more input than the first piece: from then on
/// it waits for the keyboard.
class WaitingSource final : public InputSource {
 public:
  explicit WaitingSource(InputSource& keyboard) : keyboard_(keyboard) {}
  std::size_t read(char* buf, std::size_t n) override {
    if (++reads_ == 2) waiting.set_value();
    return keyboard_.read(buf, n);
  }
  std::promise<void> waiting;

 private:
  InputSource& keyboard_;
  int reads_ = 0;
};

/// What a read from the keyboard gave: its bytes, or the interrupt it raised.
struct ReadOutcome {
  bool interrupted = false;
  std::string cause;
  int status = 0;
  std::string bytes;
};

ReadOutcome readOnce(InputSource& keyboard) {
  ReadOutcome outcome;
  char buf[64];
  try {
    outcome.bytes.assign(buf, keyboard.read(buf, sizeof buf));
  } catch (const RunInterrupted& interrupt) {
    outcome = {true, interrupt.cause, interrupt.status, {}};
  }
  return outcome;
}

/// The handler's state is the process's: every test leaves it as a run's end does.
class ControlEvent : public testing::Test {
 protected:
  void TearDown() override {
    windows::interrupts::runEnded();
    windows::interrupts::setLateWriteGrace(kRunsGraceMs, nullptr);
    try {
      windows::interrupts::throwIfPending();  // an event the test did not take
    } catch (const RunInterrupted&) {
    }
  }
};

struct EventCase {
  std::string name;
  DWORD event;
  std::string cause;
};

class ControlEventWhileReading : public ControlEvent, public testing::WithParamInterface<EventCase> {};

TEST_P(ControlEventWhileReading, EndsAWaitForTheKeyboard) {
  Pipe pipe;
  Event readBegins;
  windows::HandleSource keyboard(pipe.read, {.readBegins = readBegins.handle});
  auto read = std::async(std::launch::async, [&keyboard] { return readOnce(keyboard); });
  // The event comes once the keyboard is being read, after the read's own check.
  ASSERT_TRUE(readBegins.waited());
  EXPECT_TRUE(windows::interrupts::onControl(GetParam().event));
  if (read.wait_for(kHang) != std::future_status::ready) {
    pipe.type("\r\n");  // lets the hung read end
    FAIL() << "the event did not end the wait for the keyboard";
  }
  const ReadOutcome got = read.get();
  EXPECT_TRUE(got.interrupted);
  EXPECT_EQ(got.cause, GetParam().cause);
  EXPECT_EQ(got.status, kControlCExit);
}

INSTANTIATE_TEST_SUITE_P(Table, ControlEventWhileReading,
                         testing::Values(EventCase{"ctrl_c", CTRL_C_EVENT, "Ctrl-C"},
                                         EventCase{"ctrl_break", CTRL_BREAK_EVENT, "Ctrl-Break"}),
                         ByName{});

TEST_F(ControlEvent, InputThatCameBeforeTheEventIsReadAfterIt) {
  Pipe pipe;
  windows::HandleSource keyboard(pipe.read);
  windows::interrupts::onControl(CTRL_C_EVENT);
  pipe.type("16\n");
  char buf[16];
  EXPECT_THROW(keyboard.read(buf, sizeof buf), RunInterrupted);
  ASSERT_EQ(keyboard.read(buf, sizeof buf), 3u);
  EXPECT_EQ(std::string(buf, 3), "16\n");
}

struct LeftEventCase {
  std::string name;
  DWORD event;
};

class EventLeftToTheNextHandler : public ControlEvent, public testing::WithParamInterface<LeftEventCase> {};

TEST_P(EventLeftToTheNextHandler, DoesNotInterruptTheRun) {
  // A log-off may be another user's; the system ends the programs of the user
  // who logs off by itself.
  EXPECT_FALSE(windows::interrupts::onControl(GetParam().event));
  EXPECT_NO_THROW(windows::interrupts::throwIfPending());
}

INSTANTIATE_TEST_SUITE_P(Table, EventLeftToTheNextHandler,
                         testing::Values(LeftEventCase{"logging_off", CTRL_LOGOFF_EVENT}, LeftEventCase{"unknown", 7}),
                         ByName{});

TEST_F(ControlEvent, InterruptedRunKeepsEveryReportLine) {
  TempDir dir;
  Pipe pipe;
  pipe.type(motorAnswersUpToThePump());
  windows::HandleSource handle(pipe.read);
  WaitingSource keyboard(handle);
  std::thread system([&keyboard] {
    keyboard.waiting.get_future().wait();
    windows::interrupts::onControl(CTRL_C_EVENT);
  });
  StringSink screen, errors;
  SystemFileSystem files;
  ProgramIo io{keyboard, screen, errors, files, {dir.file("r.txt")}, false};
  const int status = runProgram(io);
  system.join();
  EXPECT_EQ(status, kControlCExit);
  EXPECT_EQ(errors.data, "\r\nrun interrupted by Ctrl-C\r\n");
  EXPECT_TRUE(keptUpToThePumpTable(readFile(dir.file("r.txt"))));
}

/// The screen on a pipe that nobody reads, of a known capacity: it tells when
/// it is handed more than the pipe can hold, so that the write must wait.
class ScreenNeverRead final : public ByteSink {
 public:
  static constexpr DWORD kCapacity = 4096;
  explicit ScreenNeverRead(HANDLE pipe) : pipe_(pipe, false) {}
  void write(std::string_view bytes) override {
    handed_ += bytes.size();
    if (handed_ > kCapacity && !told_) {
      told_ = true;
      stuck.set_value();
    }
    pipe_.write(bytes);
  }
  std::promise<void> stuck;

 private:
  windows::HandleSink pipe_;
  std::size_t handed_ = 0;
  bool told_ = false;
};

class ControlEventWhileWriting : public ControlEvent, public testing::WithParamInterface<EventCase> {};

TEST_P(ControlEventWhileWriting, EndsARunWhoseScreenIsNeverRead) {
  // The actuator type rejected time and again: the question fills the screen pipe.
  std::string answers = "16\n";
  for (int i = 0; i < 300; ++i) answers += "3\n";
  TempDir dir;
  Pipe pipe(ScreenNeverRead::kCapacity);
  StringSource keyboard(answers);
  ScreenNeverRead screen(pipe.write);
  StringSink errors;
  SystemFileSystem files;
  ProgramIo io{keyboard, screen, errors, files, {dir.file("r.txt")}, false};
  auto run = std::async(std::launch::async, [&io] { return runProgram(io); });
  ASSERT_EQ(screen.stuck.get_future().wait_for(kHang), std::future_status::ready);
  // The console closing holds the handler until the run's end, as the system's call would.
  auto handler =
      std::async(std::launch::async, [event = GetParam().event] { return windows::interrupts::onControl(event); });
  if (run.wait_for(kHang) != std::future_status::ready) {
    // The write still waits: the screen is read until the run has ended.
    std::thread reader([&pipe] {
      char buf[4096];
      DWORD got = 0;
      while (::ReadFile(pipe.read, buf, sizeof buf, &got, nullptr)) {
      }
    });
    run.wait();
    ::CloseHandle(pipe.write);
    pipe.write = nullptr;
    reader.join();
    windows::interrupts::runEnded();
    FAIL() << "the event did not end the write to a screen that is never read";
  }
  const int status = run.get();
  windows::interrupts::runEnded();
  EXPECT_TRUE(handler.get());
  EXPECT_EQ(status, kControlCExit);
  EXPECT_EQ(errors.data, "\r\nrun interrupted by " + GetParam().cause + "\r\n");
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(reportStart(" 16.00")));
}

INSTANTIATE_TEST_SUITE_P(Table, ControlEventWhileWriting,
                         testing::Values(EventCase{"ctrl_c", CTRL_C_EVENT, "Ctrl-C"},
                                         EventCase{"closing_the_console", CTRL_CLOSE_EVENT, "closing the console"}),
                         ByName{});

TEST_F(ControlEvent, ClosingTheConsoleHoldsTheProcessUntilTheRunHasEnded) {
  // The system ends the process as soon as the handler returns: the handler
  // holds on until the report is closed.
  Pipe pipe;
  windows::HandleSource keyboard(pipe.read);
  auto handler = std::async(std::launch::async, [] { return windows::interrupts::onControl(CTRL_CLOSE_EVENT); });
  const ReadOutcome got = readOnce(keyboard);
  EXPECT_TRUE(got.interrupted);
  EXPECT_EQ(got.cause, "closing the console");
  EXPECT_EQ(got.status, kControlCExit);
  ASSERT_EQ(::WaitForSingleObject(windows::interrupts::holdingForTheEnd(), kHangMs), WAIT_OBJECT_0);
  EXPECT_EQ(handler.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  windows::interrupts::runEnded();
  ASSERT_EQ(handler.wait_for(kHang), std::future_status::ready);
  EXPECT_TRUE(handler.get());
}

// An empty console read is a line that starts with Ctrl-Z, or a read that
// Ctrl-C aborted without an error; a failed one may be the console closing. A
// file and a pipe stand in for the console here.

TEST_F(ControlEvent, EmptyConsoleReadWaitsForTheEventThatEndedIt) {
  TempDir dir;
  writeFile(dir.file("empty"), "");
  const HANDLE file = ::CreateFileW(dir.path().wstring().append(L"\\empty").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  Event graceBegins;
  ReadOutcome got;
  {
    windows::HandleSource keyboard(
        file, {.takenAsConsole = true, .eventGraceMs = kHangMs, .graceBegins = graceBegins.handle});
    std::thread system([&graceBegins] {
      if (graceBegins.waited()) windows::interrupts::onControl(CTRL_C_EVENT);
    });
    got = readOnce(keyboard);
    system.join();
  }
  ::CloseHandle(file);
  EXPECT_TRUE(got.interrupted) << "the empty read was taken as the end of input";
  EXPECT_EQ(got.cause, "Ctrl-C");
}

TEST_F(ControlEvent, EmptyConsoleReadWithNoEventIsTheEndOfInput) {
  TempDir dir;
  writeFile(dir.file("empty"), "");
  const HANDLE file = ::CreateFileW(dir.path().wstring().append(L"\\empty").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ReadOutcome got;
  {
    windows::HandleSource keyboard(file, {.takenAsConsole = true, .eventGraceMs = 0});
    got = readOnce(keyboard);
  }
  ::CloseHandle(file);
  EXPECT_FALSE(got.interrupted);
  EXPECT_EQ(got.bytes, "");
}

TEST_F(ControlEvent, AbortedConsoleReadWithNoEventIsReadAgain) {
  Pipe pipe;
  Event readBegins;
  windows::HandleSource keyboard(pipe.read,
                                 {.takenAsConsole = true, .eventGraceMs = 0, .readBegins = readBegins.handle});
  std::atomic<bool> readReturned{false};
  std::thread user([&pipe, &readBegins, &readReturned] {
    if (!readBegins.waited()) return;
    // The read is aborted once it waits; a cancellation that came before the
    // wait finds nothing, so it is made again until the next read begins.
    do ::CancelIoEx(pipe.read, nullptr);
    while (::WaitForSingleObject(readBegins.handle, 5) == WAIT_TIMEOUT && !readReturned);
    pipe.type("16\r\n");
  });
  const ReadOutcome got = readOnce(keyboard);
  readReturned = true;
  user.join();
  EXPECT_FALSE(got.interrupted);
  EXPECT_EQ(got.bytes, "16\r\n") << "the aborted read was taken as the end of input";
}

/// Reads a pipe until it has given `bytes` bytes, or its writer has gone.
std::string drain(HANDLE pipe, std::size_t bytes) {
  std::string got;
  char buf[4096];
  DWORD n = 0;
  while (got.size() < bytes && ::ReadFile(pipe, buf, sizeof buf, &n, nullptr)) got.append(buf, n);
  return got;
}

/// What a write gave: nothing, the interrupt it raised, or the error it failed with.
struct WriteOutcome {
  bool interrupted = false;
  std::string cause;
  int err = 0;
};

WriteOutcome writeOnce(ByteSink& sink, std::string_view bytes) {
  WriteOutcome outcome;
  try {
    sink.write(bytes);
  } catch (const RunInterrupted& interrupt) {
    outcome.interrupted = true;
    outcome.cause = interrupt.cause;
  } catch (const SinkError& error) {
    outcome.err = error.err;
  }
  return outcome;
}

/// Fills a pipe of ScreenNeverRead::kCapacity bytes, so that the next write waits.
void fill(const Pipe& pipe) { pipe.type(std::string(ScreenNeverRead::kCapacity, 'x')); }

TEST_F(ControlEvent, EveryLaterWriteThatTakesNothingIsCancelledUntilTheRunEnds) {
  // No grace: each write that begins after the event and waits is cancelled.
  windows::interrupts::setLateWriteGrace(0, nullptr);
  Pipe pipe(ScreenNeverRead::kCapacity);
  fill(pipe);
  windows::HandleSink screen(pipe.write, false);
  ASSERT_TRUE(windows::interrupts::onControl(CTRL_C_EVENT));
  // The first write raises the event; the second, the closing message, fails.
  for (const bool first : {true, false}) {
    auto write = std::async(std::launch::async, [&screen] { return writeOnce(screen, "question\r\n"); });
    if (write.wait_for(kHang) != std::future_status::ready) {
      ::CloseHandle(pipe.read);  // the write fails now, and the test ends
      pipe.read = nullptr;
      write.wait();
      FAIL() << (first ? "the first" : "a later") << " write after the event was not cancelled";
    }
    const WriteOutcome got = write.get();
    EXPECT_EQ(got.interrupted, first);
    if (!first) {
      EXPECT_NE(got.err, 0);
    }
  }
}

TEST_F(ControlEvent, LaterWriteThatIsTakenWithinTheGraceGetsOut) {
  // The closing message after the event: the screen takes it once read, and
  // the canceller leaves it to go on meanwhile.
  Event spared;
  windows::interrupts::setLateWriteGrace(kHangMs, spared.handle);
  Pipe pipe(ScreenNeverRead::kCapacity);
  fill(pipe);
  windows::HandleSink screen(pipe.write, false);
  ASSERT_TRUE(windows::interrupts::onControl(CTRL_C_EVENT));
  EXPECT_THROW(windows::interrupts::throwIfPending(), RunInterrupted);  // taken by the keyboard
  const std::string message = "\r\nrun interrupted by Ctrl-C\r\n";
  auto write = std::async(std::launch::async, [&screen, &message] { return writeOnce(screen, message); });
  if (!spared.waited()) {
    ::CloseHandle(pipe.read);  // a write still waiting fails now
    pipe.read = nullptr;
    write.wait();
    FAIL() << "the canceller did not leave the write to go on";
  }
  const std::string got = drain(pipe.read, ScreenNeverRead::kCapacity + message.size());
  const WriteOutcome outcome = write.get();
  EXPECT_EQ(outcome.err, 0);
  EXPECT_EQ(got, std::string(ScreenNeverRead::kCapacity, 'x') + message);
}

struct FailedWriteCase {
  std::string name;
  bool console;  // WideConsoleSink, else HandleSink
};

class FailedWriteWithAnEvent : public ControlEvent, public testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWriteWithAnEvent, RaisesTheEventWhateverTheError) {
  // A pipe whose reader has gone fails a write with ERROR_NO_DATA; the console's
  // wide write to a pipe fails with ERROR_INVALID_HANDLE, as Wine's console
  // fails a cancelled one. Neither is ERROR_OPERATION_ABORTED.
  Pipe pipe;
  ::CloseHandle(pipe.read);
  pipe.read = nullptr;
  std::unique_ptr<ByteSink> sink;
  if (GetParam().console) sink = std::make_unique<windows::WideConsoleSink>(pipe.write);
  else sink = std::make_unique<windows::HandleSink>(pipe.write, false);
  const WriteOutcome before = writeOnce(*sink, "16\r\n");
  EXPECT_FALSE(before.interrupted);
  EXPECT_NE(before.err, 0);
  ASSERT_TRUE(windows::interrupts::onControl(CTRL_C_EVENT));
  const WriteOutcome after = writeOnce(*sink, "16\r\n");
  EXPECT_TRUE(after.interrupted) << "failed with errno " << after.err;
  EXPECT_EQ(after.cause, "Ctrl-C");
}

INSTANTIATE_TEST_SUITE_P(Table, FailedWriteWithAnEvent,
                         testing::Values(FailedWriteCase{"pipe_whose_reader_has_gone", false},
                                         FailedWriteCase{"console_write_to_what_is_no_console", true}),
                         ByName{});

}  // namespace
}  // namespace hd::test
