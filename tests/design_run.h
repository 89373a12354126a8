#pragma once
// A whole run on typed answers, its figures gathered as it goes, then judged
// by the design checks: the black box the design tests share, and the answers
// they write it with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/checks.h"
#include "run_fixture.h"
#include "temp_dir.h"

namespace hd::test {

/// The answers of a run written one question a line with " / " between
/// lines, as the issue and the docs write them: "10 / 1 / 50 0.1 / ...".
inline std::string answersOf(std::string_view slashed) {
  std::string text;
  std::size_t from = 0;
  while (from <= slashed.size()) {
    std::size_t to = slashed.find('/', from);
    if (to == std::string_view::npos) to = slashed.size();
    std::string_view line = slashed.substr(from, to - from);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    text += std::string(line) + "\n";
    from = to + 1;
  }
  return text;
}

/// The answer lines of a run, one question a line, in the order asked.
using Answers = std::vector<std::string>;
enum Question { kPressure, kType, kLoad, kSafety, kPump, kSpeeds, kTubes, kFluid, kLengths, kLocal, kMode };

inline Answers linesOf(const std::string& text) {
  Answers lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::string textOf(const Answers& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

/// An example's answer lines.
inline Answers example(const char* name) {
  return linesOf(readFile(std::string(HYDRODRIVE_SOURCE_DIR) + "/examples/" + name));
}

/// An example's answers with some lines replaced.
inline Answers changed(const char* name, std::initializer_list<std::pair<Question, std::string>> lines) {
  Answers a = example(name);
  for (const auto& [q, text] : lines) a.at(q) = text;
  return a;
}

struct DesignRun {
  int status = -1;
  hd::RunFigures figures;
  design::Assessment assessment;

  const design::Check* check(std::string_view id) const {
    for (const design::Check& c : assessment.checks)
      if (c.id == id) return &c;
    return nullptr;
  }
  const design::Suggestion* suggestion(std::string_view id) const {
    for (const design::Suggestion& s : assessment.suggestions)
      if (s.id == id) return &s;
    return nullptr;
  }
  /// Every check that warns or was not made, for a failure message.
  std::string failing() const {
    std::string out;
    for (const design::Check& c : assessment.checks)
      if (c.verdict == design::Verdict::Warn || c.verdict == design::Verdict::NotReached)
        out += std::string(c.id) + " " + std::string(design::verdictName(c.verdict)) + ": " + c.en + "\n";
    return out;
  }
};

/// Runs the program's core on an answers text and judges the run.
inline DesignRun judge(const std::string& text, const design::DesignOptions& options = {}) {
  DesignRun j;
  MemoryFileSystem files;
  StringSource keyboard(text);
  StringSink screen, errors;
  ProgramIo io{keyboard, screen, errors, files, {"r.txt"}};
  io.statements = &j.figures;
  j.status = runProgram(io);
  j.assessment = design::assess(j.figures, options);
  return j;
}

inline DesignRun judge(const Answers& answers, const design::DesignOptions& options = {}) {
  return judge(textOf(answers), options);
}

/// Runs the program's core on `slashed` answers and judges the run.
inline DesignRun designRun(std::string_view slashed, const design::DesignOptions& options = {}) {
  return judge(answersOf(slashed), options);
}

/// A suggestion's value by its name, or none.
inline std::optional<double> suggestionValue(const design::Suggestion& s, std::string_view name) {
  for (const Figure& f : s.values)
    if (f.name == name) return f.value;
  return std::nullopt;
}

/// Whether `text` holds `part`, for a failure message that shows both.
inline bool holds(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

/// Equal to a figure worked out by hand to seven figures or so, or to `rel`
/// of it (for a figure of fewer figures).
inline bool near(double got, double want, double rel = 1e-6) {
  return std::fabs(got - want) <= rel * std::max(1.0, std::fabs(want));
}

/// What a check must say: its verdict, value and limits, the key of its
/// sentence, parts each sentence holds, and parts the Russian one must not.
struct CheckWant {
  design::Verdict verdict;
  double value;
  std::optional<double> low, high;
  const char* sentence;
  std::vector<std::string> ru, en, notRu;
};

inline void expectCheck(const design::Check& check, const CheckWant& w) {
  EXPECT_EQ(check.verdict, w.verdict) << check.en;
  EXPECT_TRUE(near(check.value, w.value)) << check.value;
  ASSERT_EQ(check.low.has_value(), w.low.has_value());
  ASSERT_EQ(check.high.has_value(), w.high.has_value());
  if (w.low) {
    EXPECT_TRUE(near(*check.low, *w.low)) << *check.low;
  }
  if (w.high) {
    EXPECT_TRUE(near(*check.high, *w.high)) << *check.high;
  }
  EXPECT_EQ(check.sentence, w.sentence);
  for (const std::string& part : w.ru) EXPECT_TRUE(holds(check.ru, part)) << check.ru << "\nlacks " << part;
  for (const std::string& part : w.en) EXPECT_TRUE(holds(check.en, part)) << check.en << "\nlacks " << part;
  for (const std::string& part : w.notRu) EXPECT_FALSE(holds(check.ru, part)) << check.ru << "\nholds " << part;
}

}  // namespace hd::test
