#pragma once
#include <cstddef>
#include <string_view>

namespace hd {

/// The character that stands for a malformed UTF-8 sequence.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the UTF-8 character that starts at s[i] and moves i past it. A
/// malformed sequence (a stray continuation byte, a sequence cut short, an
/// overlong form, a surrogate, beyond U+10FFFF) gives kReplacementCharacter
/// and moves i past its lead byte or the bytes it did take. i < s.size().
char32_t decodeUtf8(std::string_view s, std::size_t& i);

}  // namespace hd
