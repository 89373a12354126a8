#pragma once
// The members of a drive's requirements, whatever text or page gave them:
// which are asked, their defaults, their plausible bands and the sentence
// that refuses a wrong one. The --design reader and the page hand their
// members here, so that both refuse in the same words.
#include <string>
#include <vector>

#include "design/requirements_json.h"

namespace hd::design {

/// One member as it was given: its name, and its value as a number's own
/// digits (read later by the dialogue's reader, so that 0.1 becomes the
/// binary32 number the dialogue would make of it), a name, an object or array
/// nested in it, or anything else.
struct GivenMember {
  std::string name;
  enum class Type { Number, String, Nested, Other } type;
  std::string text;
};

/// The requirements of the members of one object, or the sentence that
/// refuses them (a member unknown, missing, for the other actuator, of the
/// wrong type, not a number the program reads, or outside its band).
RequirementsRead requirementsOfMembers(const std::vector<GivenMember>& members);

}  // namespace hd::design
