// The built program as a process: at a terminal, interrupted by signals, with
// its screen gone.
#include <clocale>
#include <csignal>
#include <locale.h>

#include <gtest/gtest.h>

#include "case_name.h"
#include "child_process.h"
#include "expected_runs.h"
#include "interrupted_run.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

const std::string kPromptUtf8 = "    BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA";
const std::string kTypeQuestionUtf8 =
    "    УKAЖИTE TИП ГИДPOДBИГATEЛЯ :\r\n         ЦИФPOЙ  1  - ECЛИ ГИДPOЦИЛИHДP\r\n         ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP";
const std::string kF6101 = "\r\nrun-time error F6101: READ(CON)\r\n- invalid integer\r\n";

/// A terminal that shows code page 866 itself: the bytes read back are the program's own.
const std::vector<std::string> kCodePage866Terminal = {"LC_ALL=C", "HYDRODRIVE_CHARSET=cp866"};

/// A UTF-8 locale of this machine, preferring a Russian one.
std::string utf8Locale() {
  for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "C.UTF-8"}) {
    if (locale_t l = ::newlocale(LC_ALL_MASK, name, nullptr)) {
      ::freelocale(l);
      return name;
    }
  }
  return "";
}

TEST(Terminal, WholeCylinderRunWritesTheSameBytesAsRedirected) {
  TempDir dir;
  const std::string answers = cylinderInput(3);
  const TerminalRun tty = runOnTerminal(dir.path().string(), {"tty.txt"}, answers, kCodePage866Terminal);
  PipedChild piped(dir.path().string(), {"pipe.txt"}, kCodePage866Terminal);
  piped.type(answers);
  piped.closeInput();
  EXPECT_EQ(piped.wait(), 0);
  EXPECT_EQ(tty.status, 0);
  // The prompt's line break comes before the read at a terminal and with the
  // next line when redirected: the same bytes either way.
  EXPECT_EQ(tty.output, screenOf(cylinderScreen(kPullingTitle, kPullingRows)) + kNormalEnd);
  EXPECT_EQ(tty.output, piped.screen);
  EXPECT_EQ(readFile(dir.file("tty.txt")), readFile(dir.file("pipe.txt")));
}

TEST(Terminal, KeyboardFaultAfterTheLineEnd) {
  TempDir dir;
  const TerminalRun r = runOnTerminal(dir.path().string(), {"r.txt"}, "16\n1.\n", kCodePage866Terminal);
  EXPECT_EQ(r.status, 1);
  // The Enter key has ended the line, so the screen owes no line break at the end.
  EXPECT_EQ(r.output, cp866(kPromptUtf8 + "\r\n" + kTypeQuestionUtf8 + "\r\n") + kF6101);
}

TEST(Terminal, KeyboardFaultBeforeTheLineEndLeavesTheLineOpen) {
  TempDir dir;
  const TerminalRun r = runOnTerminal(dir.path().string(), {"r.txt"}, "16\n1. 2\n", kCodePage866Terminal);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, cp866(kPromptUtf8 + "\r\n" + kTypeQuestionUtf8 + "\r\n") + kF6101 + "\r\n");
}

TEST(Terminal, NameQuestionIsFollowedByTheTypedLine) {
  TempDir dir;
  const TerminalRun r = runOnTerminal(dir.path().string(), {}, "16\n\nr.txt\n1.\n", kCodePage866Terminal);
  const std::string question = "File name missing or blank - please enter file name\r\nUNIT 10? ";
  EXPECT_EQ(r.output, cp866(kPromptUtf8 + "\r\n") + question + question + cp866(kTypeQuestionUtf8 + "\r\n") + kF6101);
  EXPECT_EQ(readFile(dir.file("r.txt")).substr(0, 2), "  ");
}

TEST(Terminal, Utf8TerminalShowsCyrillicWhileTheReportStaysCodePage866) {
  const std::string locale = utf8Locale();
  if (locale.empty()) GTEST_SKIP() << "no UTF-8 locale";
  TempDir dir;
  const TerminalRun r = runOnTerminal(dir.path().string(), {"r.txt"}, "16,5\n1.\n", {"LC_ALL=" + locale});
  EXPECT_EQ(r.output, kPromptUtf8 + "\r\n" + kTypeQuestionUtf8 + "\r\n" + kF6101);
  EXPECT_EQ(readFile(dir.file("r.txt")),
            reportOf({S(2) + std::string(73, '*'), "", S(5) + "HOMИHAЛЬHOE ДABЛEHИE P= 16.00 MПA", ""}));
}

TEST(Terminal, CharacterSetShownFollowsTheLocaleAndTheSetting) {
  const std::string utf8 = kPromptUtf8 + "\r\n" + kTypeQuestionUtf8 + "\r\n" + kF6101;
  const std::string cp = cp866(utf8);
  struct Case {
    const char* what;
    std::vector<std::string> env;
    const std::string& shown;
  };
  const std::vector<Case> cases = {
      {"C locale", {"LC_ALL=C"}, utf8},
      {"POSIX locale", {"LC_ALL=POSIX"}, utf8},
      {"no locale setting", {"LC_ALL=", "LC_CTYPE=", "LANG="}, utf8},
      {"a locale the machine lacks", {"LC_ALL=xx_NOWHERE.ISO-8859-5"}, utf8},
      {"code page 866 asked for in the C locale", {"LC_ALL=C", "HYDRODRIVE_CHARSET=cp866"}, cp},
      {"code page 866 asked for in upper case", {"LC_ALL=C", "HYDRODRIVE_CHARSET=CP866"}, cp},
      {"UTF-8 asked for in the C locale", {"LC_ALL=C", "HYDRODRIVE_CHARSET=utf-8"}, utf8},
      {"UTF-8 asked for in upper case without the dash", {"LC_ALL=C", "HYDRODRIVE_CHARSET=UTF8"}, utf8},
      {"an unknown setting is passed over", {"LC_ALL=C", "HYDRODRIVE_CHARSET=koi8"}, utf8},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const TerminalRun r = runOnTerminal(dir.path().string(), {"r.txt"}, "16\n1.\n", c.env);
    EXPECT_EQ(r.output, c.shown) << c.what;
    EXPECT_EQ(readFile(dir.file("r.txt")).substr(0, 2), "  ") << c.what;
  }
}

TEST(Terminal, CodePage866AskedForInAUtf8Locale) {
  const std::string locale = utf8Locale();
  if (locale.empty()) GTEST_SKIP() << "no UTF-8 locale";
  TempDir dir;
  const TerminalRun r = runOnTerminal(dir.path().string(), {"r.txt"}, "16\n1.\n", {"LC_ALL=" + locale, "HYDRODRIVE_CHARSET=cp866"});
  EXPECT_EQ(r.output, cp866(kPromptUtf8 + "\r\n" + kTypeQuestionUtf8 + "\r\n") + kF6101);
}

/// Only one end at a terminal: the screen's character set follows standard
/// output alone, and the console is shared only when both ends are the terminal,
/// so the screen's line breaks are those of a redirected run. Standard error goes
/// where standard output goes, which shows the fault frame in its place.
TEST(Terminal, OnlyOneEndAtTheTerminal) {
  const std::string shown = kPromptUtf8 + "\r\n" + kTypeQuestionUtf8;
  const std::string kEndOfInput = "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n";
  struct Case {
    const char* what;
    TerminalEnd terminal;
    std::string output;
  };
  const Case cases[] = {
      {"answers from a pipe, the screen at the terminal", TerminalEnd::Output, shown + kEndOfInput + "\r\n"},
      {"answers typed at the terminal, the screen to a pipe", TerminalEnd::Input, cp866(shown) + kEndOfInput + "\r\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const TerminalRun r = runHalfOnTerminal(dir.path().string(), {"r.txt"}, "16\n", {"LC_ALL=C"}, c.terminal);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.output, c.output) << c.what;
    EXPECT_EQ(readFile(dir.file("r.txt")), reportOf(reportStart(" 16.00"))) << c.what;
  }
}

TEST(Pipes, CLocaleCoercionLeavesRedirectedOutputInCodePage866) {
  TempDir dir;
  PipedChild child(dir.path().string(), {"r.txt"}, {"LC_ALL=C", "HYDRODRIVE_CHARSET=utf-8"});
  child.type("16\n1.\n");
  child.closeInput();
  EXPECT_EQ(child.wait(), 1);
  EXPECT_EQ(child.screen, cp866(kPromptUtf8 + "\r\n" + kTypeQuestionUtf8 + "\r\n"));
}

TEST(Terminal, ConsoleReportIsShownInUtf8Too) {
  const std::string locale = utf8Locale();
  if (locale.empty()) GTEST_SKIP() << "no UTF-8 locale";
  TempDir dir;
  const TerminalRun r = runOnTerminal(dir.path().string(), {"CON"}, "16\n1.\n", {"LC_CTYPE=" + locale, "LC_NUMERIC=" + locale});
  EXPECT_NE(r.output.find("    HOMИHAЛЬHOE ДABЛEHИE P= 16.00 MПA"), std::string::npos);
}

TEST(Pipes, Utf8LocaleChangesNoByteOfRedirectedOutput) {
  const std::string locale = utf8Locale();
  if (locale.empty()) GTEST_SKIP() << "no UTF-8 locale";
  TempDir dir;
  PipedChild child(dir.path().string(), {"r.txt"}, {"LC_ALL=" + locale});
  child.type("16\n1.\n");
  child.closeInput();
  EXPECT_EQ(child.wait(), 1);
  EXPECT_EQ(child.screen, cp866(kPromptUtf8 + "\r\n" + kTypeQuestionUtf8 + "\r\n"));
}

struct SignalCase {
  int signal;
  const char* name;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class Interrupt : public testing::TestWithParam<SignalCase> {};

TEST_P(Interrupt, EndsTheRunKeepingEveryReportLine) {
  TempDir dir;
  PipedChild child(dir.path().string(), {"r.txt"});
  child.type(motorAnswersUpToThePump());
  // The prompt is the last thing before the read; a signal that comes while
  // its last bytes are written is noticed by the read.
  ASSERT_TRUE(child.waitForScreen(cp866("OБЬEMHЫЙ KПД HACOCA")));
  child.signal(GetParam().signal);
  EXPECT_EQ(child.wait(), 128 + GetParam().signal);
  EXPECT_EQ(child.errors, std::string("\r\nrun interrupted by ") + GetParam().name + "\r\n");
  EXPECT_TRUE(keptUpToThePumpTable(readFile(dir.file("r.txt"))));
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupt,
                         testing::Values(SignalCase{SIGINT, "SIGINT"}, SignalCase{SIGTERM, "SIGTERM"},
                                         SignalCase{SIGHUP, "SIGHUP"}),
                         test::ByName());

TEST(ScreenGone, ClosedPipeEndsTheRunAndKeepsTheReport) {
  TempDir dir;
  const std::string answers = kMotorInput;
  PipedChild child(dir.path().string(), {"r.txt"});
  const std::size_t pumpLine = answers.find("0.1 25 0.95\n");
  child.type(answers.substr(0, pumpLine));  // up to the pump question
  ASSERT_TRUE(child.waitForScreen(cp866("OБЬEMHЫЙ KПД HACOCA")));
  child.closeOutput();
  child.type("0.1 25 0.95\n");  // echoed to the report, then the delivery finds no screen
  child.closeInput();
  EXPECT_EQ(child.wait(), 128 + SIGPIPE);
  EXPECT_EQ(child.errors, "\r\nrun interrupted: the screen is gone (broken pipe)\r\n");
  const std::string report = readFile(dir.file("r.txt"));
  const std::string echoEnd = cp866(S(5) + "OБЬEMHЫЙ KПД HACOCA NOБ= .95") + "\r\n\r\n";
  ASSERT_GE(report.size(), echoEnd.size());
  EXPECT_EQ(report.substr(report.size() - echoEnd.size()), echoEnd);
}

}  // namespace
}  // namespace hd::test
