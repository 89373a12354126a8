// The report on Windows' own file system and devices: the Win32 errors as
// faults, names in code page 866, names Windows refuses, a full disk.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "case_name.h"
#include "disk_run.h"
#include "expected_runs.h"
#include "io/fault.h"
#include "platform/windows/win_error.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

struct ErrorCase {
  std::string name;
  DWORD error;
  FaultCode opening;
  FaultCode writing;
};

class Win32Error : public testing::TestWithParam<ErrorCase> {};

TEST_P(Win32Error, IsTheFaultOfItsKind) {
  const int err = windows::errnoOf(GetParam().error);
  EXPECT_EQ(openFaultOf(err), GetParam().opening);
  EXPECT_EQ(writeFaultOf(err), GetParam().writing);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Win32Error,
    testing::Values(ErrorCase{"file_not_found", ERROR_FILE_NOT_FOUND, FaultCode::F6416, FaultCode::F6421},
                    ErrorCase{"path_not_found", ERROR_PATH_NOT_FOUND, FaultCode::F6416, FaultCode::F6421},
                    ErrorCase{"access_denied", ERROR_ACCESS_DENIED, FaultCode::F6414, FaultCode::F6421},
                    ErrorCase{"sharing_violation", ERROR_SHARING_VIOLATION, FaultCode::F6414, FaultCode::F6421},
                    ErrorCase{"lock_violation", ERROR_LOCK_VIOLATION, FaultCode::F6414, FaultCode::F6421},
                    ErrorCase{"write_protected", ERROR_WRITE_PROTECT, FaultCode::F6414, FaultCode::F6421},
                    ErrorCase{"file_exists", ERROR_FILE_EXISTS, FaultCode::F6415, FaultCode::F6421},
                    ErrorCase{"already_exists", ERROR_ALREADY_EXISTS, FaultCode::F6415, FaultCode::F6421},
                    ErrorCase{"too_many_open_files", ERROR_TOO_MANY_OPEN_FILES, FaultCode::F6417, FaultCode::F6421},
                    ErrorCase{"invalid_name", ERROR_INVALID_NAME, FaultCode::F6412, FaultCode::F6421},
                    ErrorCase{"name_too_long", ERROR_FILENAME_EXCED_RANGE, FaultCode::F6412, FaultCode::F6421},
                    ErrorCase{"disk_full", ERROR_DISK_FULL, FaultCode::F6412, FaultCode::F6422},
                    ErrorCase{"handle_disk_full", ERROR_HANDLE_DISK_FULL, FaultCode::F6412, FaultCode::F6422},
                    ErrorCase{"quota_exceeded", 1295, FaultCode::F6412, FaultCode::F6422},
                    ErrorCase{"device_not_ready", ERROR_NOT_READY, FaultCode::F6412, FaultCode::F6421}),
    ByName{});

TEST(Win32Error, PipeWhoseReaderHasGoneIsABrokenPipe) {
  EXPECT_EQ(windows::errnoOf(ERROR_BROKEN_PIPE), EPIPE);
  EXPECT_EQ(windows::errnoOf(ERROR_NO_DATA), EPIPE);
  EXPECT_EQ(windows::errnoOf(ERROR_PIPE_NOT_CONNECTED), EPIPE);
}

TEST(WindowsReport, NameInCodePage866NamesTheFileWithThoseLetters) {
  TempDir dir;
  DiskRun run;
  const std::string name = dir.file("") + "\xAE\xE2\xE7\xF1\xE2 \x8E\x92\x97\x85\x92.txt";  // "отчёт ОТЧЕТ.txt"
  run.run("16\n", {name});
  std::ifstream file(dir.path() / L"\u043E\u0442\u0447\u0451\u0442 \u041E\u0422\u0427\u0415\u0422.txt", std::ios::binary);
  ASSERT_TRUE(file.is_open());
  const std::string report{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(report, reportOf(reportStart(" 16.00")));
}

TEST(WindowsReport, NameWithALetterCodePage866LacksIsInvalid) {
  // The letter became '?', which no Windows file name may hold: no other file is written.
  TempDir dir;
  DiskRun run;
  const std::string name = dir.file("r?.txt");
  const RunResult got = run.run("16\n", {name});
  EXPECT_EQ(got.errors, openFrame("F6412", name, "invalid argument"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(WindowsReport, FullDiskIsDiskFullAtTheFirstBlock) {
  // Wine shows the POSIX device that is always full on its drive Z:.
  const std::string full = "Z:\\dev\\full";
  const HANDLE probe = ::CreateFileA(full.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (probe == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no " << full << " (not under Wine)";
  ::CloseHandle(probe);
  DiskRun run;
  const RunResult got = run.run(kMotorInput, {full});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, "\r\nrun-time error F6422: WRITE(" + full + ")\r\n- disk full\r\n");
  EXPECT_EQ(got.screen.find("Stop"), std::string::npos);
}

}  // namespace
}  // namespace hd::test
