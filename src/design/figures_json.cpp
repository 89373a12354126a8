#include "design/figures_json.h"

#include <string_view>
#include <vector>

#include "design/json_text.h"

namespace hd::design {

namespace {

/// Writes the document member by member, with the commas between them.
class JsonOut {
 public:
  std::string text;

  void string(std::string_view s) { appendJsonString(text, s); }
  /// A string, or null when it is empty (a choice the run never reached).
  void stringOrNull(std::string_view s) {
    if (s.empty()) text += "null";
    else string(s);
  }
  void key(std::string_view name) {
    string(name);
    text += ": ";
  }
  /// The figures as one object, the members parted by `sep`; a name written
  /// again keeps its last value.
  void figures(const std::vector<Figure>& row, std::string_view open = "{", std::string_view sep = ", ",
               std::string_view close = "}") {
    std::vector<Figure> unique;
    for (const Figure& f : row) {
      bool seen = false;
      for (Figure& u : unique)
        if (u.name == f.name) u.value = f.value, seen = true;
      if (!seen) unique.push_back(f);
    }
    if (unique.empty()) {
      text += "{}";
      return;
    }
    text += open;
    for (std::size_t i = 0; i < unique.size(); ++i) {
      if (i) text += sep;
      key(unique[i].name);
      text += jsonReal(unique[i].value);
    }
    text += close;
  }
  /// One member of an object, after `sep`, its value already in JSON.
  void member(std::string_view name, std::string_view json, std::string_view sep = ", ") {
    text += sep;
    key(name);
    text += json;
  }
};

/// A string as JSON writes it.
std::string quoted(std::string_view s) {
  std::string text;
  appendJsonString(text, s);
  return text;
}

/// A list of items, one a line, each written by `item`.
template <typename T, typename F>
void list(JsonOut& out, const std::vector<T>& items, F item) {
  if (items.empty()) {
    out.text += "[]";
    return;
  }
  out.text += "[\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    out.text += "    ";
    item(items[i]);
    out.text += i + 1 < items.size() ? ",\n" : "\n";
  }
  out.text += "  ]";
}

}  // namespace

std::string figuresJson(int status, std::optional<FaultCode> fault, const RunFigures& figures,
                        const Assessment& assessment) {
  JsonOut out;
  out.text += "{\n  ";
  out.key("status");
  out.text += std::to_string(status);
  out.text += ",\n  ";
  out.key("fault");
  if (fault) out.string(faultName(*fault));
  else out.text += "null";
  out.text += ",\n  ";
  out.key("actuator");
  out.stringOrNull(figures.actuator());
  out.text += ",\n  ";
  out.key("mode");
  out.stringOrNull(figures.mode());
  out.text += ",\n  ";
  out.key("lastQuestion");
  out.stringOrNull(figures.lastQuestion());
  out.text += ",\n  ";

  // Every figure on a line of its own, for a reader of the file.
  out.key("values");
  out.figures(figures.values(), "{\n    ", ",\n    ", "\n  }");
  out.text += ",\n  ";
  out.key("pumpTable");
  list(out, figures.pumpTable(), [&](const FigureRow& row) { out.figures(row); });
  out.text += ",\n  ";
  out.key("cylinderTable");
  list(out, figures.cylinderTable(), [&](const FigureRow& row) { out.figures(row); });
  out.text += ",\n  ";
  out.key("checks");
  list(out, assessment.checks, [&](const Check& c) {
    const bool reached = c.verdict != Verdict::NotReached && c.verdict != Verdict::NeedsInput;
    out.text += '{';
    out.member("id", quoted(c.id), "");
    out.member("verdict", quoted(verdictName(c.verdict)));
    out.member("figure", quoted(c.figure));
    out.member("value", reached ? jsonReal(c.value) : "null");
    out.member("low", c.low ? jsonReal(*c.low) : "null");
    out.member("high", c.high ? jsonReal(*c.high) : "null");
    out.member("unit", quoted(c.unit));
    out.member("ru", quoted(c.ru));
    out.member("en", quoted(c.en));
    out.text += '}';
  });
  out.text += ",\n  ";
  out.key("suggestions");
  list(out, assessment.suggestions, [&](const Suggestion& s) {
    out.text += '{';
    out.member("id", quoted(s.id), "");
    out.text += ", ";
    out.key("values");
    out.figures(s.values);
    out.member("ru", quoted(s.ru));
    out.member("en", quoted(s.en));
    out.text += '}';
  });
  out.text += "\n}\n";
  return out.text;
}

}  // namespace hd::design
