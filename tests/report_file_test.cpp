// Naming and opening of the report: command line, the name question, devices,
// and the faults of a real file system.
#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "case_name.h"
#include "disk_run.h"
#include "file_locks.h"
#include "io/fault.h"
#include "io/report_file.h"
#include "recording_sink.h"
#include "expected_runs.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

const std::string kQuestion = "File name missing or blank - please enter file name\r\nUNIT 10? ";
const std::string kPrompt = cp866("    BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA");
const std::string kTypeQuestion = screenOf({S(5) + "УKAЖИTE TИП ГИДPOДBИГATEЛЯ :", S(10) + "ЦИФPOЙ  1  - ECЛИ ГИДPOЦИЛИHДP",
                                            S(10) + "ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP"});
const Lines kReportStartLines = {S(2) + std::string(73, '*'), "", S(5) + "HOMИHAЛЬHOE ДABЛEHИE P= 16.00 MПA", ""};
const std::string kReportStart = reportOf(kReportStartLines);
const std::string kEndOfInput = "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n";

TEST(ReportName, AskedAfterThePressureAndAgainWhileEmpty) {
  InProcessRun r;
  const RunResult got = r.run("16\n\n   \n  r.txt  \n", {});
  EXPECT_EQ(got.screen.substr(0, kPrompt.size() + 3 * (2 + kQuestion.size())),
            kPrompt + "\r\n" + kQuestion + "\r\n" + kQuestion + "\r\n" + kQuestion);
  EXPECT_EQ(got.screen.substr(kPrompt.size() + 3 * (2 + kQuestion.size()), 2 + kTypeQuestion.size()),
            "\r\n" + kTypeQuestion);
  ASSERT_NE(got.report, nullptr);  // the name was trimmed to r.txt
  EXPECT_EQ(*got.report, kReportStart);
}

TEST(ReportName, BlankArgumentIsAskedFor) {
  InProcessRun r;
  const RunResult got = r.run("16\nr.txt\n", {"   "});
  EXPECT_NE(got.screen.find(kQuestion), std::string::npos);
  ASSERT_NE(got.report, nullptr);
}

TEST(ReportName, GivenNameMeansNoQuestion) {
  InProcessRun r;
  const RunResult got = r.run("16\n", {"r.txt", "ignored.txt"});
  EXPECT_EQ(got.screen, kPrompt + "\r\n" + kTypeQuestion + "\r\n");
  EXPECT_EQ(r.files.contents("ignored.txt"), nullptr);
}

TEST(ReportName, TypedLineEndsAreNotPartOfTheName) {
  for (const char* input : {"16\nr.txt\r\n", "16\nr.txt\r", "16\nr.txt\n", "16\nr.txt"}) {
    InProcessRun r;
    r.run(input, {});
    EXPECT_NE(r.files.contents("r.txt"), nullptr) << input;
  }
}

TEST(ReportName, EndOfInputWhileAskedIsAKeyboardFault) {
  InProcessRun r;
  const RunResult got = r.run("16\n\n", {});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n");
  EXPECT_EQ(got.screen, kPrompt + "\r\n" + kQuestion + "\r\n" + kQuestion + "\r\n");
}

TEST(ReportName, LongNameIsTakenWhole) {
  const std::string name(85, 'n');
  InProcessRun r;
  r.run("16\n", {name});
  EXPECT_NE(r.files.contents(name), nullptr);
}

TEST(ReportName, TypedNameLongerThanAPathCanBeIsRefused) {
  InProcessRun r;
  const RunResult got = r.run("16\n" + std::string(5000, 'n') + "\n", {});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors.substr(0, 29), "\r\nrun-time error F6412: OPEN(");
  EXPECT_TRUE(r.files.names().empty());
}

TEST(ReportName, NameWithANulByteIsRefused) {
  InProcessRun r;
  const RunResult got = r.run(std::string("16\nr.txt\0x\n", 12), {});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors.substr(0, 31), "\r\nrun-time error F6412: OPEN(r.");
  EXPECT_EQ(r.files.contents("r.txt"), nullptr);
}

TEST(Devices, NamePartMatchesInAnyCase) {
  struct Case {
    const char* name;
    DeviceTarget target;
    const char* device;
    const char* cut;
  };
  for (const Case& c : {Case{"CON", DeviceTarget::StandardOutput, "CON", "CON"},
                        Case{"user.txt", DeviceTarget::StandardOutput, "USER", "user"},
                        Case{"err", DeviceTarget::StandardError, "ERR", "err"},
                        Case{"nul.lst", DeviceTarget::Device, "NUL", "nul"},
                        Case{"prn.lst", DeviceTarget::Device, "PRN", "prn"},
                        Case{"lpt1.txt", DeviceTarget::Device, "LPT1", "lpt1"},
                        Case{"Com1", DeviceTarget::Device, "COM1", "Com1"},
                        Case{"aux.a.b", DeviceTarget::None, "", "aux.a.b"},
                        Case{"a.con", DeviceTarget::None, "", "a.con"}, Case{"CONS", DeviceTarget::None, "", "CONS"},
                        Case{"dir/con", DeviceTarget::None, "", "dir/con"}}) {
    const DeviceMatch m = matchDevice(c.name);
    EXPECT_EQ(m.target, c.target) << c.name;
    EXPECT_EQ(m.device, c.target == DeviceTarget::None ? "" : c.device) << c.name;
    EXPECT_EQ(m.name, c.cut) << c.name;
  }
}

TEST(Devices, ConsoleReportSharesTheScreenWithItsOwnOpenLine) {
  InProcessRun r;
  const RunResult got = r.run("16\n", {"con"});
  const std::string report = cp866(S(1) + std::string(73, '*') + "\r\n" + "\r\n" + S(4) +
                                   "HOMИHAЛЬHOE ДABЛEHИE P= 16.00 MПA" + "\r\n");
  EXPECT_EQ(got.screen, kPrompt + report + "\r\n" + kTypeQuestion + "\r\n" + "\r\n");
  EXPECT_EQ(got.errors.substr(0, 33), "\r\nrun-time error F6501: READ(CON)");
}

TEST(Devices, NulAndPrinterGoToTheirNodesAndErrToStandardError) {
  InProcessRun nul, prn, err;
  nul.run("16\n", {"NUL"});
  EXPECT_NE(nul.files.deviceContents("NUL"), nullptr);
  EXPECT_EQ(nul.files.contents("NUL"), nullptr);
  prn.run("16\n", {"lpt1.txt"});
  EXPECT_NE(prn.files.deviceContents("LPT1"), nullptr);
  const RunResult e = err.run("16\n", {"ERR"});
  // The report's open last line is ended when the report is closed, after the fault's frame.
  EXPECT_EQ(e.errors, screenOf(kReportStartLines) + kEndOfInput + "\r\n");
  EXPECT_EQ(e.screen, kPrompt + "\r\n" + kTypeQuestion + "\r\n");
}

/// A run whose screen and standard error are one stream, as at a terminal.
std::string runOnOneStream(const std::string& input, const std::string& reportName) {
  StringSource keyboard(input);
  StringSink both;
  MemoryFileSystem files;
  ProgramIo io{keyboard, both, both, files, {reportName}, false};
  runProgram(io);
  return both.data;
}

TEST(Devices, ConsoleAndErrorReportsAreClosedAfterTheFaultFrame) {
  // Each device keeps its own open line: the report's last line is ended
  // after the frame, then the screen's.
  const std::string expected =
      kPrompt + screenOf(kReportStartLines) + "\r\n" + kTypeQuestion + kEndOfInput + "\r\n" + "\r\n";
  for (const char* device : {"CON", "ERR"}) EXPECT_EQ(runOnOneStream("16\n", device), expected) << device;
}

TEST(Devices, ErrorReportOfAWholeRunIsClosedAfterTheEndMessage) {
  InProcessRun separate;
  const RunResult got = separate.run(kMotorInput, {"ERR"});
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.screen, screenOf(motorScreen(1)) + kNormalEnd);
  EXPECT_EQ(got.errors, screenOf(motorReport()) + "\r\n");
  // On one stream: the report's closing rule comes before the screen's last
  // text, and its open last line is ended after the end message.
  const std::string end = "\r\n" + cp866(kThermal[0]).substr(1) + "\r\n" + cp866(kThermal[1]).substr(1) + "\r\n" +
                          std::string(kStopMessage) + "\r\n" + "\r\n";
  const std::string both = runOnOneStream(kMotorInput, "ERR");
  ASSERT_GE(both.size(), end.size());
  EXPECT_EQ(both.substr(both.size() - end.size()), end);
  EXPECT_EQ(both.size(), got.screen.size() + got.errors.size());
}

TEST(Devices, DeviceThatCannotBeOpenedIsAnOpenFaultWithTheDeviceName) {
  InProcessRun r;
  r.files.refuse("PRN", ENOENT);
  const RunResult got = r.run("16\n", {"prn.lst"});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, openFrame("F6416", "prn", "file not found"));
}

TEST(DiskReport, ExistingLongerReportIsReplacedWhole) {
  TempDir dir;
  const std::string path = dir.file("r.txt");
  writeFile(path, std::string(5000, 'x'));
  DiskRun run;
  const RunResult got = run.run("16\n", {path});
  EXPECT_EQ(got.status, 1);  // input ends at the type question
  EXPECT_EQ(readFile(path), kReportStart);
}

TEST(DiskReport, NoFileWhenTheRunEndsBeforeTheFirstReportStatement) {
  TempDir dir;
  DiskRun run;
  run.run("1.5.3\n", {dir.file("r.txt")});
  EXPECT_FALSE(std::filesystem::exists(dir.file("r.txt")));
}

TEST(DiskReport, DirectoryIsAccessDenied) {
  TempDir dir;
  DiskRun run;
  const RunResult got = run.run("16\n2\n", {dir.path().string()});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, openFrame("F6414", dir.path().string(), "access denied"));
  EXPECT_EQ(got.screen, kPrompt + "\r\n");  // the type question never came
}

TEST(DiskReport, MissingDirectoryIsFileNotFound) {
  TempDir dir;
  DiskRun run;
  const std::string name = dir.file("missing/r.txt");
  const RunResult got = run.run("16\n", {name});
  EXPECT_EQ(got.errors, openFrame("F6416", name, "file not found"));
}

struct HeldCase {
  std::string name;
  bool existing;  ///< a file of that name was there before the first run
};

class ReportHeldByAnotherRun : public testing::TestWithParam<HeldCase> {};

TEST_P(ReportHeldByAnotherRun, IsAccessDeniedAndStaysWhole) {
  TempDir dir;
  if (!fileSystemHoldsFiles(dir.path())) GTEST_SKIP() << "the file system here cannot hold a file";
  const std::string path = dir.file("r.txt");
  if (GetParam().existing) writeFile(path, "an earlier report, longer than this one\r\n");
  SystemFileSystem first;
  int err = 0;
  const std::unique_ptr<ByteSink> held = first.openFile(path, err);
  ASSERT_NE(held, nullptr) << err;
  held->write("first run\r\n");
  DiskRun second;
  const RunResult got = second.run("16\n", {path});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, openFrame("F6414", path, "access denied"));
  held->write("still whole\r\n");
  held->close();
  EXPECT_EQ(readFile(path), "first run\r\nstill whole\r\n");
}

INSTANTIATE_TEST_SUITE_P(Table, ReportHeldByAnotherRun,
                         testing::Values(HeldCase{"new_file", false}, HeldCase{"existing_file", true}), ByName{});

TEST(Devices, SystemNullDeviceTakesTheWholeReportAndConsoleNamesTheScreen) {
  DiskRun nul;
  const RunResult discarded = nul.run(kMotorInput, {"nul.lst"});
  EXPECT_EQ(discarded.status, 0);
  EXPECT_EQ(discarded.errors, "");
  EXPECT_EQ(discarded.screen, screenOf(motorScreen(1)) + kNormalEnd);
  DiskRun con;
  const RunResult shown = con.run("16\n", {"CON"});
  EXPECT_EQ(shown.screen, kPrompt + screenOf(kReportStartLines) + "\r\n" + kTypeQuestion + "\r\n" + "\r\n");
  EXPECT_EQ(shown.errors, kEndOfInput);
}

/// Report files whose writes fail with ENOSPC after a number of blocks.
class FillingFiles final : public ReportFileSystem {
 public:
  explicit FillingFiles(int blocks) : blocks_(blocks) {}
  std::unique_ptr<ByteSink> openFile(const std::string&, int&) override {
    auto sink = std::make_unique<RecordingSink>();
    sink->failAfter = blocks_;
    return sink;
  }
  std::unique_ptr<ByteSink> openDevice(std::string_view, int& err) override {
    err = ENOENT;
    return nullptr;
  }

 private:
  int blocks_;
};

TEST(DiskReport, FailureOfTheLastBlockAtTheNormalEndIsNotSuccess) {
  // Every whole block goes through; the rest, written at the end, fails.
  const std::size_t size = reportOf(motorReport()).size();
  ASSERT_NE(size % 1024, 0u);
  FillingFiles files(static_cast<int>(size / 1024));
  const RunResult got = runWith(files, kMotorInput, {"r.txt"});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, "\r\nrun-time error F6422: WRITE(r.txt)\r\n- disk full\r\n");
  EXPECT_EQ(got.screen.substr(got.screen.size() - 32), "\r\nStop - Program terminated.\r\n\r\n");
}

TEST(DiskReport, OpenFaultsFollowErrno) {
  EXPECT_EQ(openFaultOf(ENOENT), FaultCode::F6416);
  EXPECT_EQ(openFaultOf(ENOTDIR), FaultCode::F6416);
  for (int e : {EACCES, EPERM, EISDIR, EROFS}) EXPECT_EQ(openFaultOf(e), FaultCode::F6414) << e;
  EXPECT_EQ(openFaultOf(EEXIST), FaultCode::F6415);
  EXPECT_EQ(openFaultOf(EMFILE), FaultCode::F6417);
  EXPECT_EQ(openFaultOf(ENFILE), FaultCode::F6417);
  EXPECT_EQ(openFaultOf(ENAMETOOLONG), FaultCode::F6412);
  EXPECT_EQ(writeFaultOf(ENOSPC), FaultCode::F6422);
#ifdef EDQUOT
  EXPECT_EQ(writeFaultOf(EDQUOT), FaultCode::F6422);
#endif
  EXPECT_EQ(writeFaultOf(EFBIG), FaultCode::F6422);
  EXPECT_EQ(writeFaultOf(EIO), FaultCode::F6421);
  EXPECT_EQ(faultFrame({FaultCode::F6415, Statement::Open, "r.txt"}),
            "\r\nrun-time error F6415: OPEN(r.txt)\r\n- file already exists\r\n");
  EXPECT_EQ(faultFrame({FaultCode::F6421, Statement::Write, "r.txt"}),
            "\r\nrun-time error F6421: WRITE(r.txt)\r\n- access denied while writing\r\n");
}

}  // namespace
}  // namespace hd::test
