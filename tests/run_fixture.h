#pragma once
// Whole runs driven in-process on injected streams, and the expected bytes
// built from layout lines.
#include <string>
#include <vector>

#include "io/memory_file_system.h"
#include "run.h"
#include "test_text.h"

namespace hd::test {

/// n blanks.
inline std::string S(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

using Lines = std::vector<std::string>;

/// Concatenates blocks of lines.
inline Lines join(std::initializer_list<Lines> blocks) {
  Lines all;
  for (const Lines& b : blocks) all.insert(all.end(), b.begin(), b.end());
  return all;
}

/// Screen bytes of the lines written from the start of a run: a line break
/// before every line but the first, and the first character of each line unshown.
inline std::string screenOf(const Lines& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += "\r\n";
    if (!lines[i].empty()) out += cp866(lines[i]).substr(1);
  }
  return out;
}

/// Report bytes: every line followed by CR LF.
inline std::string reportOf(const Lines& lines) {
  std::string out;
  for (const std::string& l : lines) out += cp866(l) + "\r\n";
  return out;
}

/// The first `lines` answer lines of a run's answers.
inline std::string firstAnswers(const std::string& answers, int lines) {
  std::size_t at = 0;
  for (int line = 0; line < lines; ++line) at = answers.find('\n', at) + 1;
  return answers.substr(0, at);
}

/// What the screen shows at a normal end after the last line.
inline const std::string kNormalEnd = "\r\nStop - Program terminated.\r\n\r\n";

struct RunResult {
  int status = -1;
  std::string screen;
  std::string errors;
  const std::string* report = nullptr;
};

/// A run on a text typed at the keyboard, its report on the given file system.
inline RunResult runWith(ReportFileSystem& files, std::string input, std::vector<std::string> args,
                         bool console = false) {
  StringSource keyboard(std::move(input));
  StringSink screen, errors;
  ProgramIo io{keyboard, screen, errors, files, std::move(args), console};
  RunResult r;
  r.status = runProgram(io);
  r.screen = screen.data;
  r.errors = errors.data;
  return r;
}

/// A run whose report is kept in memory; `report` is the file r.txt.
class InProcessRun {
 public:
  RunResult run(std::string input, std::vector<std::string> args = {"r.txt"}, bool console = false) {
    RunResult r = runWith(files, std::move(input), std::move(args), console);
    r.report = files.contents("r.txt");
    return r;
  }

  MemoryFileSystem files;
};

}  // namespace hd::test
