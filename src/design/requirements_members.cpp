#include "design/requirements_members.h"

#include <cmath>
#include <string_view>

#include "design/sentence_number.h"
#include "io/number_text.h"

namespace hd::design {

namespace {

/// What a member of the requirements may be.
enum class Kind { Number, Integer, Actuator, Mode, Mounting };

/// Who asks for a member: every design, a cylinder's, a motor's.
enum class For { All, Cylinder, Motor };

/// One member of the requirements: its name, what it is, whether it must be
/// given, its default otherwise, and the band outside which a value is not a
/// drive's (a slip of units or a typo), both ends included. The bands are wide
/// on purpose: they refuse what no drive has, not what no standard part meets.
struct Member {
  std::string_view name;
  Kind kind;
  For who;
  bool required;
  double fallback;  ///< the default when not required and absent (NaN: none)
  double low, high;
  bool lowOpen;     ///< the low end itself is refused (a zero load)
  float Requirements::*field = nullptr;  ///< where a number goes, when it is a plain figure of the drive
};

constexpr double kNone = NAN;

constexpr Member kMembers[] = {
    {"actuator", Kind::Actuator, For::All, true, kNone, 0, 0, false},
    {"mode", Kind::Mode, For::Cylinder, false, kNone, 0, 0, false},
    {"f", Kind::Number, For::Cylinder, true, kNone, 0, 100000, true, &Requirements::load},
    {"v", Kind::Number, For::Cylinder, true, kNone, 0, 10, true, &Requirements::speed},
    {"m", Kind::Number, For::Motor, true, kNone, 0, 1000, true, &Requirements::load},
    {"nm", Kind::Number, For::Motor, true, kNone, 0, 1000, true, &Requirements::speed},
    // The usual margins of the drive textbooks: 1.1 to 1.3 on force, 1.1 to
    // 1.2 on speed; a gear or vane pump's volumetric efficiency about 0.92.
    {"kzu", Kind::Number, For::All, false, 1.2, 1, 5, false, &Requirements::kzu},
    {"kzc", Kind::Number, For::All, false, 1.1, 1, 5, false, &Requirements::kzc},
    {"nob", Kind::Number, For::All, false, 0.92, 0.5, 1, false, &Requirements::nob},
    {"rg", Kind::Number, For::All, true, kNone, 500, 2000, false, nullptr},
    {"nyu", Kind::Number, For::All, true, kNone, 0.5, 5000, false, nullptr},
    {"lbc", Kind::Number, For::All, true, kNone, 0, 1000, true, nullptr},
    {"lhp", Kind::Number, For::All, true, kNone, 0, 1000, true, nullptr},
    {"lcl", Kind::Number, For::All, true, kNone, 0, 1000, true, nullptr},
    {"kmhp", Kind::Number, For::All, true, kNone, 0, 1000, false, nullptr},
    {"kmcl", Kind::Number, For::All, true, kNone, 0, 1000, false, nullptr},
    {"p", Kind::Number, For::All, false, kNone, 0.1, 250, false},
    {"rpm", Kind::Integer, For::All, false, 1500, 100, 10000, false},
    {"stroke", Kind::Number, For::Cylinder, false, kNone, 0, 100, true},
    {"mounting", Kind::Mounting, For::Cylinder, false, kNone, 0, 0, false},
    {"suctionHeight", Kind::Number, For::All, false, 0, -10, 10, false},
    {"tank", Kind::Number, For::All, false, kNone, 0, 1000000, true},
};

const Member* memberNamed(std::string_view name) {
  for (const Member& m : kMembers)
    if (m.name == name) return &m;
  return nullptr;
}

using Given = GivenMember;

std::string bandText(const Member& m) {
  const auto number = [](double x) { return numberEn(x); };
  return (m.lowOpen ? "above " + number(m.low) + " and up to " : "from " + number(m.low) + " to ") + number(m.high);
}

}  // namespace

RequirementsRead requirementsOfMembers(const std::vector<GivenMember>& members) {
  RequirementsRead out;
  for (const Given& g : members)
    if (g.type == Given::Type::Nested) {
      out.error = "member '" + g.name + "': a number or a name is asked, not an object or an array";
      return out;
    }

  // Which actuator first: it decides which members are asked.
  Requirements r;
  Fluid fluid;
  LineRuns lines;
  r.pushing = false;
  const Given* actuator = nullptr;
  for (const Given& g : members) {
    const Member* m = memberNamed(g.name);
    if (!m) {
      out.error = "member '" + g.name + "' is not a requirement";
      return out;
    }
    if (m->kind == Kind::Actuator) actuator = &g;
  }
  if (!actuator) {
    out.error = "member 'actuator' is missing (\"cylinder\" or \"motor\")";
    return out;
  }
  if (actuator->type != Given::Type::String || (actuator->text != "cylinder" && actuator->text != "motor")) {
    out.error = "member 'actuator': \"cylinder\" or \"motor\" is asked";
    return out;
  }
  const bool motor = actuator->text == "motor";
  r.actuator = motor ? ActuatorKind::Motor : ActuatorKind::Cylinder;
  for (const Member& m : kMembers)  // the defaults, for the members not given
    if (m.field && !std::isnan(m.fallback)) r.*m.field = static_cast<float>(m.fallback);
  const For who = motor ? For::Motor : For::Cylinder;

  for (const Member& m : kMembers) {
    const Given* given = nullptr;
    for (const Given& g : members)
      if (g.name == m.name) given = &g;
    const bool asked = m.who == For::All || m.who == who;
    if (given && !asked) {
      out.error = "member '" + std::string(m.name) + "' is for a " + (motor ? "cylinder" : "motor") + ", not a " +
                  (motor ? "motor" : "cylinder");
      return out;
    }
    if (!asked || m.kind == Kind::Actuator) continue;
    if (!given) {
      if (m.required) {
        out.error = "member '" + std::string(m.name) + "' is missing";
        return out;
      }
      continue;
    }
    const std::string name(m.name);
    if (m.kind == Kind::Mode || m.kind == Kind::Mounting) {
      if (given->type != Given::Type::String) {
        out.error = "member '" + name + "': a name is asked";
        return out;
      }
      if (m.kind == Kind::Mode) {
        if (given->text != "pulling" && given->text != "pushing") {
          out.error = "member 'mode': \"pulling\" or \"pushing\" is asked";
          return out;
        }
        r.pushing = given->text == "pushing";
      } else {
        const auto mounting = mountingNamed(given->text);
        if (!mounting) {
          out.error = "member 'mounting': \"fixed-free\", \"pinned\", \"fixed-pinned\" or \"fixed-fixed\" is asked";
          return out;
        }
        r.options.mounting = *mounting;
      }
      continue;
    }
    if (given->type != Given::Type::Number) {
      out.error = "member '" + name + "': a number is asked";
      return out;
    }
    double value = 0;
    if (m.kind == Kind::Integer) {
      const Parsed<std::int32_t> n = parseInteger(given->text);
      if (n.fault) {
        out.error = "member '" + name + "': a whole number is asked";
        return out;
      }
      value = n.value;
    } else {
      const Parsed<float> x = parseReal(given->text);
      if (x.fault || !std::isfinite(x.value)) {
        out.error = "member '" + name + "': " + given->text + " is not a number the program reads";
        return out;
      }
      value = x.value;
    }
    if (value < m.low || value > m.high || (m.lowOpen && value == m.low)) {
      out.error = "member '" + name + "': " + given->text + " is outside the plausible " + bandText(m);
      return out;
    }
    const float x = static_cast<float>(value);
    if (m.field) r.*m.field = x;
    else if (name == "p") r.p = x, out.pressureGiven = true;
    else if (name == "rg") fluid.rg = x;
    else if (name == "nyu") fluid.nyu = x;
    else if (name == "lbc") lines.lbc = x;
    else if (name == "lhp") lines.lhp = x;
    else if (name == "lcl") lines.lcl = x;
    else if (name == "kmhp") lines.kmhp = x;
    else if (name == "kmcl") lines.kmcl = x;
    else if (name == "rpm") r.rpm = static_cast<int>(value);
    else if (name == "stroke") r.options.stroke = value;
    else if (name == "suctionHeight") r.options.suctionHeight = value;
    else if (name == "tank") r.options.tankLitres = value;
  }
  r.fluid = fluid;
  r.lines = lines;
  out.requirements = r;
  return out;
}

}  // namespace hd::design
