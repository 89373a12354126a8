#pragma once
// The checks' options of the command line (--stroke, --mounting,
// --suction-height, --tank) as `--design` takes them: each one given stands for
// the requirement of the same meaning in every design of the file, over the
// file's own value, as an option holds over a default.
#include <optional>

#include "design/design_options.h"

namespace hd::design {

/// The checks' options the command line gave; none given: the file's own.
struct DesignOverrides {
  std::optional<double> stroke;         ///< m, the requirement "stroke"
  std::optional<Mounting> mounting;     ///< the requirement "mounting"
  std::optional<double> suctionHeight;  ///< m, the requirement "suctionHeight"
  std::optional<double> tankLitres;     ///< litres, the requirement "tank"

  /// Puts each option given in place of the requirements' own.
  void applyTo(DesignOptions& options) const {
    if (stroke) options.stroke = *stroke;
    if (mounting) options.mounting = *mounting;
    if (suctionHeight) options.suctionHeight = *suctionHeight;
    if (tankLitres) options.tankLitres = *tankLitres;
  }
};

}  // namespace hd::design
