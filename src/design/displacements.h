#pragma once
// Working volumes of volumetric pumps and hydraulic motors, cm³ per revolution,
// after GOST 13824-80 "Volumetric hydraulic drives and lubricating systems.
// Nominal working volumes" (its values chosen from the preferred numbers of
// GOST 8032-84): here the row R20 of GOST 8032-84 as it is, unrounded (1.12,
// 2.24, 3.15, 3.55 ...), so that every step is the same ratio of about 12 %;
// the rounded R'20 (1.1, 2.2, 3.2, 3.6) is not mixed in. From 1 to 4000 cm³.

namespace hd::design {

/// The standard working volumes in cm³, ascending: R20 over the decades 1 to
/// 1000, then 1000 to 4000.
inline constexpr double kDisplacementsCm3[] = {
    1,    1.12, 1.25, 1.4,  1.6,  1.8,  2,    2.24, 2.5,  2.8,  3.15, 3.55, 4,    4.5,  5,    5.6,  6.3,  7.1,  8,    9,
    10,   11.2, 12.5, 14,   16,   18,   20,   22.4, 25,   28,   31.5, 35.5, 40,   45,   50,   56,   63,   71,   80,   90,
    100,  112,  125,  140,  160,  180,  200,  224,  250,  280,  315,  355,  400,  450,  500,  560,  630,  710,  800,  900,
    1000, 1120, 1250, 1400, 1600, 1800, 2000, 2240, 2500, 2800, 3150, 3550, 4000,
};

}  // namespace hd::design
