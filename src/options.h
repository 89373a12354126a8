#pragma once
#include <optional>
#include <string>
#include <vector>

#include "design/design_options.h"
#include "design/design_overrides.h"

namespace hd {

/// What the command line asks for, read by the GNU rules: options come before
/// the report name, `--` ends them, a long option may be shortened to any
/// prefix that names it alone, and an option's argument follows it as the next
/// argument or after `=`. There are no one-letter options: the first argument
/// that does not begin with two dashes (`-rep.txt`, a lone `-`) ends the
/// options too, so `hydrodrive r.txt --check` names the
/// report r.txt and leaves `--check` unused, as any further argument is.
struct Options {
  enum class Action {
    Run,      ///< the dialogue, with the choices below
    Help,     ///< print the usage and exit
    Version,  ///< print the version and exit
    Refused,  ///< a wrong option: `message` on the error stream and exit
  };
  Action action = Action::Run;
  bool check = false;                     ///< --check: the design checks on the screen after the run
  std::optional<std::string> figuresFile; ///< --figures FILE: every figure of the run written to FILE
  std::optional<std::string> designFile;  ///< --design FILE: a design proposed for the requirements of FILE, no run
  design::DesignOverrides designGiven;    ///< --stroke, --mounting, --suction-height, --tank, those given:
                                          ///< over the checks' defaults, or with --design over the requirements'
  std::vector<std::string> operands;      ///< the arguments after the options: the report name first
  std::string message;                    ///< for Refused: the lines for the error stream, each ended by LF
};

/// Reads the arguments after the program name. --help and --version act at
/// once where they stand, as does the first wrong option.
Options parseOptions(const std::vector<std::string>& args);

}  // namespace hd
