#include "design/steel_tubes.h"

#include <algorithm>
#include <iterator>

#include "design/insertion_sort.h"

namespace hd::design {

namespace {

// GOST 8734-75 "Seamless cold-drawn steel tubes. Range": the outer diameters
// of 6 to 100 mm and, for each, the thickest wall the standard lists for it.
struct OuterRange {
  double outer;
  double thickestWall;
};

constexpr OuterRange kOuterDiameters[] = {
    {6, 2},    {8, 2.5},  {10, 3.5}, {12, 4},   {14, 4},   {16, 5},   {18, 5},   {20, 6},   {22, 6},   {25, 7},
    {28, 8},   {30, 8},   {32, 8},   {34, 8},   {36, 9},   {38, 9},   {40, 10},  {42, 10},  {45, 10},  {48, 12},
    {50, 12},  {54, 12},  {57, 14},  {60, 14},  {63, 14},  {70, 16},  {76, 16},  {80, 18},  {89, 20},  {95, 20},
    {100, 22},
};

// The standard's row of walls, mm, from 1 mm (thinner walls are not used for
// hydraulic lines).
constexpr double kWalls[] = {1,   1.2, 1.4, 1.5, 1.6, 1.8, 2,   2.2, 2.5, 2.8, 3,  3.2, 3.5, 4,  4.5,
                             5,   5.5, 6,   7,   8,   9,   10,  11,  12,  14,  16, 18,  20,  22};

std::vector<Tube> makeTubes() {
  std::vector<Tube> tubes;
  for (const OuterRange& o : kOuterDiameters)
    for (double wall : kWalls)
      if (wall <= o.thickestWall && o.outer - 2 * wall >= 2 && o.outer / wall <= kThinWallRatio)
        tubes.push_back({o.outer, wall});
  insertionSort(tubes.begin(), tubes.end(), [](const Tube& a, const Tube& b) {
    if (a.inner() != b.inner()) return a.inner() < b.inner();
    return (a.outer - a.wall) * a.wall < (b.outer - b.wall) * b.wall;  // steel in the section
  });
  return tubes;
}

}  // namespace

const std::vector<Tube>& steelTubes() {
  static const std::vector<Tube> tubes = makeTubes();
  return tubes;
}

double wallNeeded(double pressureMPa, double outerMm) {
  return pressureMPa * outerMm / (2 * kAllowableStressMPa);
}

namespace {

/// GOST 8734-75, the minus tolerance on the wall of tubes of ordinary
/// accuracy: up to and including `upTo` mm, either `mm` or `share` of the wall.
struct WallTolerance {
  double upTo;
  double mm;
  double share;
};
constexpr WallTolerance kWallTolerances[] = {{1, 0.12, 0}, {5, 0, 0.10}, {1e9, 0, 0.08}};

}  // namespace

double wallTolerance(double wallMm) {
  for (const WallTolerance& t : kWallTolerances)
    if (wallMm <= t.upTo) return t.mm + t.share * wallMm;
  return kWallTolerances[std::size(kWallTolerances) - 1].share * wallMm;
}

double leastWall(const Tube& t) { return t.wall - wallTolerance(t.wall); }

double pressureHeld(const Tube& t) { return 2 * kAllowableStressMPa * leastWall(t) / t.outer; }

double nominalWallNeeded(double pressureMPa, double outerMm) {
  const double least = wallNeeded(pressureMPa, outerMm);
  // Inverts s - tolerance(s) >= least, band by band; the least wall grows with s.
  double from = 0;
  for (const WallTolerance& t : kWallTolerances) {
    const double s = (least + t.mm) / (1 - t.share);
    if (s <= t.upTo) return std::max(s, from);
    from = t.upTo;
  }
  return from;
}

WallClass wallClass(const Tube& t) {
  const double ratio = t.outer / t.wall;
  if (ratio < 6) return WallClass::ExtraThick;
  if (ratio <= 12.5) return WallClass::Thick;
  return WallClass::Thin;
}

std::string_view wallClassRu(WallClass c) {
  return c == WallClass::Thin ? "тонкостенная" : c == WallClass::Thick ? "толстостенная" : "особотолстостенная";
}

std::string_view wallClassEn(WallClass c) {
  return c == WallClass::Thin ? "thin-walled" : c == WallClass::Thick ? "thick-walled" : "extra-thick-walled";
}

}  // namespace hd::design
