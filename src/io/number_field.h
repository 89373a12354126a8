#pragma once
#include <cstdint>
#include <string>

namespace hd {

/// The w characters of a fixed-point field with d decimals for the real x.
std::string formatFixed(float x, int w, int d);

/// The w characters of an integer field for v.
std::string formatInteger(std::int32_t v, int w);

}  // namespace hd
