#include "field_bands.h"

#include <iterator>
#include <string>

#include "design/choices.h"
#include "design/design_limits.h"
#include "design/pump_limits.h"

namespace hd::web {

using emscripten::val;

namespace {

val bandOf(design::Band band, const char* unit) {
  val out = val::object();
  out.set("low", band.low);
  out.set("high", band.high);
  out.set("unit", std::string(unit));
  return out;
}

}  // namespace

val fieldBands(double p) {
  val out = val::object();
  // The pump's plausible bands, in the units the questions ask (GOST 13824-80
  // displacements; Bashta et al. 1982 speeds and efficiencies).
  const char* units[] = {"dm3", "rev/s", ""};
  for (std::size_t i = 0; i < std::size(design::kPumpUnitSlips); ++i)
    out.set(design::kPumpUnitSlips[i].figure, bandOf(design::kPumpUnitSlips[i].band, units[i]));
  out.set("vbc", bandOf(design::kSuctionSpeed, "m/s"));
  // The pressure line's band at the nominal pressure, as its check takes it from the run's P.
  val pressure = bandOf(design::pressureLineSpeed(p), "m/s");
  pressure.set("at", p);
  out.set("vhp", pressure);
  out.set("vcl", bandOf(design::kDrainSpeed, "m/s"));
  out.set("rg", bandOf(design::kDensity, "kg/m3"));
  out.set("nyu", bandOf(design::kViscosity, "cSt"));
  return out;
}

}  // namespace hd::web
