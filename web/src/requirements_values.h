#pragma once
// The page's requirements for a design from the load, handed over as plain
// values (a member's name to a number or a name), read into the engine's
// Requirements without a JSON text between.
#include <emscripten/val.h>

#include "design/requirements_members.h"

namespace hd::web {

/// Reads one object of requirements: the members, defaults, bands and
/// refusals of the --design reader (doc/requirements.schema.json), each number
/// read from its shortest decimal by the dialogue's own reader, so that the
/// page is told what --design would tell of the same requirements.
design::RequirementsRead requirementsOf(emscripten::val object);

}  // namespace hd::web
