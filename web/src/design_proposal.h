#pragma once
// The page's call for a whole design from the load: the requirements the form
// holds, as the JSON that --design reads, and the engine's proposal of them.
#include <emscripten/val.h>

#include <string>

namespace hd::web {

/// Proposes the design for a requirements object (doc/requirements.schema.json).
/// Returns { answers, whyNotRu, whyNotEn, p, pressureReplaced, pump, lines,
/// pair, motor } where answers is the design's answers file, or null with the
/// reason in both languages when no design is offered; each choice carries
/// what it was derived from (see design_proposal.cpp).
emscripten::val proposeDesign(std::string requirementsJson);

}  // namespace hd::web
