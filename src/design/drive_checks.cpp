#include "design/check_kit.h"

namespace hd::design {

void driveChecks(const Figures&, std::vector<Check>&) {}

}  // namespace hd::design
