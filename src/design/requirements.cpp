#include "design/requirements.h"

#include "design/check_kit.h"

namespace hd::design {

bool Requirements::complete() const {
  return fluid && lines && (actuator == ActuatorKind::Motor || pushing.has_value());
}

std::optional<Requirements> requirementsOf(const Figures& f) {
  const RunFigures& run = f.run();
  const bool motor = run.actuator() == "motor";
  if (!motor && run.actuator() != "cylinder") return std::nullopt;
  const auto p = f.get("p"), load = f.get(motor ? "m" : "f"), speed = f.get(motor ? "nm" : "v"),
             kzu = f.get("kzu"), kzc = f.get("kzc"), nob = f.get("nob");
  if (!p || !load || !speed || !kzu || !kzc || !nob) return std::nullopt;
  Requirements r;
  r.p = *p;
  r.actuator = motor ? ActuatorKind::Motor : ActuatorKind::Cylinder;
  if (!run.mode().empty()) r.pushing = run.mode() == "pushing";
  r.load = *load;
  r.speed = *speed;
  r.kzu = *kzu;
  r.kzc = *kzc;
  if (*nob >= kVolumetricEfficiency.low && *nob <= kVolumetricEfficiency.high)
    r.nob = *nob;
  else
    r.nobGiven = *nob;
  const auto rg = f.get("rg"), nyu = f.get("nyu");
  if (rg && nyu) r.fluid = Fluid{*rg, *nyu};
  const auto lbc = f.get("lbc"), lhp = f.get("lhp"), lcl = f.get("lcl"), kmhp = f.get("kmhp"), kmcl = f.get("kmcl");
  if (lbc && lhp && lcl && kmhp && kmcl) r.lines = LineRuns{*lbc, *lhp, *lcl, *kmhp, *kmcl};
  for (std::size_t i = 0; i < std::size(kLines); ++i) r.speeds[i] = f.get(kLines[i].chosen);
  r.options = f.options();
  return r;
}

float pumpPower(const Requirements& r) {
  // The useful power and the pump power in the program's order: F x V, or
  // (M x NM) x 6.2832; then (N x KЗУ) x KЗC.
  const float useful = r.actuator == ActuatorKind::Motor ? (r.load * r.speed) * 6.2832f : r.load * r.speed;
  return (useful * r.kzu) * r.kzc;
}

}  // namespace hd::design
