#pragma once
// The usual bands of the answers the design checks hold a run to, by the
// question's field, for the page to show and warn beside each field as it is
// typed (before any run).

#include <emscripten/val.h>

namespace hd::web {

/// { figure: { low, high, unit, at? } }, by the figure's code name (gh, nhd,
/// nob, vbc, vhp, vcl, rg, nyu), for the fields that have a band: the
/// pump's displacement, shaft speed and volumetric efficiency, the three line
/// speeds (the pressure line's by the nominal pressure p, in MPa, told in
/// `at`), the density and the viscosity. The bands are the checks' own.
emscripten::val fieldBands(double p);

}  // namespace hd::web
