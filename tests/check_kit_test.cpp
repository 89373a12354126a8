// The kit the checks are told by: a further sentence after a check's own, as
// tell() gives the first (the catalogue's texts written out by hand).
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "design/check_kit.h"

namespace hd::test {
namespace {

using design::Check;

const design::Rule kRule{"pump.delivery", "qhd", "dm3/s", ""};

// mounting.fixed-free, then mounting.pinned: neither has a number to fill.
constexpr const char* kFreeRu = "одна опора заделана, другая свободна, 2L";
constexpr const char* kFreeEn = "one end built in, the other free, 2 L";
constexpr const char* kPinnedRu = "обе опоры шарнирные, L";
constexpr const char* kPinnedEn = "both ends pinned, L";
// The overflow's own sentence, its figure qhd verbatim.
constexpr const char* kOverflowRu =
    "Величина qhd не конечна (переполнение): проверьте введённые значения, от которых она зависит.";
constexpr const char* kOverflowEn =
    "The figure qhd is not finite (an overflow): check the values entered that it comes from.";

TEST(CheckKit, AFurtherSentenceAsTheFirstIsTold) {
  const struct {
    const char* name;
    double value;
    bool verdictsOnly;
    std::string ru, en, sentence;
  } cases[] = {
      {"told after the check's own", 1, false, std::string(kFreeRu) + " " + kPinnedRu,
       std::string(kFreeEn) + " " + kPinnedEn, "mounting.fixed-free"},
      {"an overflow's sentence alone", std::numeric_limits<double>::infinity(), false, kOverflowRu, kOverflowEn,
       "overflow"},
      {"no text while verdicts alone are made", 1, true, "", "", "mounting.fixed-free"},
  };
  for (const auto& c : cases) {
    std::optional<design::VerdictsOnly> verdictsOnly;
    if (c.verdictsOnly) verdictsOnly.emplace();
    Check check = design::made(kRule, c.value, true);
    design::tell(check, "mounting.fixed-free");
    design::tellMore(check, "mounting.pinned");
    EXPECT_EQ(check.ru, c.ru) << c.name;
    EXPECT_EQ(check.en, c.en) << c.name;
    EXPECT_EQ(check.sentence, c.sentence) << c.name;
  }
}

}  // namespace
}  // namespace hd::test
