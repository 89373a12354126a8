#pragma once
#include <string>
#include <string_view>

namespace hd::design {

/// Appends a JSON string: the quotes, `\"` and `\\`, every control character
/// as \u00XX, other UTF-8 characters as they are and a malformed UTF-8 byte as
/// \ufffd, so that the file is always valid UTF-8.
void appendJsonString(std::string& out, std::string_view utf8);

/// A binary32 value as a JSON number, the shortest decimal that reads back to
/// it; null when it is not finite, which JSON cannot write.
std::string jsonReal(double value);

/// The same, appended to `out`.
void appendJsonReal(std::string& out, double value);

}  // namespace hd::design
