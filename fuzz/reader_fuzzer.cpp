// Fuzzes the keyboard reader alone: mixed requests of reals and integers over
// the fuzzer's bytes, and the number rules against the C library's reading of
// plain decimal texts.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "io/keyboard_reader.h"
#include "io/number_text.h"

namespace {

using hd::fuzz::require;

/// A stored real is a correctly rounded value: finite, and zero or normal.
void checkReal(float v) {
  if (std::isnan(v)) return;  // the item kept its starting value
  require(std::isfinite(v), "stored real is finite");
  require(v == 0 || std::fabs(v) >= FLT_MIN, "stored real is zero or normal");
}

/// Whether t is [+-]digits[.digits][(e|E)[+-]digits] with a mantissa digit.
bool plainDecimal(const std::string& t) {
  std::size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++digits;
  if (i < t.size() && t[i] == '.')
    for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++digits;
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t e = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++e;
    if (e == 0 || e > 6) return false;
  }
  return i == t.size();
}

/// The number rules agree with strtof/strtoll (in the C locale) on plain texts.
void checkAgainstLibrary(const std::string& t) {
  if (t.size() > 100 || !plainDecimal(t)) return;
  const hd::Parsed<float> ours = hd::parseReal(t);
  errno = 0;
  const float lib = std::strtof(t.c_str(), nullptr);
  if (std::isinf(lib)) {
    require(ours.fault == hd::FaultCode::F6104, "overflow is F6104");
  } else {
    require(!ours.fault, "a plain decimal reads");
    if (std::fabs(lib) < FLT_MIN)
      require(ours.value == 0, "below the smallest normal reads as 0");
    else
      require(std::memcmp(&lib, &ours.value, sizeof lib) == 0, "correctly rounded");
  }
  if (t.find_first_of(".eE") == std::string::npos && t.size() <= 18) {
    const long long v = std::strtoll(t.c_str(), nullptr, 10);
    const hd::Parsed<std::int32_t> i = hd::parseInteger(t);
    if (v > INT32_MIN && v <= INT32_MAX)
      require(!i.fault && i.value == v, "decimal integer");
    else
      require(i.fault == hd::FaultCode::F6100, "integer overflow is F6100");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // Two bytes shape the requests: each nibble is one request of 1 to 3 items
  // whose kinds come from its bits.
  const unsigned shapes = data[0] | (data[1] << 8);
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  checkAgainstLibrary(text.substr(0, text.find_first_of(" \t\r\n,/*")));

  hd::StringSource source(text, 1 + (data[0] & 15));
  hd::LineInput input(source);
  hd::StringSink console;
  hd::ScreenChannel screen(console);
  hd::KeyboardReader keys(input, screen, (data[1] & 0x80) != 0);
  for (int request = 0; request < 64; ++request) {
    const unsigned shape = (shapes >> (4 * (request % 4))) & 15;
    const int count = 1 + static_cast<int>(shape % 3);
    float reals[3] = {NAN, NAN, NAN};
    std::int32_t ints[3] = {0, 0, 0};
    std::vector<hd::ReadTarget> t;
    for (int i = 0; i < count; ++i) {
      if ((shape >> (i + 1)) & 1)
        t.emplace_back(ints[i]);
      else
        t.emplace_back(reals[i]);
    }
    try {
      if (count == 1) keys.read({t[0]});
      if (count == 2) keys.read({t[0], t[1]});
      if (count == 3) keys.read({t[0], t[1], t[2]});
    } catch (const hd::RunFault& fault) {
      require(hd::isKeyboardFault(fault.code), "only keyboard faults from the reader");
      require(fault.unit == "CON", "keyboard unit");
      return 0;
    }
    for (float r : reals) checkReal(r);
  }
  return 0;
}
