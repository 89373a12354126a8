#pragma once
#include <optional>
#include <string_view>

namespace hd::design {

/// How a cylinder's rod is held at its two ends, for its buckling length
/// (the four classical end conditions of Euler's column).
enum class Mounting {
  FixedFree,    ///< one end built in, the other free: buckling length 2 L
  Pinned,       ///< both ends pinned (clevis or trunnion at each end): L
  FixedPinned,  ///< one end built in, the other pinned and guided: 0.7 L
  FixedFixed,   ///< both ends built in and guided: 0.5 L
};

/// The mounting's name on the command line and in the figures file.
std::string_view mountingName(Mounting mounting);
/// The mounting a name names, or none.
std::optional<Mounting> mountingNamed(std::string_view name);

/// What the engineer tells the checks beyond the dialogue's answers.
struct DesignOptions {
  std::optional<double> stroke;  ///< the rod's stroke, m (--stroke); without it no buckling check
  Mounting mounting = Mounting::Pinned;  ///< the rod's end conditions (--mounting)
  double suctionHeight = 0;      ///< the pump's inlet above the tank's level, m (--suction-height)
  std::optional<double> tankLitres;  ///< the tank's volume, litres (--tank); else the usual minutes of delivery
};

}  // namespace hd::design
