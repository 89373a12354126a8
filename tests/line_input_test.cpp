// The keyboard's line reader on runs of separators: blanks, tabs and line ends
// go by a word at a time where they can, and every line rule holds wherever a
// word, a read or the reader's buffer begins or ends.
#include "io/line_input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hd {
namespace {

/// Sizes of the pieces the source hands out: single bytes, pieces shorter and
/// longer than a word, and whole buffers.
constexpr std::size_t kChunks[] = {1, 2, 3, 7, 8, 9, 13, 16, 17, 4096, LineInput::kBufferSize};

/// Runs a script of calls on a reader of `text` and writes down what each gave:
///   s  skipSeparators(): "L" if a line end was among the separators, else "-";
///   n  next(): the character, "|" for a line end, "^Z" for Ctrl-Z;
///   r  skipRestOfLine(): nothing.
/// The end of input (F6501) is written "!" and ends the script.
std::string transcript(const std::string& text, std::size_t chunk, const std::string& script) {
  StringSource source(text, chunk);
  LineInput input(source);
  std::string out;
  try {
    for (const char call : script) {
      if (call == 's') {
        out += input.skipSeparators() ? "L" : "-";
      } else if (call == 'n') {
        const int c = input.next();
        if (c == LineInput::kLineEnd)
          out += "|";
        else if (c == LineInput::kCtrlZ)
          out += "^Z";
        else
          out.push_back(static_cast<char>(c));
      } else {
        input.skipRestOfLine();
      }
    }
  } catch (const RunFault& f) {
    out += f.code == FaultCode::F6501 ? "!" : "?";
  }
  return out;
}

/// `pattern` repeated and cut to `size` bytes.
std::string repeated(const std::string& pattern, std::size_t size) {
  std::string s;
  s.reserve(size + pattern.size());
  while (s.size() < size) s += pattern;
  s.resize(size);
  return s;
}

const std::string kZ = "\x1a";
constexpr std::size_t kEdge = LineInput::kBufferSize;

struct ScriptCase {
  const char* name;
  std::string input;
  const char* script;
  const char* expected;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class SeparatorRun : public testing::TestWithParam<ScriptCase> {};

TEST_P(SeparatorRun, GivesTheSameInAnyPieces) {
  const ScriptCase& c = GetParam();
  for (const std::size_t chunk : kChunks)
    EXPECT_EQ(transcript(c.input, chunk, c.script), c.expected) << "pieces of " << chunk << " bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SeparatorRun,
    testing::Values(
        ScriptCase{"empty_lines", repeated("\n", 40) + "5\n", "sn", "L5"},
        ScriptCase{"lines_of_one_blank", repeated(" \n", 40) + "5\n", "sn", "L5"},
        ScriptCase{"lines_of_one_tab", repeated("\t\n", 40) + "5\n", "sn", "L5"},
        ScriptCase{"lines_of_blanks_and_tabs", repeated("  \t \n", 40) + "5\n", "sn", "L5"},
        ScriptCase{"blanks_with_no_line_end", repeated(" \t", 40) + "5\n", "sn", "-5"},
        // After the run, a value with blanks before it on its line is inside a
        // line: the rest of that line goes. A value at a line start is not.
        ScriptCase{"value_after_blanks_on_its_line", repeated(" \n", 40) + "   5\n6\n", "srn", "L6"},
        ScriptCase{"value_at_a_line_start", repeated(" \n", 40) + "5\n6\n", "srn", "L5"},
        ScriptCase{"value_after_a_tab_on_its_line", repeated("\t\n", 40) + "\t5\n6\n", "srn", "L6"},
        // A last line without a line end is still a line, an empty rest is not.
        ScriptCase{"lines_of_blanks_to_the_end", repeated(" \n", 40), "snn", "L!"},
        ScriptCase{"blanks_after_the_last_line_end", repeated(" \n", 40) + "   ", "snn", "L|!"},
        ScriptCase{"blanks_only_to_the_end", std::string(40, ' '), "snn", "-|!"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EndMark, SeparatorRun,
    testing::Values(
        ScriptCase{"line_of_ctrl_z_after_blank_lines", repeated(" \n", 40) + kZ + "\n" + repeated(" \n", 20), "sns",
                   "L^Z!"},
        ScriptCase{"ctrl_z_after_a_value", "x" + kZ + "\n" + repeated(" \n", 20), "nns", "x^Z!"},
        ScriptCase{"ctrl_z_after_blanks", repeated(" \t", 21) + kZ + "\n" + repeated("\n", 20), "sns", "-^Z!"},
        ScriptCase{"ctrl_z_before_a_word_of_line_ends", kZ + repeated("\n", 40) + "5\n", "ns", "^Z!"},
        ScriptCase{"ctrl_z_before_a_word_of_blank_lines", kZ + repeated("\n ", 40) + "5\n", "ns", "^Z!"},
        ScriptCase{"ctrl_z_then_cr_lf", kZ + "\r\n" + repeated(" \n", 20), "ns", "^Z!"},
        ScriptCase{"ctrl_z_then_lone_cr", kZ + "\r" + repeated("  \n", 20) + "5\n", "ns", "^Z!"},
        // Not the end: the line's last character before its line end is a blank.
        ScriptCase{"ctrl_z_then_blanks_then_line_end", kZ + "        \n" + repeated(" \n", 20) + "5\n", "nsn",
                   "^ZL5"},
        ScriptCase{"ctrl_z_then_a_tab_then_line_end", kZ + "\t\n" + repeated("\t\n", 20) + "5\n", "nsn", "^ZL5"},
        ScriptCase{"ctrl_z_inside_a_line", kZ + "5\n" + repeated(" \n", 20) + "6\n", "nnnsn", "^Z5|L6"},
        ScriptCase{"ctrl_z_twice_then_line_end", kZ + kZ + "\n" + repeated(" \n", 20), "nns", "^Z^Z!"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    CarriageReturns, SeparatorRun,
    testing::Values(
        ScriptCase{"cr_inside_blanks", repeated(" ", 12) + "\r" + repeated(" ", 12) + "\n5\n", "sn", "L5"},
        // The CR ends the line: the blanks after it start the value's line.
        ScriptCase{"cr_then_blanks_before_a_value", repeated(" ", 12) + "\r" + repeated(" ", 12) + "5\n6\n", "srn",
                   "L6"},
        ScriptCase{"cr_right_before_a_value", repeated(" ", 12) + "\r5\n6\n", "srn", "L5"},
        ScriptCase{"cr_lf_right_before_a_value", repeated(" ", 12) + "\r\n5\n6\n", "srn", "L5"},
        ScriptCase{"lone_cr_lines", repeated("\r", 40) + "5\n", "sn", "L5"},
        ScriptCase{"cr_lf_lines_of_blanks", repeated("  \r\n", 40) + "5\n", "sn", "L5"},
        ScriptCase{"lone_cr_between_blank_lines", repeated(" \n", 20) + "\r" + repeated(" \n", 20) + "5\n", "sn", "L5"},
        ScriptCase{"blanks_after_a_last_cr", repeated(" ", 20) + "\r" + repeated(" ", 20), "snn", "L|!"},
        ScriptCase{"cr_lf_then_ctrl_z_line", repeated(" \r\n", 20) + kZ + "\r\n" + repeated(" \r\n", 20), "sns",
                   "L^Z!"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// Runs that cross the reader's buffer edge (with whole-buffer reads the first
// read ends there): the line end of a Ctrl-Z, a CR LF and a run of blanks split by it.
INSTANTIATE_TEST_SUITE_P(
    BufferEdge, SeparatorRun,
    testing::Values(
        ScriptCase{"ctrl_z_last_in_the_buffer", repeated(" \n", kEdge - 1) + kZ + "\n" + repeated(" \n", 20), "sns",
                   "L^Z!"},
        ScriptCase{"ctrl_z_line_end_last_in_the_buffer", repeated(" \n", kEdge - 2) + kZ + "\n" + repeated("\n", 20),
                   "sns", "L^Z!"},
        ScriptCase{"ctrl_z_blank_across_the_edge",
                   repeated(" \n", kEdge - 1) + kZ + " \n" + repeated(" \n", 20) + "5\n",
                   "snsn", "L^ZL5"},
        ScriptCase{"cr_last_in_the_buffer_lf_first_in_the_next",
                   repeated(" ", kEdge - 1) + "\r\n" + repeated(" \n", 20) + kZ + "\n", "sns", "L^Z!"},
        ScriptCase{"cr_lf_across_the_edge_then_a_value", repeated(" ", kEdge - 1) + "\r\n5\n6\n", "srn", "L5"},
        ScriptCase{"lone_cr_at_the_edge_then_blanks", repeated(" ", kEdge - 1) + "\r  5\n6\n", "srn", "L6"},
        ScriptCase{"blanks_across_the_edge", repeated(" \t", kEdge + 100) + "5\n", "sn", "-5"},
        ScriptCase{"blank_lines_across_the_edge_to_the_end", repeated(" \n", kEdge + 101), "snn", "L|!"},
        ScriptCase{"several_buffers_of_blank_lines", repeated("  \t \n", 3 * kEdge) + "5\n", "sn", "L5"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// Families of runs built from one line pattern cut to every length around a
// word and around the buffer edge, so that each rule falls at every offset in a
// word: the cases are worked out from the rules for each cut.
struct Pattern {
  const char* name;
  std::string text;
};

const Pattern kPatterns[] = {{"empty_lines", "\n"},       {"one_blank", " \n"},   {"one_tab", "\t\n"},
                             {"blanks_and_tab", "  \t \n"}, {"blanks", " "},     {"tabs_and_blanks", "\t \t"},
                             {"cr_lf", " \r\n"},          {"lone_cr", "\r"},     {"blanks_lone_cr", "  \r"}};

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

/// The cuts: every length up to three words, and every length across the edge.
std::vector<std::size_t> cutLengths() {
  std::vector<std::size_t> sizes;
  for (std::size_t k = 0; k <= 25; ++k) sizes.push_back(k);
  for (std::size_t k = kEdge - 10; k <= kEdge + 10; ++k) sizes.push_back(k);
  return sizes;
}

struct Family {
  const char* name;
  /// The input, the script and the expected transcript for a run `run` of separators.
  void (*make)(const std::string& run, std::string& input, std::string& script, std::string& expected);
};

bool hasLineEnd(const std::string& run) { return run.find_first_of("\r\n") != std::string::npos; }
bool endsInsideALine(const std::string& run) { return !run.empty() && !isLineEnd(run.back()); }
std::string skipped(const std::string& run) { return hasLineEnd(run) ? "L" : "-"; }
const std::string kPad = repeated(" \n", 20);

const Family kFamilies[] = {
    // The run, then a line holding only Ctrl-Z: the end of input.
    {"ctrl_z_line_after_the_run",
     [](const std::string& run, std::string& input, std::string& script, std::string& expected) {
       input = run + kZ + "\n" + kPad + "5\n";
       script = "sns";
       expected = skipped(run) + "^Z!";
     }},
    // Ctrl-Z, then the run: the end of input only if the run starts with a line end.
    {"run_after_ctrl_z",
     [](const std::string& run, std::string& input, std::string& script, std::string& expected) {
       input = kZ + run + "\n" + kPad + "5\n";
       script = "nsn";
       expected = run.empty() || isLineEnd(run[0]) ? "^Z!" : "^ZL5";
     }},
    // The run, then a value: its line goes if the run left a line open before it.
    {"value_after_the_run",
     [](const std::string& run, std::string& input, std::string& script, std::string& expected) {
       input = run + "5\n6\n";
       script = "srn";
       expected = skipped(run) + (endsInsideALine(run) ? "6" : "5");
     }},
    // The run to the end of input: a line left open is a last line.
    {"run_to_the_end",
     [](const std::string& run, std::string& input, std::string& script, std::string& expected) {
       input = run;
       script = "snn";
       expected = skipped(run) + (endsInsideALine(run) ? "|!" : "!");
     }},
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class SeparatorCut : public testing::TestWithParam<Family> {};

TEST_P(SeparatorCut, KeepsEveryLineRuleAtEveryOffset) {
  // Short cuts in pieces of every size around a word; cuts across the edge in
  // whole buffers, the only reads that end there.
  const std::vector<std::size_t> shortPieces = {1, 3, 8, 13, LineInput::kBufferSize};
  const std::vector<std::size_t> wholeBuffers = {LineInput::kBufferSize};
  std::string input, script, expected;
  for (const Pattern& p : kPatterns) {
    for (const std::size_t size : cutLengths()) {
      GetParam().make(repeated(p.text, size), input, script, expected);
      for (const std::size_t chunk : size < kEdge / 2 ? shortPieces : wholeBuffers)
        EXPECT_EQ(transcript(input, chunk, script), expected)
            << p.name << " cut to " << size << " bytes, pieces of " << chunk << " bytes";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, SeparatorCut, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// Any byte but a blank, a tab, an LF or a CR ends a run of separators, at
// whichever place in a word it falls, and is the next character read.
TEST(SeparatorWord, StopsAtEveryOtherByteWhereverItFalls) {
  for (const std::string& background :
       {std::string(" \n"), std::string("\t \t"), std::string("\n"), std::string(" \r\n"), std::string("\r")}) {
    for (int v = 0; v < 256; ++v) {
      if (v == ' ' || v == '\t' || v == '\n' || v == '\r') continue;
      const std::string stop(1, static_cast<char>(v));
      for (std::size_t at = 0; at < 24; ++at) {
        const std::string run = repeated(background, at);
        const std::string expected = skipped(run) + (v == LineInput::kCtrlZ ? "^Z" : stop);
        EXPECT_EQ(transcript(run + stop + repeated(background, 24), LineInput::kBufferSize, "sn"), expected)
            << "byte " << v << " after " << at << " bytes of a run of \"" << background << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace hd
