#pragma once
// The proposal engine: one design for a drive's requirements. The pump, the
// three lines' speeds and tubes and the cylinder pair or motor are derived
// together from the program's own formulas, then judged by running the
// dialogue on the design's answers file and checking what it reached. Each
// choice is derived from the figures the checks hold (the pump from the
// cylinder or motor its run will be judged by, each tube from its line's
// band, regime, wall and inlet), so that the usual design passes at its first
// judging run; where a check fails, the choice it names is repaired and the
// design judged again, a few times at most.
#include <compare>
#include <memory>
#include <optional>
#include <string>

#include "design/choices.h"
#include "design/design_run.h"
#include "design/requirements.h"

namespace hd::design {

/// The most judging runs one proposal makes: the first, and the repairs.
inline constexpr int kMostJudgingRuns = 4;

/// One line of a design.
struct LineDesign {
  float speed = 0;                ///< the speed its answer gives, m/s
  float needed = 0;               ///< the inner diameter the program works out for that speed, mm
  Tube tube{};                    ///< the tube of GOST 8734-75
  Band band{};                    ///< the recommended band of the speed
  std::optional<float> replaced;  ///< the engineer's speed, when it lay outside the band
  std::optional<float> narrowest; ///< when a wider tube was taken: the inner diameter the speed alone asks, mm
  bool widenedForLosses = false;  ///< widened to keep the losses within their share (else for a check)
  double pressure = 0;            ///< the pressure its wall holds, MPa
  double wallNeeded = 0;          ///< the thinnest wall that holds that pressure, mm
};

/// A design and what it gives.
struct Design {
  float p = 0;                    ///< its nominal pressure, MPa
  std::optional<float> pressureReplaced;  ///< the pressure required, when it is not a standard one
  float need = 0;                 ///< what the pump must deliver at that pressure, NH / P over the actuator's efficiency, dm³/s
  PumpChoice pump{};
  LineDesign lines[3];            ///< suction, pressure, drain
  std::optional<CylinderPair> pair;   ///< the cylinder the checks judge on the design's run
  std::optional<MotorChoice> motor;   ///< the motor the checks judge on the design's run
  float ggmcp = 0;                ///< the motor's mean displacement of the design's run, dm³
  std::string answers;            ///< its answers file; empty unless the requirements are complete
};

/// What the engine proposes.
struct Proposal {
  std::optional<Design> design;   ///< the design derived, whether or not it passed
  bool derived = false;           ///< the pump and every line were derived
  bool passes = false;            ///< its answers file was run and passed every check
  int runs = 0;                   ///< the judging runs made (0 when the given run was the design's)
  int pressuresDerived = 0;       ///< by proposeByLoad: the pressures whose design was derived and costed
  std::shared_ptr<const JudgedRun> run;  ///< the last of them
  /// Why no design is offered to take as it is (empty when one passes): no
  /// standard design meets the requirements, or they are not all known.
  std::string whyNotRu, whyNotEn;
};

/// Proposes the design for `r`. With incomplete requirements the design is
/// derived as far as they go and not judged. `given`, when there is one, is a
/// run already judged that passed: when the design's answers are that run's
/// own, it is the design's judgement, with no run of its own (so the run of a
/// design's own answers costs no second run). Never throws.
Proposal propose(const Requirements& r, const JudgedRun* given = nullptr);

/// The nominal pressures a design is sought at when none is required, MPa:
/// GOST 12445-80 from 2.5 to 32 (kNominalPressuresMPa).
inline constexpr double kLowestSoughtMPa = 2.5, kHighestSoughtMPa = 32;

/// What designs are compared by, least first: the installed power (kW), then
/// the tubes (the sum of the three inner diameters, then the pressure
/// line's, mm), then the nominal pressure (MPa).
struct DesignCost {
  double power = 0;
  double tubes = 0;
  double pressureTube = 0;
  double p = 0;
  auto operator<=>(const DesignCost&) const = default;
};

/// The installed power of a judged design, kW: the IEC 60072-1 motor at or
/// above the pump's shaft power, as its run's check drive.motor.power works
/// it out; none when the run did not reach it or no motor of the row is
/// large enough.
std::optional<double> installedPower(const Proposal& p);

/// The design at the nominal pressure that the load asks: the one of
/// GOST 12445-80 from 2.5 to 32 MPa whose design passes every check at the
/// least DesignCost (`r.p` is not read). Each pressure's design is derived
/// first and costed by forecast (the power its pump asks, its tubes); they
/// are judged in the order of that forecast, and the search stops at the
/// first one whose forecast cannot beat the best judged (a judging run's
/// repairs only enlarge the pump or widen a tube, so the forecast is never
/// above what its run gives). `runs` holds the judging runs of all the
/// pressures tried. Never throws.
Proposal proposeByLoad(const Requirements& r);

/// The best design for `r`: at its pressure when one was required
/// (`pressureGiven`), else at the one the load asks.
Proposal proposeFor(const Requirements& r, bool pressureGiven);

}  // namespace hd::design
