#pragma once
// The members of a drive's requirements, whatever text or page gave them:
// which are asked, their defaults, their plausible bands and the sentence
// that refuses a wrong one. The --design reader and the page hand their
// members here, so that both refuse in the same words.
#include <optional>
#include <string>
#include <vector>

#include "design/requirements.h"

namespace hd::design {

/// The outcome of reading one requirements object: the requirements, or one
/// plain sentence on what is wrong (naming the member, or the line and column
/// of a text that is not JSON).
struct RequirementsRead {
  std::optional<Requirements> requirements;
  bool pressureGiven = false;  ///< "p" was given; else the pressure is to be chosen by the load
  std::string error;
};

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
