// The requirements object of the page, member by member, handed to the same
// members' rules as --design's JSON reader, without its JSON library in the
// module (the library and the C library's strtod and snprintf it brings were
// 24 KB of the module script). Web.requirements_values and Web.propose hold
// both to the same designs and the same words.
#include "requirements_values.h"

#include <string>
#include <vector>

#include "design/requirements_members.h"

namespace hd::web {

namespace {

using design::GivenMember;
using emscripten::val;

GivenMember givenOf(std::string name, const val& v) {
  const std::string type = v.typeOf().as<std::string>();
  if (type == "number" && val::global("Number").call<bool>("isFinite", v))
    return {std::move(name), GivenMember::Type::Number, val::global("String")(v).as<std::string>()};
  if (type == "string") return {std::move(name), GivenMember::Type::String, v.as<std::string>()};
  if (type == "object" && !v.isNull()) return {std::move(name), GivenMember::Type::Nested, ""};
  return {std::move(name), GivenMember::Type::Other, ""};
}

}  // namespace

design::RequirementsRead requirementsOf(val object) {
  if (object.typeOf().as<std::string>() != "object" || object.isNull() ||
      val::global("Array").call<bool>("isArray", object)) {
    design::RequirementsRead out;
    out.error = "the requirements are an object of members";
    return out;
  }
  std::vector<GivenMember> members;
  const val names = val::global("Object").call<val>("keys", object);
  const unsigned count = names["length"].as<unsigned>();
  for (unsigned i = 0; i < count; ++i) {
    std::string name = names[i].as<std::string>();
    members.push_back(givenOf(name, object[name]));
  }
  return design::requirementsOfMembers(members);
}

}  // namespace hd::web
