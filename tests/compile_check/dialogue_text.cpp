// Built twice by the tests: as it stands it must compile; with one of the
// WRONG_* macros set, a text holds a character outside the dialogue alphabet
// (or is too long) and the build must fail.
#include "io/layout.h"

using namespace hd;

#if defined(WRONG_CYRILLIC_LOOKALIKE)
constexpr LayoutItem kText = "НОМИНАЛ"_t;  // Cyrillic Н and О where Latin H and O belong
#elif defined(WRONG_LOWER_CASE)
constexpr LayoutItem kText = "HOMИHAЛЬHOE дABЛEHИE"_t;
#elif defined(WRONG_LENGTH)
constexpr LayoutItem kText = "12345678901234567890123456789012345678901234567890123456"_t;
#else
constexpr LayoutItem kText = "HOMИHAЛЬHOE ДABЛEHИE P="_t;
#endif

int main() { return static_cast<int>(kText.text.size()) == 0; }
