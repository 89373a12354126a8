#pragma once
// Bores of hydraulic cylinders and diameters of their rods, mm: GOST 6540-68
// "Hydraulic and pneumatic cylinders. Basic parameters", the main row of
// bores with the additional one (36, 45, 56, 70, 90, 110, 140, 180, 220, 280,
// 360, 450, 560, 710, 900 mm), 10 to 900 mm (ISO 3320 prints the same numbers
// to 500 mm); the rods 4 to 900 mm of the same row.

namespace hd::design {

/// Standard cylinder bores (piston diameters), mm, ascending.
inline constexpr double kCylinderBoresMm[] = {
    10,  12,  16,  20,  25,  32,  36,  40,  45,  50,  56,  63,  70,  80,  90,  100, 110, 125,
    140, 160, 180, 200, 220, 250, 280, 320, 360, 400, 450, 500, 560, 630, 710, 800, 900,
};

/// Standard rod diameters, mm, ascending.
inline constexpr double kRodDiametersMm[] = {
    4,  5,  6,  8,  10,  12,  14,  16,  18,  20,  22,  25,  28,  32,  36,  40,  45,  50,  56,  63,  70,  80,
    90, 100, 110, 125, 140, 160, 180, 200, 220, 250, 280, 320, 360, 400, 450, 500, 560, 630, 710, 800, 900,
};

}  // namespace hd::design
