#pragma once
// The page's call for a whole design from the load: the requirements the form
// holds, as the members that --design reads, and the engine's proposal of them.
#include <emscripten/val.h>

namespace hd::web {

/// Proposes the design for a requirements object (doc/requirements.schema.json,
/// its members as plain values: see requirements_values.h).
/// Returns { answers, whyNotRu, whyNotEn, design } where answers is the
/// design's answers file, or null with the reason in both languages when no
/// design is offered; design is the engine's design, null when it made none, as
/// { p, pressureReplaced, need, pump, lines, pair, motor }, each choice with
/// what it was derived from (see design_proposal.cpp).
emscripten::val proposeDesign(emscripten::val requirements);

}  // namespace hd::web
