#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace hd::design {

/// One sentence (or phrase) of the checks and suggestions, in Russian and in
/// English (UTF-8). Its texts hold placeholders: `{name}` for a number or a
/// phrase given with it, `{name:times}` for the word that follows the number
/// `name` in "в 2 раза", "в 5 раз" ("times" in English).
struct Sentence {
  std::string_view key;
  std::string_view ru;
  std::string_view en;
};

/// The whole catalogue, in the order of its sections (common, pump, lines,
/// actuator, drive, suggestions). The figures file and the page get the texts
/// made from it; nothing else holds a sentence of the checks.
std::span<const Sentence> catalogue();

/// The catalogue's sentence of a key, or null.
const Sentence* sentenceOf(std::string_view key);

/// A text the same in both languages (a code name such as "qhd", a tube
/// "48×4"), given to a placeholder as it is.
struct Literal {
  std::string_view text;
};

/// What fills a placeholder: a number, written in each language's own style
/// (a decimal comma in Russian), another sentence of the catalogue by key, or
/// a literal text.
struct Arg {
  Arg(std::string_view n, double value) : name(n), number(value) {}
  Arg(std::string_view n, const char* key) : name(n), phrase(key) {}
  Arg(std::string_view n, std::string_view key) : name(n), phrase(key) {}
  Arg(std::string_view n, Literal text) : name(n), literal(text.text), isLiteral(true) {}
  std::string_view name;
  double number = 0;
  std::string_view phrase;   ///< a catalogue key, when not empty
  std::string_view literal;  ///< the text itself, when isLiteral
  bool isLiteral = false;
};

/// A sentence told in both languages.
struct Said {
  std::string ru;
  std::string en;
};

/// The sentence of `key` with its placeholders filled from `args`. A key or
/// an argument missing from the catalogue shows as "{key}" or "{name}", which
/// the catalogue's tests look for.
Said say(std::string_view key, std::initializer_list<Arg> args = {});

/// "раз" or "раза" after the Russian text of the number x: "в 2 раза",
/// "в 5 раз", "в 12 раз", "в 1,5 раза".
std::string_view timesRu(double x);

}  // namespace hd::design
