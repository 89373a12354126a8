#include "design/design_command.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "design/json_text.h"
#include "design/motor_powers.h"
#include "design/proposal.h"
#include "design/requirements_json.h"

namespace hd::design {

namespace {

/// A file read through the C library, in binary.
class FileSource final : public InputSource {
 public:
  explicit FileSource(std::FILE* f) : f_(f) {}
  ~FileSource() override { std::fclose(f_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  std::size_t read(char* buf, std::size_t n) override { return std::fread(buf, 1, n, f_); }

 private:
  std::FILE* f_;
};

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

bool blank(std::string_view s) { return s.find_first_not_of(" \t\r") == std::string_view::npos; }

/// One requirements object designed: its proposal, or what is wrong with it.
struct Outcome {
  std::optional<Proposal> proposal;
  std::string error;  ///< the requirements' own fault (status 1)
};

Outcome designOf(std::string_view json) {
  Outcome out;
  RequirementsRead read = readRequirements(json);
  if (!read.requirements) {
    out.error = std::move(read.error);
    return out;
  }
  if (!read.pressureGiven) {
    // The nominal pressure by the load needs a rule from a textbook that the
    // program does not hold yet: said, rather than guessed.
    out.error = "p: the nominal pressure is not chosen from the load yet; give \"p\" (MPa, GOST 12445-80)";
    return out;
  }
  out.proposal = propose(*read.requirements);
  return out;
}

/// The design's installed power, kW: the IEC 60072-1 motor at or above the
/// pump's shaft power its run worked out.
std::optional<double> installedPower(const Proposal& p) {
  if (!p.run) return std::nullopt;
  for (const Check& c : p.run->checks) {
    if (c.id != "drive.motor.power" || c.verdict == Verdict::NotReached) continue;
    for (const double kw : kMotorPowersKw)
      if (kw >= c.value) return kw;
  }
  return std::nullopt;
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

int say(ProgramIo& io, const std::string& text) {
  try {
    io.errors.write(text);
  } catch (...) {
  }
  return static_cast<int>(DesignStatus::BadInput);
}

}  // namespace

int runDesignCommand(const std::string& file, ProgramIo& io) {
  std::unique_ptr<FileSource> opened;
  InputSource* in = &io.keyboard;
  if (file != "-") {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return say(io, "hydrodrive: " + file + ": cannot open the requirements file\n");
    opened = std::make_unique<FileSource>(f);
    in = opened.get();
  }
  try {
    Lines lines(*in);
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
    if (!first) return say(io, "hydrodrive: " + file + ": no requirements in the file\n");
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
          o = designOf(l.text);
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
      return say(io, "hydrodrive: " + file + ": the requirements are longer than " +
                         std::to_string(kLongestRequirements) + " bytes\n");
    const Outcome o = designOf(whole);
    if (!o.proposal) return say(io, "hydrodrive: " + file + ": " + o.error + "\n");
    if (!o.proposal->passes) {
      say(io, "hydrodrive: " + file + ": " + o.proposal->whyNotRu + "\nhydrodrive: " + file + ": " +
                  o.proposal->whyNotEn + "\n");
      return static_cast<int>(DesignStatus::NoDesign);
    }
    io.screen.write(o.proposal->design->answers);
    io.screen.close();
    return static_cast<int>(DesignStatus::Made);
  } catch (const SinkError&) {
    return say(io, "hydrodrive: cannot write the design\n");
  }
}

}  // namespace hd::design
