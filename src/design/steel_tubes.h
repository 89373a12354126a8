#pragma once
#include <string_view>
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
/// row from 1 mm up to the thickest it lists for that diameter, in the wall
/// classes the standard makes (outer diameter over wall at most 40: thin,
/// thick and extra-thick walled). Sorted by inner diameter, then by weight
/// (the lighter tube first).
const std::vector<Tube>& steelTubes();

/// The wall classes of GOST 8734-75 (its clause 2, by outer diameter over
/// wall D/s): extra-thin over 40 (not made for these diameters above 0.5 mm
/// walls, so not in the table), thin 12.5 to 40, thick 6 to 12.5, extra-thick
/// under 6.
enum class WallClass { Thin, Thick, ExtraThick };
WallClass wallClass(const Tube& t);
/// The class's name in Russian and English ("тонкостенная", "thin-walled").
std::string_view wallClassRu(WallClass c);
std::string_view wallClassEn(WallClass c);

/// The most D/s of the standard's thin-walled class.
inline constexpr double kThinWallRatio = 40;

/// Allowable hoop stress of a steel 20 tube, MPa: the least tensile strength
/// GOST 8733-74 gives for steel 20 tubes, 412 MPa, over a safety factor of 4.
inline constexpr double kAllowableStressMPa = 412.0 / 4.0;

/// The thinnest wall, mm, that holds `pressureMPa` in a tube of `outerMm` by
/// the thin-wall (Barlow) formula s = p D / (2 [sigma]).
double wallNeeded(double pressureMPa, double outerMm);

/// The minus tolerance on a wall, mm: GOST 8734-75 (its limits of the wall
/// for tubes of ordinary accuracy): 0.12 mm up to 1 mm, 10 % over 1 to 5 mm,
/// 8 % over 5 mm.
double wallTolerance(double wallMm);

/// The wall a tube can be counted on, mm: the nominal less its minus tolerance.
double leastWall(const Tube& t);

/// The pressure a tube's least wall holds, MPa: 2 [sigma] s_min / D.
double pressureHeld(const Tube& t);

/// The least nominal wall, mm, whose least wall (less the minus tolerance)
/// holds `pressureMPa` in a tube of `outerMm`.
double nominalWallNeeded(double pressureMPa, double outerMm);

}  // namespace hd::design
