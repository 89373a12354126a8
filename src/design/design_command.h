#pragma once
// The command that proposes a whole design from a drive's requirements
// (`hydrodrive --design FILE`): the requirements read as JSON, the design
// derived and judged by the proposal engine, its answers file written out.
#include <string>

#include "design/design_overrides.h"
#include "run.h"

namespace hd::design {

/// What `--design` ends with.
enum class DesignStatus : int {
  Made = 0,      ///< the answers file of a design that passes every check was written (or, for JSON
                 ///< Lines, every line's outcome was)
  BadInput = 1,  ///< the file could not be read, or the requirements are wrong: one line on errors
  NoDesign = 3,  ///< no standard design meets the requirements: why, on errors, in Russian and English
};

/// The longest line (and the longest single requirements object) read, in
/// bytes: what lies beyond it is refused, so that a file of any size is read
/// in bounded memory.
inline constexpr std::size_t kLongestRequirements = 1 << 20;

/// Reads the requirements of `file` (`-`: io.keyboard; else opened for
/// reading by io.files) and writes to
/// io.screen the answers file of their design, one question a line, as the
/// program reads it. A file of one requirements object a line (JSON Lines,
/// more than one line) gives one line of JSON a line instead:
/// {"line": N, "answers": "...", "power": kW, "checks": {"warn": 0, "ok": K}} or
/// {"line": N, "error": "..."}; a bad line never stops the others. Without
/// "p" the nominal pressure is the one the load asks (proposeByLoad). With
/// `check`, a single design's answers are followed, on io.errors, by the
/// check block of its run and one line an alternative (the best design at
/// 1000, 1500 and 3000 rev/min, and one pressure step above and below).
/// Each of `overrides` given stands for its requirement in every design of
/// the file, over the file's own value. Everything written to io.errors is
/// the program's own text in code page 866, as the check block is (the
/// file's name spelled so by io.files.nameText); the program hands it the
/// error stream that shows such text as the screen shows it
/// (platform::Process::errorsAsShown). A signal ends the command with its
/// status and one line on io.errors.
int runDesignCommand(const std::string& file, ProgramIo& io, bool check = false, const DesignOverrides& overrides = {});

}  // namespace hd::design
