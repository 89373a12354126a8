#pragma once
// The heat balance of the drive: what the tank gives off against what the
// drive loses, and the limit of the fluid's temperature.

namespace hd::design {

/// The ambient air around the tank, °C.
inline constexpr double kAmbientC = 20;

/// The most a working mineral oil may be held at in a stationary drive, °C:
/// 60, the top of the usual bulk-oil temperatures of industrial hydraulics
/// (50 to 60 °C; above it the oil oxidises fast and its viscosity halves with
/// each further 20 °C), the lower end of the 60 to 70 °C that Bashta et al.
/// 1982 allow for mineral oils.
inline constexpr double kOilLimitC = 60;

/// The heat-transfer coefficient from the tank's wall to still air, W/(m²·K):
/// 5.8 to 11.6 by how freely air passes the surface, for a difference of at
/// least 25 °C (HAWE Hydraulik, Fluidlexikon, "Wärmebilanz in hydraulischen
/// Anlagen"). The upper value is taken: the most a bare tank gives off, so a
/// warning is never the coefficient's doing.
inline constexpr double kTankHeatTransfer = 11.6;

/// The tank's surface that gives off heat, m², for a volume in litres:
/// A = 0.065 × V^(2/3). A box of sides 1 : 2 : 3 has the whole surface
/// 22 a² for the volume 6 a³, i.e. 0.0666 × V^(2/3) m² for V in dm³; the
/// textbook's 0.065 is that, a little under.
inline constexpr double kTankSurfaceFactor = 0.065;

/// The tank's volume when not told, in minutes of the pump's delivery: 3, the
/// rule of thumb of a tank holding 2½ to 3 times the pump's flow per minute
/// (Hydraulics & Pneumatics, "Extra fluid and cooling in compact hydraulic
/// systems"), its upper end.
inline constexpr double kTankMinutes = 3;

// The actuator's own efficiency at full load is the one its force and
// speed checks take (actuator_limits.h, actuatorEfficiency()).

}  // namespace hd::design
