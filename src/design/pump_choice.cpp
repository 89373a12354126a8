#include "design/choices.h"

#include "design/displacements.h"

namespace hd::design {

std::optional<PumpChoice> choosePump(float need, float nob, int rpm) {
  if (!(need > 0) || !(nob > 0)) return std::nullopt;
  // The shaft speed and the delivery as the program reads and works them out.
  const float nhd = static_cast<float>(rpm) / 60.0f;
  for (double cm3 : kDisplacementsCm3) {
    const float gh = static_cast<float>(cm3 / 1000);
    const float qhd = (gh * nhd) * nob;
    if (qhd >= need) return PumpChoice{rpm, nhd, gh, qhd};
  }
  return std::nullopt;
}

}  // namespace hd::design
