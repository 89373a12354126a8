// What the proposal engine chose for the page, and why: the pressure, the pump
// at its driving speed, each line's speed against its recommended band and its
// tube of GOST 8734-75 with the wall it must hold, and the cylinder pair's row
// or the motor's displacement.
#include "design_proposal.h"

#include <optional>
#include <utility>

#include "design/proposal.h"
#include "requirements_values.h"

namespace hd::web {

namespace {

using emscripten::val;

template <class T>
val orNull(const std::optional<T>& x) {
  return x ? val(*x) : val::null();
}

/// One line: { speed, replaced, low, high, needed, narrowest, widenedForLosses,
/// outer, wall, inner, pressure, wallNeeded }.
val lineOf(const design::LineDesign& l) {
  val out = val::object();
  out.set("speed", l.speed);
  out.set("replaced", orNull(l.replaced));
  out.set("low", l.band.low);
  out.set("high", l.band.high);
  out.set("needed", l.needed);
  out.set("narrowest", orNull(l.narrowest));
  out.set("widenedForLosses", l.widenedForLosses);
  out.set("outer", l.tube.outer);
  out.set("wall", l.tube.wall);
  out.set("inner", l.tube.inner());
  out.set("pressure", l.pressure);
  out.set("wallNeeded", l.wallNeeded);
  return out;
}

val designOf(const design::Design& d) {
  val out = val::object();
  out.set("p", d.p);
  out.set("pressureReplaced", orNull(d.pressureReplaced));
  out.set("need", d.need);
  val pump = val::object();
  pump.set("rpm", d.pump.rpm);
  pump.set("nhd", d.pump.nhd);
  pump.set("gh", d.pump.gh);
  pump.set("qhd", d.pump.qhd);
  out.set("pump", pump);
  val lines = val::array();
  for (const design::LineDesign& l : d.lines) lines.call<void>("push", lineOf(l));
  out.set("lines", lines);
  val pair = val::null();
  if (d.pair) {
    pair = val::object();
    pair.set("fi", d.pair->fi);
    pair.set("piston", d.pair->piston);
    pair.set("rod", d.pair->rod);
    pair.set("force", d.pair->force);
    pair.set("speed", d.pair->speed);
  }
  out.set("pair", pair);
  val motor = val::null();
  if (d.motor) {
    motor = val::object();
    motor.set("gm", d.motor->gm);
    motor.set("torque", d.motor->torque);
    motor.set("speed", d.motor->speed);
  }
  out.set("motor", motor);
  return out;
}

val refused(std::string ru, std::string en) {
  val out = val::object();
  out.set("answers", val::null());
  out.set("whyNotRu", std::move(ru));
  out.set("whyNotEn", std::move(en));
  out.set("design", val::null());
  return out;
}

}  // namespace

val proposeDesign(val requirements) {
  design::RequirementsRead read = requirementsOf(std::move(requirements));
  if (!read.requirements) return refused("Требования не прочитаны: " + read.error, read.error);
  // Without a pressure the design is sought over the standard ones, as --design does.
  const design::Proposal proposal = design::proposeFor(*read.requirements, read.pressureGiven);
  val out = val::object();
  const bool offered = proposal.passes && proposal.design && !proposal.design->answers.empty();
  out.set("answers", offered ? val(proposal.design->answers) : val::null());
  out.set("whyNotRu", proposal.whyNotRu);
  out.set("whyNotEn", proposal.whyNotEn);
  out.set("design", proposal.design ? designOf(*proposal.design) : val::null());
  return out;
}

}  // namespace hd::web
