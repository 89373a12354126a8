// The report on Windows' own file system and devices: the Win32 errors as
// faults, names in code page 866, names Windows refuses or keeps for its own
// devices and streams, long paths.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "case_name.h"
#include "disk_run.h"
#include "expected_runs.h"
#include "io/fault.h"
#include "platform/windows/handle_streams.h"
#include "platform/windows/report_path.h"
#include "platform/windows/serial_port.h"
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
                    ErrorCase{"mapped_by_another_program", ERROR_USER_MAPPED_FILE, FaultCode::F6414, FaultCode::F6421},
                    ErrorCase{"being_deleted", ERROR_DELETE_PENDING, FaultCode::F6414, FaultCode::F6421},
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

/// Runs with the current folder set to a fresh one, as a user's `cd` would.
class InFreshFolder : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }
  TempDir dir_;

 private:
  std::filesystem::path previous_;
};

struct NameCase {
  std::string name;
  std::string reportName;
};

class NotADiskFile : public InFreshFolder, public testing::WithParamInterface<NameCase> {};

TEST_P(NotADiskFile, IsRefusedAsInvalid) {
  // Windows' own device names, which the program's device rule does not take,
  // and a name with an NTFS stream: no device is written, no file is touched.
  std::filesystem::create_directory("sub");
  writeFile("r.txt", "earlier");
  DiskRun run;
  const RunResult got = run.run("16\n", {GetParam().reportName});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, openFrame("F6412", GetParam().reportName, "invalid argument"));
  EXPECT_EQ(got.screen.find("Stop"), std::string::npos);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"r.txt", "sub"}));
  EXPECT_TRUE(std::filesystem::is_empty("sub"));
  EXPECT_EQ(readFile("r.txt"), "earlier");
}

INSTANTIATE_TEST_SUITE_P(Table, NotADiskFile,
                         testing::Values(NameCase{"null_device_with_two_points", "nul.a.b"},
                                         NameCase{"null_device_in_a_folder", "sub\\nul.txt"},
                                         NameCase{"console_output", "CONOUT$"},
                                         NameCase{"console_input", "conin$"},
                                         NameCase{"serial_port_with_two_points", "aux.a.b"},
                                         NameCase{"stream_of_a_file", "r.txt:s"},
                                         NameCase{"stream_of_a_new_file", "new.txt:s"},
                                         NameCase{"stream_in_a_folder", "sub\\r.txt:s:$DATA"},
                                         NameCase{"volume_of_drive_c", "\\\\.\\C:"},
                                         NameCase{"volume_of_drive_z", "\\\\.\\Z:"},
                                         NameCase{"first_disk", "\\\\.\\PhysicalDrive0"},
                                         NameCase{"serial_port_by_its_path", "\\\\.\\COM1"},
                                         NameCase{"null_device_by_its_path", "\\\\.\\NUL"},
                                         NameCase{"device_path_with_forward_slashes", "//./C:"},
                                         NameCase{"null_device_in_the_root_of_names", "\\\\?\\GLOBALROOT\\Device\\Null"},
                                         NameCase{"volume_with_the_long_prefix", "\\\\?\\Z:"},
                                         NameCase{"nt_prefix", "\\??\\Z:\\r.txt"}),
                         ByName{});

struct DevicePathCase {
  std::string name;
  std::string path;
  bool device;
};

class DevicePath : public testing::TestWithParam<DevicePathCase> {};

TEST_P(DevicePath, IsKnownByItsName) { EXPECT_EQ(windows::isDevicePath(GetParam().path), GetParam().device); }

INSTANTIATE_TEST_SUITE_P(
    Table, DevicePath,
    testing::Values(DevicePathCase{"volume", "\\\\.\\C:", true},
                    DevicePathCase{"disk", "\\\\.\\PhysicalDrive0", true},
                    DevicePathCase{"port", "\\\\.\\COM3", true},
                    DevicePathCase{"pipe", "\\\\.\\pipe\\p", true},
                    DevicePathCase{"mixed_slashes", "/\\.\\C:", true},
                    DevicePathCase{"root_of_names", "\\\\?\\GLOBALROOT\\Device\\Harddisk0\\Partition1", true},
                    DevicePathCase{"root_of_names_in_small_letters", "\\\\?\\globalroot\\device\\null", true},
                    DevicePathCase{"volume_by_its_name", "\\\\?\\Volume{0b1c2d3e-0000-0000-0000-000000000000}", true},
                    DevicePathCase{"drive_without_a_folder", "\\\\?\\C:", true},
                    DevicePathCase{"nt_prefix", "\\??\\C:\\r.txt", true},
                    DevicePathCase{"file_with_the_long_prefix", "\\\\?\\C:\\dir\\r.txt", false},
                    DevicePathCase{"share_with_the_long_prefix", "\\\\?\\UNC\\srv\\share\\r.txt", false},
                    DevicePathCase{"share", "\\\\srv\\share\\r.txt", false},
                    DevicePathCase{"plain_name", "r.txt", false},
                    DevicePathCase{"name_starting_with_a_point", ".\\r.txt", false},
                    DevicePathCase{"drive_path", "C:\\r.txt", false}),
    ByName{});

TEST_F(InFreshFolder, FullPathWithTheLongPrefixIsADiskFile) {
  // \\?\Z:\...\r.txt under Wine, \\?\C:\...\r.txt on Windows.
  const std::string name = "\\\\?\\" + (std::filesystem::current_path() / "r.txt").string();
  DiskRun run;
  const RunResult got = run.run("16\n", {name});
  EXPECT_EQ(got.errors.find("F641"), std::string::npos) << got.errors;
  EXPECT_EQ(readFile("r.txt"), reportOf(reportStart(" 16.00")));
}

struct WaitCase {
  std::string name;
  std::wstring path;  // empty: a pipe
  bool mayWait;
};

class WriteThatMayWait : public testing::TestWithParam<WaitCase> {};

TEST_P(WriteThatMayWait, IsMadeCancellable) {
  // Every device may take nothing for ever, not pipes only: the printer, a port,
  // a console; NUL stands for them here (Wine has no printer or port by default).
  TempDir dir;
  HANDLE h = INVALID_HANDLE_VALUE, other = nullptr;
  if (GetParam().path.empty()) {
    ASSERT_TRUE(::CreatePipe(&other, &h, nullptr, 0));
  } else {
    const std::wstring path = GetParam().path == L"file" ? dir.path().wstring() + L"\\f" : GetParam().path;
    h = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0,
                      nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
  }
  EXPECT_EQ(windows::writesMayWaitForever(h), GetParam().mayWait);
  ::CloseHandle(h);
  if (other) ::CloseHandle(other);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteThatMayWait,
                         testing::Values(WaitCase{"pipe", L"", true}, WaitCase{"null_device", L"NUL", true},
                                         WaitCase{"disk_file", L"file", false}),
                         ByName{});

TEST_F(InFreshFolder, ColonOfADrivePrefixIsNoStream) {
  const std::string drive = std::filesystem::current_path().string().substr(0, 2);  // "C:"
  DiskRun run;
  const RunResult got = run.run("16\n", {drive + "r.txt"});
  EXPECT_EQ(got.errors.find("F6412"), std::string::npos) << got.errors;
  EXPECT_EQ(readFile("r.txt"), reportOf(reportStart(" 16.00")));
}

struct PrefixCase {
  std::string name;
  std::wstring full;
  std::wstring opened;
};

class LongPath : public testing::TestWithParam<PrefixCase> {};

TEST_P(LongPath, HasThePrefixPastTheLimit) {
  EXPECT_EQ(windows::withLongPathPrefix(GetParam().full), GetParam().opened);
}

const std::wstring k250(250, L'a');

INSTANTIATE_TEST_SUITE_P(
    Table, LongPath,
    testing::Values(PrefixCase{"short_as_it_is", L"C:\\r.txt", L"C:\\r.txt"},
                    PrefixCase{"at_the_limit_as_it_is", L"C:\\" + k250 + L"\\r.txt", L"C:\\" + k250 + L"\\r.txt"},
                    PrefixCase{"past_the_limit", L"C:\\" + k250 + L"\\r.txtx", L"\\\\?\\C:\\" + k250 + L"\\r.txtx"},
                    PrefixCase{"network_path", L"\\\\srv\\" + k250 + L"\\r.txt",
                               L"\\\\?\\UNC\\srv\\" + k250 + L"\\r.txt"},
                    PrefixCase{"already_prefixed", L"\\\\?\\C:\\" + k250 + L"\\r.txt",
                               L"\\\\?\\C:\\" + k250 + L"\\r.txt"},
                    PrefixCase{"device_path", L"\\\\.\\" + k250, L"\\\\.\\" + k250}),
    ByName{});

TEST(LongPath, ReportNameMadeIntoALongFullPathOpensWithThePrefix) {
  TempDir dir;
  const std::string folder = dir.file(std::string(200, 'd'));
  std::filesystem::create_directory(folder);
  const std::string name = folder + "\\" + std::string(100, 'r') + ".txt";
  const std::optional<std::wstring> path = windows::reportPath(name);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->substr(0, 4), L"\\\\?\\");
  DiskRun run;
  EXPECT_EQ(run.run("16\n", {name}).status, 1);  // the input ends after the first answer
  EXPECT_EQ(readFile(name), reportOf(reportStart(" 16.00")));
}

TEST(SerialPort, WritesToItGiveUpInTime) {
  // Wine has COM1 only where the system has a serial device behind it; nothing
  // is written to the port.
  const HANDLE port = ::CreateFileW(L"COM1", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (port == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no COM1 here";
  COMMTIMEOUTS timeouts{};
  if (!::GetCommTimeouts(port, &timeouts)) {
    ::CloseHandle(port);
    GTEST_SKIP() << "COM1 is not a serial port here";
  }
  EXPECT_TRUE(windows::giveWriteTimeOuts(port));
  ASSERT_TRUE(::GetCommTimeouts(port, &timeouts));
  ::CloseHandle(port);
  EXPECT_EQ(timeouts.WriteTotalTimeoutConstant, 10000u);
  EXPECT_EQ(timeouts.WriteTotalTimeoutMultiplier, 40u);
}

TEST(SerialPort, OtherDevicesAreLeftAsTheyAre) {
  const HANDLE nul =
      ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(nul, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(windows::giveWriteTimeOuts(nul));
  ::CloseHandle(nul);
}

TEST(WindowsReport, DeviceByItsPathIsNotADiskFile) {
  // Wine shows the POSIX device that is always full on its drive Z:; on
  // Windows no path leads to a device but the system's own names.
  const std::string full = "Z:\\dev\\full";
  const HANDLE probe = ::CreateFileA(full.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (probe == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no " << full << " (not under Wine)";
  ::CloseHandle(probe);
  DiskRun run;
  const RunResult got = run.run(kMotorInput, {full});
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.errors, openFrame("F6412", full, "invalid argument"));
  EXPECT_EQ(got.screen.find("Stop"), std::string::npos);
}

}  // namespace
}  // namespace hd::test
