#pragma once
#include <bit>
#include <cstdint>

namespace hd {

/// The bit pattern of a single-precision value. The compiler's builtin stands in
/// where the standard library has no std::bit_cast (libc++ 14, used by the
/// WebAssembly build).
inline std::uint32_t floatBits(float x) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<std::uint32_t>(x);
#else
  return __builtin_bit_cast(std::uint32_t, x);
#endif
}

}  // namespace hd
