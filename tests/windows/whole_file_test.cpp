// The figures file on Windows' own file system: never the report or a file
// behind a standard handle, whatever name reaches it, and a disk file replaced
// whole or kept whole.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "io/interrupts.h"
#include "platform/system_files.h"
#include "platform/windows/interrupts.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

const std::string kReport = "the report\r\n";
const std::string kOld = "{\"old\": true}\n";
const std::string kNew(20000, 'n');

/// Every test in a fresh current folder of its own.
class WholeFile : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  static void put(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }
  static std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(".")) all.push_back(entry.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
  }
  /// Opens r.txt as the run's report, writes it and closes it.
  void writeReport(SystemFileSystem& files) {
    int err = 0;
    std::unique_ptr<ByteSink> report = files.openFile("r.txt", err);
    ASSERT_TRUE(report) << err;
    report->write(kReport);
    report->close();
  }

  TempDir dir_;

 private:
  std::filesystem::path previous_;
};

TEST_F(WholeFile, EveryNameOfTheReportIsRefused) {
  const std::string full = std::filesystem::absolute("r.txt").string();
  std::filesystem::create_directory("sub");
  const struct {
    const char* name;
    std::string spelling;
  } cases[] = {
      {"upper case", "R.TXT"},      {"dot backslash", ".\\r.txt"},  {"dot slash", "./r.txt"},
      {"trailing point", "r.txt."}, {"trailing blank", "r.txt "},   {"up and down again", "sub\\..\\r.txt"},
      {"full path", full},
  };
  SystemFileSystem files;
  writeReport(files);
  for (const auto& c : cases) {
    const WholeFileResult got = files.writeWholeFile(c.spelling, kNew);
    EXPECT_EQ(got.end, WholeFileEnd::Report) << c.name << " (" << c.spelling << "): err " << got.err;
    EXPECT_EQ(readFile("r.txt"), kReport) << c.name;
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"r.txt", "sub"}));
  // The 8.3 short name, where the file system keeps one (Wine keeps none).
  wchar_t shortName[MAX_PATH];
  const DWORD n = ::GetShortPathNameW(std::filesystem::absolute("r.txt").wstring().c_str(), shortName, MAX_PATH);
  if (n == 0 || n >= MAX_PATH || std::filesystem::path(shortName) == std::filesystem::absolute("r.txt"))
    GTEST_SKIP() << "no short name other than the long one here";
  EXPECT_EQ(files.writeWholeFile(std::filesystem::path(shortName).string(), kNew).end, WholeFileEnd::Report);
}

TEST_F(WholeFile, AFileBehindAStandardHandleIsRefused) {
  const struct {
    const char* name;
    DWORD handle;
    WholeFileEnd end;
  } cases[] = {
      {"standard output", STD_OUTPUT_HANDLE, WholeFileEnd::StandardOutput},
      {"standard error", STD_ERROR_HANDLE, WholeFileEnd::StandardError},
      {"standard input", STD_INPUT_HANDLE, WholeFileEnd::StandardInput},
  };
  for (const auto& c : cases) {
    put("log", kOld);
    const HANDLE file = ::CreateFileW(L"log", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const HANDLE saved = ::GetStdHandle(c.handle);
    ::SetStdHandle(c.handle, file);
    SystemFileSystem files;
    const WholeFileResult got = files.writeWholeFile("LOG", kNew);
    ::SetStdHandle(c.handle, saved);
    ::CloseHandle(file);
    EXPECT_EQ(got.end, c.end) << c.name;
    EXPECT_EQ(readFile("log"), kOld) << c.name;
  }
}

TEST_F(WholeFile, AnOrdinaryFileIsReplacedWhole) {
  put("f.json", kOld);
  SystemFileSystem files;
  writeReport(files);
  EXPECT_EQ(files.writeWholeFile("f.json", kNew).end, WholeFileEnd::Written);
  EXPECT_EQ(readFile("f.json"), kNew);
  EXPECT_EQ(files.writeWholeFile("new.json", kNew).end, WholeFileEnd::Written);
  EXPECT_EQ(readFile("new.json"), kNew);
  EXPECT_EQ(names(), (std::vector<std::string>{"f.json", "new.json", "r.txt"}));
}

/// A failure at a step, as a crash there would end the write.
struct StoppedAt {};

TEST_F(WholeFile, AWriteStoppedBetweenTheStepsKeepsTheOldFileWhole) {
  for (const char* step : {"created", "written", "synced", "closed", "named"}) {
    put("f.json", kOld);
    SystemFileSystem files;
    files.onStep([&](std::string_view at) {
      if (at == step) throw StoppedAt{};
    });
    EXPECT_THROW(files.writeWholeFile("f.json", kNew), StoppedAt) << step;
    EXPECT_EQ(readFile("f.json"), kOld) << step;
    EXPECT_EQ(names(), std::vector<std::string>{"f.json"}) << step << ": something left behind";
  }
}

/// A control event that came while the file was written is taken by the
/// write; one the test left is taken at its end.
class WholeFileWithAControlEvent : public WholeFile {
 protected:
  void TearDown() override {
    windows::interrupts::runEnded();
    try {
      windows::interrupts::throwIfPending();
    } catch (const RunInterrupted&) {
    }
    WholeFile::TearDown();
  }
};

TEST_F(WholeFileWithAControlEvent, EndsTheRunAndKeepsTheOldFile) {
  for (const char* step : {"created", "written", "synced", "closed"}) {
    put("f.json", kOld);
    SystemFileSystem files;
    files.onStep([&](std::string_view at) {
      if (at == step) windows::interrupts::onControl(CTRL_C_EVENT);
    });
    int status = 0;
    try {
      files.writeWholeFile("f.json", kNew);
    } catch (const RunInterrupted& interrupt) {
      status = interrupt.status;
    }
    EXPECT_EQ(status, static_cast<int>(0xC000013AU)) << step;
    EXPECT_EQ(readFile("f.json"), kOld) << step;
    EXPECT_EQ(names(), std::vector<std::string>{"f.json"}) << step << ": something left behind";
  }
}

TEST_F(WholeFile, AFileAnotherRunHoldsIsKept) {
  put("f.json", kOld);
  // Held as a run holds its report: shared for reading only.
  const HANDLE held = ::CreateFileW(L"f.json", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  SystemFileSystem files;
  const WholeFileResult got = files.writeWholeFile("f.json", kNew);
  ::CloseHandle(held);
  EXPECT_EQ(got.end, WholeFileEnd::Failed);
  EXPECT_EQ(got.err, EACCES);
  EXPECT_EQ(readFile("f.json"), kOld);
  EXPECT_EQ(names(), std::vector<std::string>{"f.json"});
}

TEST_F(WholeFile, AFolderIsToldAsOne) {
  std::filesystem::create_directory("adir");
  SystemFileSystem files;
  const WholeFileResult got = files.writeWholeFile("adir", kNew);
  EXPECT_EQ(got.end, WholeFileEnd::Failed);
  EXPECT_EQ(got.err, EISDIR);
}

}  // namespace
}  // namespace hd::test
