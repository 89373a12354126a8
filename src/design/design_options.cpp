#include "design/design_options.h"

namespace hd::design {

namespace {

struct MountingName {
  Mounting mounting;
  std::string_view name;
};

constexpr MountingName kMountingNames[] = {
    {Mounting::FixedFree, "fixed-free"},
    {Mounting::Pinned, "pinned"},
    {Mounting::FixedPinned, "fixed-pinned"},
    {Mounting::FixedFixed, "fixed-fixed"},
};

}  // namespace

std::string_view mountingName(Mounting mounting) {
  for (const MountingName& m : kMountingNames)
    if (m.mounting == mounting) return m.name;
  return "pinned";
}

std::optional<Mounting> mountingNamed(std::string_view name) {
  for (const MountingName& m : kMountingNames)
    if (m.name == name) return m.mounting;
  return std::nullopt;
}

}  // namespace hd::design
