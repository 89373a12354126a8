#pragma once
// Working volumes of volumetric pumps and hydraulic motors, cm³ per revolution:
// GOST 13824-80 "Pumps and motors, volumetric, and hydraulic transmissions.
// Working volumes", the main row R10 with the additional values of the row R20
// (preferred numbers of GOST 8032-84, as the standard rounds them: 3.2 and 3.6
// for R20's 3.15 and 3.55), from 1 to 4000 cm³.

namespace hd::design {

/// The standard working volumes in cm³, ascending.
inline constexpr double kDisplacementsCm3[] = {
    1,    1.12, 1.25, 1.4,  1.6,  1.8,  2,    2.24, 2.5,  2.8,  3.2,  3.6,  4,    4.5,  5,    5.6,  6.3,  7.1,  8,    9,
    10,   11.2, 12.5, 14,   16,   18,   20,   22.4, 25,   28,   32,   36,   40,   45,   50,   56,   63,   71,   80,   90,
    100,  112,  125,  140,  160,  180,  200,  224,  250,  280,  320,  360,  400,  450,  500,  560,  630,  710,  800,  900,
    1000, 1120, 1250, 1400, 1600, 1800, 2000, 2240, 2500, 2800, 3200, 3600, 4000,
};

}  // namespace hd::design
