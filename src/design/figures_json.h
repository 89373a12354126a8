#pragma once
#include <optional>
#include <string>

#include "design/checks.h"
#include "design/figures.h"
#include "io/fault.h"

namespace hd::design {

/// The figures file of a run: a JSON document (UTF-8, lines ended by LF) with
/// the run's exit status and fault, its choices, every figure it reached by
/// name, the rows of its tables, the design checks (each with the source of
/// its limit) and suggestions, the answers file of the suggested design and
/// why no standard design meets the load, when none does. Every
/// real is the shortest decimal that reads back to the program's binary32
/// value. The format is described by doc/figures.schema.json.
std::string figuresJson(int status, std::optional<FaultCode> fault, const RunFigures& figures,
                        const Assessment& assessment);

}  // namespace hd::design
