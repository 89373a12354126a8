#include "design/check_kit.h"

#include <cmath>


namespace hd::design {

std::optional<float> Figures::get(std::string_view name) const {
  for (const Figure& f : run_.values())
    if (f.name == name) return static_cast<float>(f.value);
  return std::nullopt;
}

std::optional<float> inRow(const FigureRow& row, std::string_view name) {
  for (const Figure& f : row)
    if (f.name == name) return static_cast<float>(f.value);
  return std::nullopt;
}

double b32(double x) { return static_cast<double>(static_cast<float>(x)); }

Check notReached(const Rule& rule) {
  Check c;
  c.id = rule.id;
  c.figure = rule.figure;
  c.unit = rule.unit;
  c.source = rule.source;
  c.verdict = Verdict::NotReached;
  tell(c, "not-reached");
  return c;
}

Check made(const Rule& rule, double value, bool ok) {
  Check c;
  c.id = rule.id;
  c.figure = rule.figure;
  c.unit = rule.unit;
  c.source = rule.source;
  const double v = b32(value);
  if (!std::isfinite(v)) {
    c.verdict = Verdict::Warn;
    tell(c, "overflow", {{"figure", Literal{rule.figure}}});
    c.overflow = true;  // after its sentence: tell() keeps it from then on
    return c;
  }
  c.value = v;
  c.verdict = ok ? Verdict::Ok : Verdict::Warn;
  return c;
}

namespace {
thread_local bool verdictsOnly = false;
}  // namespace

VerdictsOnly::VerdictsOnly() : was_(verdictsOnly) { verdictsOnly = true; }
VerdictsOnly::~VerdictsOnly() { verdictsOnly = was_; }

void tell(Check& check, std::string_view key, std::initializer_list<Arg> args) {
  if (check.overflow) return;  // the overflow's own sentence stays
  if (verdictsOnly) {
    check.sentence = key;
    return;
  }
  Said said = say(key, args);
  check.sentence = key;
  check.ru = std::move(said.ru);
  check.en = std::move(said.en);
}

void tellMore(Check& check, std::string_view key, std::initializer_list<Arg> args) {
  if (check.overflow || verdictsOnly) return;
  const Said said = say(key, args);
  check.ru.append(1, ' ').append(said.ru);
  check.en.append(1, ' ').append(said.en);
}

const Rule& ruleOf(std::span<const Rule> rules, std::string_view id) {
  for (const Rule& r : rules)
    if (r.id == id) return r;
  return rules.front();  // a module's tests see every id of its table in use
}

Check plausible(const Figures& f, const Rule& rule, Band band, std::string_view what, std::string_view unit,
                std::string_view slip) {
  const auto x = f.get(rule.figure);
  if (!x) return notReached(rule);
  const bool ok = *x >= band.low && *x <= band.high;
  Check c = made(rule, *x, ok);
  c.low = b32(band.low);
  c.high = b32(band.high);
  tell(c, ok ? "plausible.ok" : "plausible.slip",
       {{"what", what}, {"x", *x}, {"unit", unit}, {"low", band.low}, {"high", band.high}, {"slip", slip}});
  return c;
}


}  // namespace hd::design
