#include "design/sentences.h"

#include "design/sentence_number.h"

// Whether the catalogue holds the sentences that only the command line writes
// (the build's HYDRODRIVE_COMMAND_LINE_SENTENCES, 1 unless it says 0): a build
// without the command line (the page's module) leaves them out.
#ifndef HYDRODRIVE_COMMAND_LINE_SENTENCES
#define HYDRODRIVE_COMMAND_LINE_SENTENCES 1
#endif

namespace hd::design {

namespace {

// One catalogue, one section a file, in the order the checks are made.
constexpr Sentence kCatalogue[] = {
#include "design/sentences/common.inc"
#include "design/sentences/pump.inc"
#include "design/sentences/lines.inc"
#include "design/sentences/actuator.inc"
#include "design/sentences/drive.inc"
#include "design/sentences/suggestions.inc"
#if HYDRODRIVE_COMMAND_LINE_SENTENCES
#include "design/sentences/command_line.inc"
#endif
};

enum class Language { Ru, En };

const Arg* argNamed(std::initializer_list<Arg> args, std::string_view name) {
  for (const Arg& a : args)
    if (a.name == name) return &a;
  return nullptr;
}

std::string fill(std::string_view text, std::initializer_list<Arg> args, Language lang, int depth);

std::string valueOf(const Arg& a, Language lang, int depth) {
  if (a.isLiteral) return std::string(a.literal);
  if (a.phrase.empty()) return lang == Language::Ru ? numberRu(a.number) : numberEn(a.number);
  const Sentence* s = sentenceOf(a.phrase);
  if (!s || depth > 2) return "{" + std::string(a.phrase) + "}";
  return fill(lang == Language::Ru ? s->ru : s->en, {}, lang, depth + 1);
}

std::string fill(std::string_view text, std::initializer_list<Arg> args, Language lang, int depth) {
  std::string out;
  out.reserve(text.size() + 32);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t open = text.find('{', i);
    if (open == std::string_view::npos) {
      out += text.substr(i);
      break;
    }
    out += text.substr(i, open - i);
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) {
      out += text.substr(open);
      break;
    }
    std::string_view name = text.substr(open + 1, close - open - 1);
    const std::size_t colon = name.find(':');
    const std::string_view form = colon == std::string_view::npos ? std::string_view() : name.substr(colon + 1);
    if (colon != std::string_view::npos) name = name.substr(0, colon);
    const Arg* a = argNamed(args, name);
    if (!a) {
      out += text.substr(open, close - open + 1);
    } else if (form == "times") {
      out += lang == Language::Ru ? std::string(timesRu(a->number)) : std::string("times");
    } else {
      out += valueOf(*a, lang, depth);
    }
    i = close + 1;
  }
  return out;
}

}  // namespace

std::span<const Sentence> catalogue() { return kCatalogue; }

const Sentence* sentenceOf(std::string_view key) {
  for (const Sentence& s : kCatalogue)
    if (s.key == key) return &s;
  return nullptr;
}

Said say(std::string_view key, std::initializer_list<Arg> args) {
  const Sentence* s = sentenceOf(key);
  if (!s) return {"{" + std::string(key) + "}", "{" + std::string(key) + "}"};
  return {fill(s->ru, args, Language::Ru, 0), fill(s->en, args, Language::En, 0)};
}

std::string_view timesRu(double x) {
  const std::string text = numberRu(x);
  if (text.find(',') != std::string::npos) return "раза";
  const std::size_t n = text.size();
  const char last = text[n - 1], tens = n > 1 ? text[n - 2] : '0';
  return last >= '2' && last <= '4' && tens != '1' ? "раза" : "раз";
}

}  // namespace hd::design
