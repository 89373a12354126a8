#pragma once
#include <optional>
#include <vector>

#include "design/design_limits.h"
#include "design/design_options.h"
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

/// True when a Reynolds number lies in the critical zone below the band of
/// `uncertainRegime` (2000 to 2320), where the program's laminar friction may
/// understate a line's losses, the flow being already intermittent.
bool nearCritical(double re);

/// How many times the Blasius friction exceeds the laminar one at `re`: the
/// most a laminar line's along-losses may grow if the flow turns intermittent.
double blasiusOverLaminar(double re);

/// Pa a line whose along-loss is `along` at `re` may lose beyond it: in the
/// critical zone, its along-loss with the Blasius friction less the laminar
/// one; 0 elsewhere.
double nearCriticalExtra(double re, double along);

/// The absolute pressure at the pump's inlet, Pa: the atmosphere on the tank's
/// surface less the suction line's loss, the velocity head of the fluid
/// entering the pump and the suction height.
double inletPressurePa(double density, double speed, double loss, double suctionHeight);

/// One standard piston and rod pair for a row of the cylinder table.
struct CylinderPair {
  int ifi = 0;     ///< the row's counter: FI = ifi / 10
  float fi = 0;
  double piston = 0;   ///< bore, mm
  double rod = 0;      ///< rod diameter, mm
  float force = 0;     ///< the force it gives the load at the nominal pressure less the losses, with the
                   ///< cylinder's mechanical efficiency, kN
  float speed = 0;     ///< the rod speed the pump gives it, m/s
  bool meets = false;  ///< at least the force and the speed asked, each times its safety factor
  float rodStress = 0;   ///< the rod's stress at the relief setting, MPa (tension pulling, compression pushing)
  bool rodHolds = true;  ///< within the rod steel's allowable stress
  /// Pushing with a stroke given: the force at which the rod buckles, kN, and
  /// the force the relief setting pushes it with, kN.
  std::optional<float> buckling;
  float pushForce = 0;
  bool bucklingHolds = true;  ///< buckling over its safety factor at least the push
  bool holds() const { return rodHolds && bucklingHolds; }
};

/// The loads and pressures a cylinder pair is judged by.
struct CylinderLoad {
  float f = 0, v = 0;      ///< force asked, kN; rod speed asked, m/s
  float p = 0;             ///< nominal pressure, MPa
  float php = 0, pcl = 0;  ///< losses of the pressure and drain lines, Pa
  float qhd = 0;           ///< pump delivery, dm³/s
  bool pushing = false;
  float kzu = 1, kzc = 1;         ///< the safety factors on the force and on the speed
  std::optional<double> stroke;   ///< the rod's stroke, m, when given
  Mounting mounting = Mounting::Pinned;
};

/// The bore of GOST 6540-68 at or above the row's mean diameter DПCP, the rod
/// at or above that bore times FI, and what they give; when that pair falls
/// short of the load, the largest standard bore between DП1 and DП2 whose pair
/// meets it, if there is one. None when DПCP lies beyond the standard's last
/// bore.
std::optional<CylinderPair> cylinderPair(const CylinderLoad& load, float fi, float dp1, float dp2, float dpcp);

/// The pair of one standard bore: the rod at or above the bore times FI, and
/// what they give. None when no standard rod of that size is thinner than the
/// bore.
std::optional<CylinderPair> pairAt(const CylinderLoad& load, float fi, double bore);

/// The rod's stress, MPa, at a pressure in MPa: pulling, the pressure on the
/// annulus p·(D² − d²)/d² in tension; pushing, on the piston p·D²/d² in
/// compression.
double rodStressMPa(double pMPa, double pistonMm, double rodMm, bool pushing);

/// The force at which a solid steel rod of `rodMm` buckles over a buckling
/// length of `lengthMm`, kN: Euler's load where the rod is slender, Johnson's
/// parabola where it is short.
double bucklingLoadKN(double rodMm, double lengthMm);
/// A rod's buckling load over its safety factor holds the push, both kN.
bool bucklingHolds(double criticalKN, double pushKN);
/// A rod's stress within the rod steel's allowable stress, MPa.
bool rodHolds(double stressMPa);

/// The slenderness at which Euler's load gives way to Johnson's parabola.
double bucklingSlendernessLimit();

/// The buckling length of a stroke by the mounting, mm.
double bucklingLengthMm(double strokeM, Mounting mounting);

/// The wall a barrel of `boreMm` needs at `pMPa`, mm: thin-wall p·D/(2σ) while
/// D/s stays at least 16, else Lamé's (D/2)·(√((σ+p)/(σ−p)) − 1); none when
/// the pressure reaches the allowable stress (no wall of that steel holds).
std::optional<double> barrelWallMm(double pMPa, double boreMm);

/// The usual share d/D of the rod at a nominal pressure.
double rodShare(double pMPa);

/// A standard motor and what it gives.
struct MotorChoice {
  float gm;        ///< displacement, dm³
  float torque;    ///< kN·m at the nominal pressure less the losses, with the mechanical efficiency
  float speed;     ///< shaft speed with the chosen pump and the volumetric efficiency, rev/s
  bool meets = false;  ///< at least the torque and the speed asked, each times its safety factor
};

/// The next displacement of GOST 13824-80 at or above GГMCP; when that one
/// falls short of the load (the torque times `kzu`, the speed times `kzc`),
/// the largest standard one between GГM1 and GГM2 that meets it, if there is
/// one. None when GГMCP lies beyond the standard's largest displacement.
std::optional<MotorChoice> chooseMotor(float ggm1, float ggm2, float ggmcp, float p, float losses, float qhd,
                                       float nm, float m = 0, float kzu = 1, float kzc = 1);

/// The torque and speed of a motor of `gm` dm³.
MotorChoice motorOf(float gm, float p, float losses, float qhd);

}  // namespace hd::design
