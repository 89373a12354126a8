#pragma once
#include <cstdint>

#include "calc/real.h"

namespace hd {

/// The two accepted answers to the actuator-type question.
enum class ActuatorType : std::int32_t { Cylinder = 1, Motor = 2 };

/// The two ways a cylinder works; pushing only for the mode answer 4.
enum class CylinderMode { Pulling, Pushing };

/// Every quantity of one run, zero at its start. Names follow the short names
/// the report prints (NГЦ -> ng, QHД -> qhd, DПCP -> dpcp, NЮ -> nyu, ...).
struct CalcState {
  Real p;                   ///< nominal pressure, MPa
  std::int32_t atype = 0;   ///< actuator-type answer: 1 cylinder, 2 motor
  Real f;                   ///< force on the rod, kN
  Real v;                   ///< rod speed, m/s
  Real m;                   ///< torque on the motor shaft, kN·m
  Real nm;                  ///< motor shaft frequency, rev/s
  Real ng;                  ///< useful power of the actuator, kW (NГЦ or NГM)
  Real kzu;                 ///< safety factor on force
  Real kzc;                 ///< safety factor on speed
  Real nh;                  ///< pump power, kW
  std::int32_t nmin = 0;    ///< pump table row: shaft speed, rev/min
  Real n;                   ///< pump table row: shaft speed, rev/s
  Real g;                   ///< pump table row: displacement, dm³
  Real gcm;                 ///< pump table row: displacement, cm³
  Real gh;                  ///< chosen pump displacement, dm³
  Real nhd;                 ///< chosen pump shaft frequency, rev/s
  Real nob;                 ///< chosen pump volumetric efficiency
  Real qhd;                 ///< actual pump delivery, dm³/s
  Real vbc, vhp, vcl;       ///< assigned fluid speeds: suction, pressure, drain, m/s
  Real dbc, dhp, dcl;       ///< needed line diameters, mm
  Real d1, d2, d3;          ///< chosen tube inner diameters, mm
  Real v1, v2, v3;          ///< actual fluid speeds, m/s
  Real rg;                  ///< fluid density, kg/m³
  Real nyu;                 ///< kinematic viscosity, cSt
  Real re1, re2, re3;       ///< Reynolds numbers
  Real l1, l2, l3;          ///< Darcy friction coefficients
  Real lbc, lhp, lcl;       ///< line lengths, m
  Real plbc, plhp, plcl;    ///< losses along the lines, Pa
  Real kmhp, kmcl;          ///< local resistance coefficient sums: pressure, drain
  Real pmhp, pmcl;          ///< local losses: pressure, drain, Pa
  Real php, pcl;            ///< total losses: pressure, drain, Pa
  std::int32_t mode = 0;    ///< working-mode answer of the cylinder
  std::int32_t ifi = 0;     ///< cylinder table row counter, 2..8
  Real fi;                  ///< cylinder table row: rod-to-piston diameter ratio
  Real dp1, dsht1;          ///< piston diameter from the force, and its rod, mm
  Real dp2, dsht2;          ///< piston diameter from the rod speed, and its rod, mm
  Real dpcp;                ///< mean piston diameter, mm
  Real ggm1, ggm2, ggmcp;   ///< motor displacement from torque, from delivery, mean, dm³
};

}  // namespace hd
