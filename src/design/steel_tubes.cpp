#include "design/steel_tubes.h"

#include <algorithm>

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
      if (wall <= o.thickestWall && o.outer - 2 * wall >= 2) tubes.push_back({o.outer, wall});
  std::stable_sort(tubes.begin(), tubes.end(), [](const Tube& a, const Tube& b) {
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

}  // namespace hd::design
