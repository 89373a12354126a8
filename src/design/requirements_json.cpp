#include "design/requirements_json.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "design/requirements_members.h"

namespace hd::design {

namespace {

using Given = GivenMember;

/// Collects the members of one flat object, and where the text went wrong.
class FlatObject final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::vector<Given> members;
  std::string error;
  std::size_t errorByte = 0;
  bool notJson = false;

  bool null() override { return value(Given::Type::Other, "null"); }
  bool boolean(bool) override { return value(Given::Type::Other, "a boolean"); }
  bool number_integer(number_integer_t v) override { return value(Given::Type::Number, std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) override { return value(Given::Type::Number, std::to_string(v)); }
  bool number_float(number_float_t, const string_t& s) override { return value(Given::Type::Number, s); }
  bool string(string_t& s) override { return value(Given::Type::String, s); }
  bool binary(binary_t&) override { return value(Given::Type::Other, "binary"); }
  bool start_object(std::size_t) override {
    if (depth_++ == 0) return true;
    return nested();
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0) {
      error = "the requirements are a JSON object, not an array";
      return false;
    }
    return nested();
  }
  bool end_array() override { return true; }
  bool key(string_t& k) override {
    key_ = k;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    notJson = true;
    errorByte = position;
    error = e.what();
    return false;
  }

 private:
  bool value(Given::Type type, std::string text) {
    if (depth_ == 0) {
      error = "the requirements are a JSON object";
      return false;
    }
    members.push_back({key_, type, std::move(text)});
    return true;
  }
  bool nested() {
    members.push_back({key_, Given::Type::Nested, ""});
    return false;  // the member is refused below
  }
  int depth_ = 0;
  std::string key_;
};

/// Line and column (from 1) of a byte position in a text.
std::string placeOf(std::string_view text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

RequirementsRead readRequirements(std::string_view json) {
  RequirementsRead out;
  FlatObject object;
  const bool parsed = nlohmann::json::sax_parse(json, &object, nlohmann::json::input_format_t::json, true, true);
  if (object.notJson) {
    out.error = placeOf(json, object.errorByte) + ": not JSON";
    return out;
  }
  // A nested object or array stops the parse at the member it is in: that
  // member is told, not the parse.
  const bool nested = !object.members.empty() && object.members.back().type == Given::Type::Nested;
  if (!nested && (!parsed || !object.error.empty())) {
    out.error = object.error.empty() ? "not a JSON object" : object.error;
    return out;
  }
  return requirementsOfMembers(object.members);
}

}  // namespace hd::design
