#include "options.h"

#include <cmath>
#include <string_view>

#include "io/number_text.h"

namespace hd {

namespace {

enum class Name { Help, Version, Figures, Check, Stroke, Mounting, SuctionHeight, Tank, Design };

struct LongOption {
  std::string_view name;
  Name id;
  bool takesFile;  ///< takes an argument (a file name, a number, a name)
};

constexpr LongOption kLongOptions[] = {
    {"check", Name::Check, false},
    {"design", Name::Design, true},
    {"figures", Name::Figures, true},
    {"help", Name::Help, false},
    {"mounting", Name::Mounting, true},
    {"stroke", Name::Stroke, true},
    {"suction-height", Name::SuctionHeight, true},
    {"tank", Name::Tank, true},
    {"version", Name::Version, false},
};

/// A number of an option, read by the dialogue's own rules: finite, and not
/// negative (the suction height may be: an inlet below the tank's level).
std::optional<double> optionNumber(const std::string& text, bool negativeAllowed) {
  const Parsed<float> parsed = parseReal(text);
  if (parsed.fault || text.empty() || !std::isfinite(parsed.value)) return std::nullopt;
  if (!negativeAllowed && !(parsed.value > 0)) return std::nullopt;
  return static_cast<double>(parsed.value);
}

constexpr std::string_view kTryHelp = "Try 'hydrodrive --help' for more information.\n";

Options refused(std::string line) {
  Options o;
  o.action = Options::Action::Refused;
  o.message = "hydrodrive: " + std::move(line) + "\n" + std::string(kTryHelp);
  return o;
}

/// The option a long name names, whole or by a prefix of it alone; null when
/// none does, or when the prefix fits more than one (none does yet: today's
/// names begin with four different letters).
const LongOption* findLong(std::string_view name, bool& ambiguous) {
  ambiguous = false;
  const LongOption* found = nullptr;
  if (name.empty()) return nullptr;
  for (const LongOption& o : kLongOptions) {
    if (o.name == name) return &o;
    if (o.name.substr(0, name.size()) == name) {
      if (found) ambiguous = true;
      found = &o;
    }
  }
  return ambiguous ? nullptr : found;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
  Options options;
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      ++i;
      break;
    }
    // The program has long options only: a name that begins with one dash
    // (`-rep.txt`), and a lone `-`, is the report's name, as before options came.
    if (arg.size() < 3 || arg[0] != '-' || arg[1] != '-') break;

    const std::string_view body = std::string_view(arg).substr(2);
    const std::size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    bool ambiguous = false;
    const LongOption* option = findLong(name, ambiguous);
    if (ambiguous) return refused("option '" + arg.substr(0, 2 + name.size()) + "' is ambiguous");
    if (!option) return refused("unrecognized option '" + arg + "'");
    const std::string full = "--" + std::string(option->name);

    std::optional<std::string> value;
    if (eq != std::string_view::npos) {
      if (!option->takesFile) return refused("option '" + full + "' doesn't allow an argument");
      value = std::string(body.substr(eq + 1));
    } else if (option->takesFile) {
      if (i + 1 < args.size()) value = args[++i];
    }
    switch (option->id) {
      case Name::Help: options.action = Options::Action::Help; return options;
      case Name::Version: options.action = Options::Action::Version; return options;
      case Name::Check: options.check = true; break;
      case Name::Stroke:
      case Name::SuctionHeight:
      case Name::Tank: {
        if (!value || value->empty()) return refused("option '" + full + "' requires an argument");
        const auto number = optionNumber(*value, option->id == Name::SuctionHeight);
        if (!number) return refused("invalid number '" + *value + "' for option '" + full + "'");
        if (option->id == Name::Stroke) options.designGiven.stroke = number;
        if (option->id == Name::SuctionHeight) options.designGiven.suctionHeight = number;
        if (option->id == Name::Tank) options.designGiven.tankLitres = number;
        break;
      }
      case Name::Mounting: {
        if (!value || value->empty()) return refused("option '" + full + "' requires an argument");
        const auto mounting = design::mountingNamed(*value);
        if (!mounting)
          return refused("invalid mounting '" + *value + "' for option '" + full +
                         "' (fixed-free, pinned, fixed-pinned or fixed-fixed)");
        options.designGiven.mounting = mounting;
        break;
      }
      case Name::Design:
        if (!value || value->empty()) return refused("option '" + full + "' requires an argument");
        options.designFile = std::move(value);
        break;
      case Name::Figures:
        // No file is named by an empty argument: refused now rather than after a whole run.
        if (!value || value->empty()) return refused("option '" + full + "' requires an argument");
        options.figuresFile = std::move(value);
        break;
    }
  }
  // A design's figures are those of its answers' run (`hydrodrive --figures
  // FILE REPORT < answers`); a file of many designs has no one run to write.
  if (options.designFile && options.figuresFile) {
    Options o;
    o.action = Options::Action::Refused;
    o.message = "hydrodrive: option '--figures' does not go with '--design': run the design's answers with it\n";
    return o;
  }
  // A design writes no report: a name after its file would be left unused.
  if (options.designFile && i < args.size()) return refused("extra operand '" + args[i] + "' with '--design'");
  options.operands.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  return options;
}

}  // namespace hd
