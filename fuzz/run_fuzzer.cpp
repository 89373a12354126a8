// Fuzzes a whole run: the fuzzer's bytes are what is typed at the keyboard.
// The first byte picks the setting: bit 0 the console shared with the keyboard,
// bit 1 the report name given on the command line (else it is typed), the rest
// the size of the pieces in which input arrives.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "design/check_block.h"
#include "design/checks.h"
#include "design/figures.h"
#include "design/figures_json.h"
#include "fuzz_check.h"
#include "io/memory_file_system.h"
#include "run.h"

namespace {

using hd::fuzz::require;

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

/// The exit status a fault code gives, or -1 for a code that is not in the table.
int statusOfCode(std::string_view code) {
  static constexpr std::string_view kOne[] = {"F6100", "F6101", "F6103", "F6104", "F6302", "F6303", "F6412",
                                              "F6414", "F6415", "F6416", "F6417", "F6421", "F6422", "F6501",
                                              "F6502", "F6503", "F6504", "M6201"};
  for (std::string_view c : kOne)
    if (c == code) return 1;
  if (code == "M6103") return 131;
  if (code == "M6104") return 132;
  return -1;
}

/// Whether a report went to this stream: its opening rule of asterisks is there
/// (no field of the dialogue is that wide, so nothing else writes 73 of them).
bool holdsReport(std::string_view stream) { return stream.find(std::string(73, '*')) != std::string_view::npos; }

/// Checks that `errors` ends with exactly one well-formed frame whose code gives
/// `status`. A report on standard error is closed after the frame is written, so
/// its last line's CR LF may follow the frame.
void checkFrame(std::string_view errors, int status) {
  if (holdsReport(errors) && endsWith(errors, "\r\n\r\n")) errors.remove_suffix(2);
  const std::size_t at = errors.rfind("\r\nrun-time error ");
  require(at != std::string_view::npos, "a fault writes its frame");
  require(errors.substr(0, at).find("run-time error") == std::string_view::npos, "exactly one frame");
  const std::string_view frame = errors.substr(at + 17);
  require(frame.size() > 5, "frame holds a code");
  const std::string_view code = frame.substr(0, 5);
  require(statusOfCode(code) == status, "frame code matches the exit status");
  const std::size_t lineEnd = frame.find("\r\n");
  require(lineEnd != std::string_view::npos, "frame's first line ends in CR LF");
  const std::string_view first = frame.substr(5, lineEnd - 5);
  if (code[0] == 'M') {
    require(first == ": MATH", "arithmetic frame names MATH");
  } else {
    require(first.starts_with(": READ(") || first.starts_with(": OPEN(") || first.starts_with(": WRITE("),
            "statement word");
    require(first.ends_with(")"), "unit closed");
    if (first.starts_with(": READ(")) require(first == ": READ(CON)", "keyboard unit is CON");
  }
  const std::string_view reason = frame.substr(lineEnd + 2);
  require(reason.starts_with("- "), "reason line");
  require(reason.ends_with("\r\n") && reason.find("\r\n") == reason.size() - 2, "reason is one line");
}

bool isReportByte(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) return true;  // Cyrillic capitals
  if (c >= '0' && c <= '9') return true;
  return std::string_view(" !()*,-./:;=ABCDEFGHIKLMNOPQRTVX").find(static_cast<char>(c)) != std::string_view::npos;
}

/// A report holds only code page 866 text lines, each ended by CR LF, and opens with the rule.
void checkReport(std::string_view report) {
  require(report.starts_with("  " + std::string(73, '*') + "\r\n"), "report opens with the asterisk rule");
  for (std::size_t i = 0; i < report.size(); ++i) {
    const auto c = static_cast<unsigned char>(report[i]);
    if (c == '\r') {
      require(i + 1 < report.size() && report[i + 1] == '\n', "CR only before LF");
      ++i;
      continue;
    }
    require(c != '\n', "LF only after CR");
    require(isReportByte(c), "report byte of the dialogue alphabet");
  }
  require(endsWith(report, "\r\n"), "report ends with a line end");
}

/// The bytes 0x01 to 0x1F but the line feed, for strcspn.
constexpr char kControlsButLineFeed[] =
    "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";

/// The design checks of whatever the run reached: a check on a field of
/// figures the run never completed is not reached, never a crash, and the
/// figures file and the screen block hold text lines only.
void checkDesign(const hd::RunFigures& figures, int status) {
  const hd::design::Assessment assessment = hd::design::assess(figures);
  const std::string json = hd::design::figuresJson(status, std::nullopt, figures, assessment);
  require(json.starts_with("{") && endsWith(json, "}\n"), "figures file is one object");
  // Byte by byte through the C library, whose loops the fuzzer does not trace:
  // a loop of our own here cost more than the run itself.
  require(std::strlen(json.c_str()) == json.size() && std::strcspn(json.c_str(), kControlsButLineFeed) == json.size(),
          "no raw control byte in JSON");
  const std::string block = hd::design::checkBlock(assessment);
  for (const char* lf = static_cast<const char*>(std::memchr(block.data(), '\n', block.size())); lf != nullptr;
       lf = static_cast<const char*>(std::memchr(lf + 1, '\n', block.size() - static_cast<std::size_t>(lf + 1 - block.data()))))
    require(lf > block.data() && lf[-1] == '\r', "check block lines end with CR LF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool console = data[0] & 1;
  const bool named = data[0] & 2;
  const std::size_t chunk = 1 + (data[0] >> 2);
  hd::StringSource keyboard(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), chunk);
  hd::StringSink screen, errors;
  hd::MemoryFileSystem files;
  hd::RunFigures figures;
  hd::ProgramIo io{keyboard, screen, errors, files, {}, console, &figures};
  if (named) io.args.push_back("r.txt");

  const int status = hd::runProgram(io);

  if (status == 0) {
    require(errors.data.empty() || errors.data.find("run-time error") == std::string::npos, "no frame at a normal end");
    // A report on the console is closed after the message: its last line's CR LF
    // comes before the screen's own.
    const bool consoleReport = holdsReport(screen.data);
    require(endsWith(screen.data, "\r\nStop - Program terminated.\r\n\r\n") ||
                (consoleReport && endsWith(screen.data, "\r\nStop - Program terminated.\r\n\r\n\r\n")),
            "normal end message");
  } else {
    require(status == 1 || status == 131 || status == 132, "exit status of the table");
    checkFrame(errors.data, status);
    require(!endsWith(screen.data, "Stop - Program terminated.\r\n\r\n"), "no end message after a fault");
    if (!console) require(endsWith(screen.data, "\r\n"), "redirected screen ends with its line closed");
  }
  for (const std::string& name : files.names()) checkReport(*files.contents(name));  // devices get the console line rule
  checkDesign(figures, status);
  return 0;
}
