#pragma once
#include <optional>
#include <vector>

#include "design/design_limits.h"
#include "design/steel_tubes.h"

namespace hd::design {

/// The smallest standard pump that meets a delivery need at one shaft speed.
struct PumpChoice {
  int rpm;       ///< driving speed, rev/min
  float nhd;     ///< the same in rev/s, as the program would be given it
  float gh;      ///< displacement, dm³
  float qhd;     ///< its delivery at the given volumetric efficiency, dm³/s
};

/// The smallest displacement of GOST 13824-80 whose delivery at `rpm` and
/// `nob`, worked out as the program works it out, reaches `need` (dm³/s).
std::optional<PumpChoice> choosePump(float need, float nob, int rpm);

/// The highest pressure a line's wall must hold, MPa, for a tube of that line:
/// a steady part (the relief setting in the pressure line, one atmosphere of
/// vacuum in the suction line), the line's own losses in that tube where they
/// set its pressure (the drain line), and the shock of a valve closing on the
/// fluid running in that tube (Joukowsky, rho c v).
struct LinePressure {
  LinePressure() = default;
  /// The same pressure whatever the tube.
  LinePressure(double mpa) : steadyMPa(mpa) {}  // NOLINT: a plain pressure converts
  double steadyMPa = 0;
  float qhd = 0;              ///< the pump's delivery, dm³/s, for the speed in the tube
  double shockPaPerMs = 0;    ///< rho c: the shock per m/s of fluid stopped, Pa
  bool lossesCount = false;   ///< the line's own losses in the tube count, at least steadyMPa
  float viscosity = 0, density = 0, length = 0, localSum = 0;  ///< for those losses
  /// The pressure for a tube of `innerMm` inside, MPa.
  double at(double innerMm) const;
};

/// A standard tube for one line and the speed it was chosen for.
struct TubeChoice {
  float speed;     ///< the speed to give the line, m/s
  bool speedMoved; ///< the speed given was outside the recommended band, or no tube fits it
  bool speedOfTube = false; ///< the speed is the tube's own (no standard tube at or above the diameter needed passes)
  float needed;    ///< the diameter the program works out for that speed, mm
  Tube tube;
  double wallNeeded; ///< the thinnest nominal wall that holds the line's pressure, less its minus tolerance, mm
  double pressure = 0; ///< the line's highest pressure in this tube, MPa
};

/// The lightest tube of GOST 8734-75 with the smallest inner diameter at or
/// above the one the program works out for the line's speed (the chosen one
/// if it lies in `recommended`, else the middle of that band), whose wall,
/// less the standard's minus tolerance, holds the line's highest pressure in
/// that tube and, when the viscosity is known, whose flow is clear of the
/// uncertain band of Reynolds numbers; only tubes wider than `widerThan` mm.
std::optional<TubeChoice> chooseTube(float qhd, float chosenSpeed, Band recommended, const LinePressure& pressure,
                                     std::optional<float> viscosity, float widerThan = 0);

/// True when a Reynolds number lies strictly inside the band where the flow
/// is neither laminar nor turbulent.
bool uncertainRegime(float re);

/// The total loss of a line, Pa, as the program works it out for a tube of
/// `innerMm`: along the line by Darcy-Weisbach, and in its local resistances.
float lineLoss(float qhd, float innerMm, float viscosity, float density, float length, float localSum);

/// The recommended band of the pressure line's speed at a nominal pressure.
Band pressureLineSpeed(double pMPa);

/// The fluid speed and Reynolds number of a tube as the program works them out.
float tubeSpeed(float qhd, float innerMm);
float reynolds(float speed, float innerMm, float viscosity);

/// One standard piston and rod pair for a row of the cylinder table.
struct CylinderPair {
  int ifi;         ///< the row's counter: FI = ifi / 10
  float fi;
  double piston;   ///< bore, mm
  double rod;      ///< rod diameter, mm
  float force;     ///< the force it gives at the nominal pressure less the losses, kN
  float speed;     ///< the rod speed the pump gives it, m/s
  bool meets;      ///< at least the force and the speed asked
};

/// The loads and pressures a cylinder pair is judged by.
struct CylinderLoad {
  float f, v;        ///< force asked, kN; rod speed asked, m/s
  float p;           ///< nominal pressure, MPa
  float php, pcl;    ///< losses of the pressure and drain lines, Pa
  float qhd;         ///< pump delivery, dm³/s
  bool pushing;
};

/// The bore of GOST 6540-68 at or above the row's mean diameter DПCP, the rod
/// at or above that bore times FI, and what they give; when that pair falls
/// short of the load, the largest standard bore between DП1 and DП2 whose pair
/// meets it, if there is one.
std::optional<CylinderPair> cylinderPair(const CylinderLoad& load, float fi, float dp1, float dp2, float dpcp);

/// A standard motor and what it gives.
struct MotorChoice {
  float gm;        ///< displacement, dm³
  float torque;    ///< kN·m at the nominal pressure less the losses
  float speed;     ///< shaft speed with the chosen pump, rev/s
};

/// The next displacement of GOST 13824-80 at or above GГMCP; when that one is
/// too large for the speed asked, the largest standard one between GГM1 and
/// GГM2 if there is one.
std::optional<MotorChoice> chooseMotor(float ggm1, float ggm2, float ggmcp, float p, float losses, float qhd,
                                       float nm);

/// The torque and speed of a motor of `gm` dm³.
MotorChoice motorOf(float gm, float p, float losses, float qhd);

}  // namespace hd::design
