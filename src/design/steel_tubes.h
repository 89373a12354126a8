#pragma once
#include <vector>

namespace hd::design {

/// One seamless steel tube: outer diameter and wall, mm.
struct Tube {
  double outer;
  double wall;
  double inner() const { return outer - 2 * wall; }
};

/// The cold-drawn seamless steel tubes of GOST 8734-75 used for hydraulic
/// lines: outer diameters 6 to 100 mm, each with the walls of the standard's
/// row from 1 mm up to the thickest it lists for that diameter. Sorted by inner
/// diameter, then by weight (the lighter tube first).
const std::vector<Tube>& steelTubes();

/// Allowable hoop stress of a steel 20 tube, MPa: the least tensile strength
/// GOST 8733-74 gives for steel 20 tubes, 412 MPa, over a safety factor of 4.
inline constexpr double kAllowableStressMPa = 412.0 / 4.0;

/// The thinnest wall, mm, that holds `pressureMPa` in a tube of `outerMm` by
/// the thin-wall (Barlow) formula s = p D / (2 [sigma]).
double wallNeeded(double pressureMPa, double outerMm);

}  // namespace hd::design
