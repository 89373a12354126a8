#include "design/figures_json.h"

#include <string_view>
#include <vector>

#include "design/json_text.h"

namespace hd::design {

namespace {

/// Writes the document member by member into one string, with the commas
/// between them; numbers and strings go straight into it.
class JsonOut {
 public:
  std::string text;

  void string(std::string_view s) { appendJsonString(text, s); }
  /// A string, or null when it is empty (a choice the run never reached).
  void stringOrNull(std::string_view s) {
    if (s.empty()) text += "null";
    else string(s);
  }
  void real(double value) { appendJsonReal(text, value); }
  void key(std::string_view name) {
    string(name);
    text += ": ";
  }
  /// The key of one member of an object, after `sep`.
  void member(std::string_view name, std::string_view sep = ", ") {
    text += sep;
    key(name);
  }
  /// The figures as one object, the members parted by `sep`; a name written
  /// again keeps its place and takes its last value.
  void figures(const std::vector<Figure>& row, std::string_view open = "{", std::string_view sep = ", ",
               std::string_view close = "}") {
    bool first = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
      bool earlier = false;
      for (std::size_t j = 0; j < i && !earlier; ++j) earlier = row[j].name == row[i].name;
      if (earlier) continue;
      double value = row[i].value;
      for (std::size_t j = i + 1; j < row.size(); ++j)
        if (row[j].name == row[i].name) value = row[j].value;
      text += first ? open : sep;
      first = false;
      key(row[i].name);
      real(value);
    }
    text += first ? "{}" : close;
  }
};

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
  out.text.reserve(24 * 1024);  // a whole run's file, at one allocation
  out.text += "{\n  ";
  out.key("status");
  out.text += std::to_string(status);
  out.member("fault", ",\n  ");
  if (fault) out.string(faultName(*fault));
  else out.text += "null";
  out.member("actuator", ",\n  ");
  out.stringOrNull(figures.actuator());
  out.member("mode", ",\n  ");
  out.stringOrNull(figures.mode());
  out.member("lastQuestion", ",\n  ");
  out.stringOrNull(figures.lastQuestion());

  // Every figure on a line of its own, for a reader of the file.
  out.member("values", ",\n  ");
  out.figures(figures.values(), "{\n    ", ",\n    ", "\n  }");
  out.member("pumpTable", ",\n  ");
  list(out, figures.pumpTable(), [&](const FigureRow& row) { out.figures(row); });
  out.member("cylinderTable", ",\n  ");
  list(out, figures.cylinderTable(), [&](const FigureRow& row) { out.figures(row); });
  out.member("checks", ",\n  ");
  list(out, assessment.checks, [&](const Check& c) {
    const bool made = c.verdict != Verdict::NotReached && c.verdict != Verdict::NeedsInput;
    out.member("id", "{");
    out.string(c.id);
    out.member("verdict");
    out.string(verdictName(c.verdict));
    out.member("figure");
    out.string(c.figure);
    out.member("value");
    if (made) out.real(c.value);
    else out.text += "null";
    out.member("low");
    if (c.low) out.real(*c.low);
    else out.text += "null";
    out.member("high");
    if (c.high) out.real(*c.high);
    else out.text += "null";
    out.member("unit");
    out.string(c.unit);
    out.member("source");
    out.string(c.source);
    out.member("ru");
    out.string(c.ru);
    out.member("en");
    out.string(c.en);
    out.text += '}';
  });
  out.member("suggestions", ",\n  ");
  list(out, assessment.suggestions, [&](const Suggestion& s) {
    out.member("id", "{");
    out.string(s.id);
    out.member("values");
    out.figures(s.values);
    out.member("ru");
    out.string(s.ru);
    out.member("en");
    out.string(s.en);
    out.text += '}';
  });
  // The answers file of the suggested design, one question a line; or why
  // no standard design meets the load.
  out.member("suggestedAnswers", ",\n  ");
  out.stringOrNull(assessment.suggestedAnswers);
  out.member("noDesign", ",\n  ");
  if (assessment.noDesignRu.empty() && assessment.noDesignEn.empty()) {
    out.text += "null";
  } else {
    out.member("ru", "{");
    out.string(assessment.noDesignRu);
    out.member("en");
    out.string(assessment.noDesignEn);
    out.text += '}';
  }
  out.text += "\n}\n";
  return out.text;
}

}  // namespace hd::design
