#include "design/design_command.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "design/check_block.h"
#include "design/json_text.h"
#include "design/motor_powers.h"
#include "design/nominal_pressures.h"
#include "design/proposal.h"
#include "design/requirements_json.h"
#include "design/sentences.h"
#include "io/cp866.h"
#include "io/fault.h"
#include "io/interrupts.h"

namespace hd::design {

namespace {

/// The lines of an input, each at most kLongestRequirements bytes kept (a
/// longer one is told as too long), without its LF or CR LF.
class Lines {
 public:
  explicit Lines(InputSource& in) : in_(in) {}

  struct Line {
    std::string text;
    bool tooLong = false;
  };

  /// The next line; none at the end of the input.
  std::optional<Line> next() {
    Line line;
    bool any = false;
    for (;;) {
      if (at_ == size_) {
        size_ = in_.read(buf_, sizeof buf_);
        at_ = 0;
        if (size_ == 0) break;
      }
      any = true;
      const char c = buf_[at_++];
      if (c == '\n') break;
      if (line.text.size() < kLongestRequirements)
        line.text += c;
      else
        line.tooLong = true;
    }
    if (!any) return std::nullopt;
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    return line;
  }

 private:
  InputSource& in_;
  char buf_[1 << 14];
  std::size_t at_ = 0, size_ = 0;
};

/// The driving speeds of the alternatives, rev/min: six-, four- and two-pole
/// motors at 50 Hz.
constexpr int kAlternativeRpm[] = {1000, 1500, 3000};

bool blank(std::string_view s) { return s.find_first_not_of(" \t\r") == std::string_view::npos; }

/// One requirements object designed: its proposal, or what is wrong with it.
struct Outcome {
  std::optional<Proposal> proposal;
  std::optional<Requirements> requirements;
  bool pressureGiven = false;
  std::string error;  ///< the requirements' own fault (status 1)
};

Outcome designOf(std::string_view json, const DesignOverrides& overrides) {
  Outcome out;
  RequirementsRead read = readRequirements(json);
  if (!read.requirements) {
    out.error = std::move(read.error);
    return out;
  }
  overrides.applyTo(read.requirements->options);
  out.requirements = read.requirements;
  out.pressureGiven = read.pressureGiven;
  // Without a nominal pressure, the one the load asks: the least installed
  // power among the standard pressures (proposeByLoad).
  out.proposal = proposeFor(*read.requirements, read.pressureGiven);
  return out;
}

/// One alternative's line: its installed power and pump, or why there is none.
std::string alternativeLine(std::string_view key, const Proposal& p, double atP, int rpm) {
  Said said;
  const auto power = p.passes ? installedPower(p) : std::nullopt;
  if (power) {
    const PumpChoice& pump = p.design->pump;
    said = say(key, {{"rpm", static_cast<double>(rpm)},
                     {"p", p.design->p},
                     {"power", *power},
                     {"cm3", static_cast<double>(pump.gh) * 1000},
                     {"gh", pump.gh},
                     {"nhd", pump.nhd}});
  } else {
    const std::string why = p.whyNotRu.empty() ? std::string("-") : p.whyNotRu;
    said = say(std::string(key) + ".none", {{"rpm", static_cast<double>(rpm)}, {"p", atP}, {"why", Literal{why}}});
  }
  return "  " + said.ru + "\r\n";
}

/// The block that --check writes after a design's answers: the checks of the
/// design's run, then one line an alternative: the best design at 1000, 1500
/// and 3000 rev/min, and at the nominal pressures one step above and below
/// the design's. Code page 866, CR LF, as the screen's check block.
std::string alternativesBlock(const Requirements& r, bool pressureGiven, const Proposal& proposed) {
  std::string block = checkBlock(assess(proposed.run->figures, r.options));
  std::string lines = say("alternative.heading").ru + "\r\n";
  for (const int rpm : kAlternativeRpm) {
    Requirements at = r;
    at.rpm = rpm;
    // At the design's own speed the best design is the one proposed.
    lines += alternativeLine("alternative.rpm", rpm == r.rpm ? proposed : proposeFor(at, pressureGiven), at.p, rpm);
  }
  const double p = proposed.design->p;
  const auto row = std::begin(kNominalPressuresMPa), end = std::end(kNominalPressuresMPa);
  const auto here = std::find_if(row, end, [&](double s) { return static_cast<float>(s) == static_cast<float>(p); });
  const double* steps[2] = {here != end && here + 1 != end ? here + 1 : nullptr,
                            here != end && here != row ? here - 1 : nullptr};
  for (const double* step : steps) {
    if (!step) continue;
    Requirements at = r;
    at.p = static_cast<float>(*step);
    lines += alternativeLine("alternative.pressure", propose(at), *step, r.rpm);
  }
  return block + utf8ToCp866(lines);
}

/// One output line of JSON Lines for the requirements of input line `n`.
std::string jsonLine(std::size_t n, const Outcome& o) {
  std::string line = "{\"line\": " + std::to_string(n) + ", ";
  if (!o.proposal) {
    line += "\"error\": ";
    appendJsonString(line, o.error);
  } else if (!o.proposal->passes) {
    line += "\"error\": ";
    appendJsonString(line, o.proposal->whyNotEn.empty() ? std::string("no standard design") : o.proposal->whyNotEn);
  } else {
    int warn = 0, ok = 0;
    for (const Check& c : o.proposal->run->checks) {
      if (c.verdict == Verdict::Warn || c.verdict == Verdict::NotReached) ++warn;
      if (c.verdict == Verdict::Ok) ++ok;
    }
    line += "\"answers\": ";
    appendJsonString(line, o.proposal->design->answers);
    line += ", \"power\": ";
    const auto power = installedPower(*o.proposal);
    line += power ? jsonReal(*power) : std::string("null");
    line += ", \"checks\": {\"warn\": " + std::to_string(warn) + ", \"ok\": " + std::to_string(ok) + "}";
  }
  return line + "}\n";
}

/// Why a file could not be opened or read, in plain words.
constexpr std::pair<int, std::string_view> kReadReasons[] = {
    {ENOENT, "file not found"},
    {ENOTDIR, "a part of the path is not a folder"},
    {EISDIR, "it is a folder"},
    {EACCES, "access denied"},
    {EPERM, "access denied"},
    {EINVAL, "the name names nothing that can be read"},
    {ENAMETOOLONG, "the name is too long"},
    {EIO, "input/output error"},
    {EMFILE, "too many open files"},
    {ENFILE, "too many open files"},
};

std::string readReason(int err) {
  for (const auto& [e, words] : kReadReasons)
    if (e == err) return std::string(words);
  return std::string(plainReason(err));
}

/// The lines on the error stream about the file: its name as the program's
/// own text (io.files.nameText), then what is said of it, held in UTF-8 (the
/// reader's words, the catalogue's sentences) and written in code page 866,
/// the character set of every other line there (the check block's).
class FileLines {
 public:
  FileLines(ProgramIo& io, const std::string& file) : io_(io), name_(io.files.nameText(file)) {}

  /// Writes "hydrodrive: FILE: what" and gives `status`.
  int say(std::string_view what, DesignStatus status = DesignStatus::BadInput) const {
    write("hydrodrive: " + name_ + ": " + utf8ToCp866(what) + "\n");
    return static_cast<int>(status);
  }

  /// Writes bytes that are the program's text already; a gone stream takes nothing.
  void write(const std::string& bytes) const {
    try {
      io_.errors.write(bytes);
    } catch (const SinkError&) {
    } catch (const RunInterrupted&) {
    }
  }

 private:
  ProgramIo& io_;
  std::string name_;
};

/// Reads, designs and writes as runDesignCommand tells; a failed read, a
/// screen that refuses and a signal are told by the caller.
int designFrom(InputSource& in, const FileLines& told, ProgramIo& io, bool check, const DesignOverrides& overrides);

}  // namespace

int runDesignCommand(const std::string& file, ProgramIo& io, bool check, const DesignOverrides& overrides) {
  const FileLines told(io, file);
  try {
    std::unique_ptr<InputSource> opened;
    InputSource* in = &io.keyboard;
    if (file != "-") {
      int err = 0;
      opened = io.files.openForReading(file, err);
      if (!opened) return told.say("cannot open the requirements file: " + readReason(err));
      in = opened.get();
    }
    return designFrom(*in, told, io, check, overrides);
  } catch (const ReadError& e) {
    return told.say("cannot read the requirements file: " + readReason(e.err));
  } catch (const SinkError& e) {
    // A reader that has gone (a pipe into `head`) ends the command as the
    // dialogue's run ends with it.
    if (e.err == EPIPE) {
      told.write("hydrodrive: the design's reader is gone (broken pipe)\n");
      return static_cast<int>(ExitStatus::ScreenGone);
    }
    told.write("hydrodrive: cannot write the design\n");
    return static_cast<int>(DesignStatus::BadInput);
  } catch (const RunInterrupted& interrupt) {
    told.write("hydrodrive: the design was interrupted by " + utf8ToCp866(interrupt.cause) + "\n");
    return interrupt.status;
  }
}

namespace {

int designFrom(InputSource& in, const FileLines& told, ProgramIo& io, bool check, const DesignOverrides& overrides) {
  Lines lines(in);
  // The first line that is not blank, alone an object, with another line
  // that is not blank after it: JSON Lines. Else the whole file is one object.
  std::size_t n = 0, firstAt = 0;
  std::optional<Lines::Line> first;
  while (auto l = lines.next()) {
    ++n;
    if (blank(l->text) && !l->tooLong) continue;
    first = std::move(*l);
    firstAt = n;
    break;
  }
  if (!first) return told.say("no requirements in the file");
  std::optional<Lines::Line> second;
  std::size_t secondAt = 0;
  std::string whole = first->text;
  bool wholeTooLong = first->tooLong;
  const bool firstIsObject = !first->tooLong && nlohmann::json::accept(first->text);
  while (auto l = lines.next()) {
    ++n;
    if (firstIsObject && !blank(l->text)) {
      second = std::move(*l);
      secondAt = n;
      break;
    }
    if (whole.size() + l->text.size() + 1 > kLongestRequirements || l->tooLong) wholeTooLong = true;
    if (!wholeTooLong) whole += "\n" + l->text;
  }
  if (second) {
    const auto one = [&](std::size_t at, const Lines::Line& l) {
      Outcome o;
      if (l.tooLong)
        o.error = "the line is longer than " + std::to_string(kLongestRequirements) + " bytes";
      else
        o = designOf(l.text, overrides);
      io.screen.write(jsonLine(at, o));
    };
    one(firstAt, *first);
    one(secondAt, *second);
    while (auto l = lines.next()) {
      ++n;
      if (!blank(l->text) || l->tooLong) one(n, *l);
    }
    io.screen.close();
    return static_cast<int>(DesignStatus::Made);
  }
  if (wholeTooLong)
    return told.say("the requirements are longer than " + std::to_string(kLongestRequirements) + " bytes");
  const Outcome o = designOf(whole, overrides);
  if (!o.proposal) return told.say(o.error);
  if (!o.proposal->passes) {
    told.say(o.proposal->whyNotRu);
    return told.say(o.proposal->whyNotEn, DesignStatus::NoDesign);
  }
  io.screen.write(o.proposal->design->answers);
  io.screen.close();
  if (check) told.write(alternativesBlock(*o.requirements, o.pressureGiven, *o.proposal));
  return static_cast<int>(DesignStatus::Made);
}

}  // namespace

}  // namespace hd::design
