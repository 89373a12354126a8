// Answers that come in pieces: a CR LF line end split between two reads must
// still be one line end, wherever the split falls, in process and through the
// built program. The report is named at the keyboard, right after the first
// answer's line end.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include <gtest/gtest.h>

#include "child_process.h"
#include "expected_runs.h"
#include "io/line_input.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

const std::string kNameQuestion = "File name missing or blank - please enter file name\r\nUNIT 10? ";

/// The motor run's answers with CR LF line ends and the report's name r.txt
/// typed after the pressure.
std::string motorAnswersNamingTheReport() {
  std::string lf = kMotorInput;
  lf.insert(lf.find('\n') + 1, "r.txt\n");
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

/// The screen of that run: the name asked for once, on the line after the pressure prompt.
std::string motorScreenAskingTheName() {
  const std::string full = screenOf(motorScreen(1)) + kNormalEnd;
  const std::size_t afterPrompt = screenOf(kPressurePrompt).size() + 2;
  return full.substr(0, afterPrompt) + kNameQuestion + "\r\n" + full.substr(afterPrompt);
}

class AnswersInPieces : public testing::TestWithParam<std::size_t> {};

TEST_P(AnswersInPieces, WholeRunWithTheNameTyped) {
  StringSource keyboard(motorAnswersNamingTheReport(), GetParam());
  StringSink screen, errors;
  MemoryFileSystem files;
  ProgramIo io{keyboard, screen, errors, files, {}, false};
  EXPECT_EQ(runProgram(io), 0);
  EXPECT_EQ(screen.data, motorScreenAskingTheName());
  EXPECT_EQ(errors.data, "");
  ASSERT_NE(files.contents("r.txt"), nullptr);
  EXPECT_EQ(*files.contents("r.txt"), reportOf(motorReport()));
}

// Single bytes, pieces that end on every byte of "16\r\n" and of the name's
// line, longer pieces, and whole buffers.
INSTANTIATE_TEST_SUITE_P(Sizes, AnswersInPieces,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 64, 131, 132, 133, 1000,
                                         LineInput::kBufferSize),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           return "of" + std::to_string(info.param) + "bytes";
                         });

/// Whether the program has ended (it is not reaped: wait() still collects it).
bool hasEnded(const PipedChild& child) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(child.pid()), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

/// Waits until the program has read everything written to its input pipe, or
/// has ended: false when a minute passes first (a hang).
bool waitUntilInputIsRead(PipedChild& child) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    int left = 0;
    if (::ioctl(child.inputPipe(), FIONREAD, &left) != 0) return false;
    if (left == 0 || hasEnded(child)) return true;
    if (std::chrono::steady_clock::now() > until) return false;
    ::poll(nullptr, 0, 1);
  }
}

class ProgramAnswersInPieces : public testing::TestWithParam<std::size_t> {};

TEST_P(ProgramAnswersInPieces, EachPieceReadBeforeTheNext) {
  TempDir dir;
  const std::string answers = motorAnswersNamingTheReport();
  std::signal(SIGPIPE, SIG_IGN);  // the run ends after the last answer's CR, before its LF
  PipedChild child(dir.path().string(), {});
  for (std::size_t at = 0; at < answers.size(); at += GetParam()) {
    if (!child.type(answers.substr(at, GetParam()))) break;
    ASSERT_TRUE(waitUntilInputIsRead(child)) << "at byte " << at;
  }
  child.closeInput();
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(child.screen, motorScreenAskingTheName());
  EXPECT_EQ(child.errors, "");
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(motorReport()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramAnswersInPieces, testing::Values(1, 3, 4, 7, 64),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           return "of" + std::to_string(info.param) + "bytes";
                         });

TEST(SplitLineEnd, CarriageReturnAndLineFeedInTwoWrites) {
  TempDir dir;
  const std::string answers = motorAnswersNamingTheReport();
  PipedChild child(dir.path().string(), {});
  child.type("16\r");
  // The question shows that the program has read the pressure's line, CR and all.
  ASSERT_TRUE(child.waitForScreen(kNameQuestion));
  child.type(answers.substr(3));
  child.closeInput();
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(child.screen, motorScreenAskingTheName());
  EXPECT_EQ(child.errors, "");
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(motorReport()));
}

TEST(SplitLineEnd, CarriageReturnLastInTheFirstBufferOfAFile) {
  TempDir dir;
  // Blanks before the pressure put its CR at byte 65536, the last of the first read.
  const std::string answers = std::string(LineInput::kBufferSize - 3, ' ') + motorAnswersNamingTheReport();
  ASSERT_EQ(answers[LineInput::kBufferSize - 1], '\r');
  const std::string path = dir.file("answers.txt");
  writeFile(path, answers);
  PipedChild child(dir.path().string(), {}, {}, [path] {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || ::dup2(fd, 0) != 0) ::_exit(125);
    ::close(fd);
  });
  child.closeInput();
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(child.screen, motorScreenAskingTheName());
  EXPECT_EQ(child.errors, "");
  EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(motorReport()));
}

}  // namespace
}  // namespace hd::test
