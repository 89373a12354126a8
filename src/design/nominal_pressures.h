#pragma once
// Nominal pressures of hydraulic drives and their units, MPa: GOST 12445-80
// "Hydraulic and pneumatic drives. Nominal pressures" (the row 0.1 to 250 MPa).

namespace hd::design {

/// The standard nominal pressures in MPa, ascending.
inline constexpr double kNominalPressuresMPa[] = {
    0.1, 0.16, 0.25, 0.4, 0.63, 1, 1.6, 2.5, 4, 6.3, 10, 12.5, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250,
};

}  // namespace hd::design
