// Ctrl-C, Ctrl-Break and the console closing, delivered by calling the
// control handler as the system would: Wine's console does not deliver them.
#include "platform/windows/interrupts.h"

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "case_name.h"
#include "disk_run.h"
#include "expected_runs.h"
#include "interrupted_run.h"
#include "io/interrupts.h"
#include "platform/windows/handle_streams.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

constexpr int kControlCExit = static_cast<int>(0xC000013AU);

/// A pipe whose read end is the keyboard.
struct Pipe {
  Pipe() { ::CreatePipe(&read, &write, nullptr, 0); }
  ~Pipe() {
    ::CloseHandle(read);
    if (write) ::CloseHandle(write);
  }
  void type(const std::string& text) const {
    DWORD written = 0;
    ::WriteFile(write, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
  HANDLE read = nullptr;
  HANDLE write = nullptr;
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

struct EventCase {
  std::string name;
  DWORD event;
  std::string cause;
};

class ControlEvent : public testing::TestWithParam<EventCase> {};

TEST_P(ControlEvent, EndsAWaitForTheKeyboard) {
  Pipe pipe;
  windows::HandleSource keyboard(pipe.read);
  std::thread system([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(windows::interrupts::onControl(GetParam().event));
  });
  char buf[16];
  try {
    keyboard.read(buf, sizeof buf);
    ADD_FAILURE() << "the read must end with the interrupt";
  } catch (const RunInterrupted& interrupt) {
    EXPECT_EQ(interrupt.cause, GetParam().cause);
    EXPECT_EQ(interrupt.status, kControlCExit);
  }
  system.join();
}

INSTANTIATE_TEST_SUITE_P(Table, ControlEvent,
                         testing::Values(EventCase{"ctrl_c", CTRL_C_EVENT, "Ctrl-C"},
                                         EventCase{"ctrl_break", CTRL_BREAK_EVENT, "Ctrl-Break"}),
                         ByName{});

TEST(ControlEvent, InputThatCameBeforeTheEventIsReadAfterIt) {
  Pipe pipe;
  windows::HandleSource keyboard(pipe.read);
  windows::interrupts::onControl(CTRL_C_EVENT);
  pipe.type("16\n");
  char buf[16];
  EXPECT_THROW(keyboard.read(buf, sizeof buf), RunInterrupted);
  ASSERT_EQ(keyboard.read(buf, sizeof buf), 3u);
  EXPECT_EQ(std::string(buf, 3), "16\n");
}

TEST(ControlEvent, OtherEventsAreLeftToTheNextHandler) { EXPECT_FALSE(windows::interrupts::onControl(7)); }

TEST(ControlEvent, InterruptedRunKeepsEveryReportLine) {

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

TEST(ControlEvent, ClosingTheConsoleWaitsForTheEndOfTheRun) {
  // The system ends the process as soon as the handler returns: the handler
  // holds on until the report is closed.
  Pipe pipe;
  windows::HandleSource keyboard(pipe.read);
  auto handler = std::async(std::launch::async, [] { return windows::interrupts::onControl(CTRL_CLOSE_EVENT); });
  char buf[16];
  try {
    keyboard.read(buf, sizeof buf);
    ADD_FAILURE() << "the read must end with the interrupt";
  } catch (const RunInterrupted& interrupt) {
    EXPECT_EQ(interrupt.cause, "closing the console");
    EXPECT_EQ(interrupt.status, kControlCExit);
  }
  EXPECT_EQ(handler.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  windows::interrupts::runEnded();
  EXPECT_TRUE(handler.get());
}

}  // namespace
}  // namespace hd::test
