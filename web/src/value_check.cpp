#include "value_check.h"

#include "io/byte_sink.h"
#include "io/keyboard_reader.h"
#include "io/line_input.h"
#include "io/screen_channel.h"

namespace hd::web {

namespace {

/// The characters at which the reader ends a value or repeats one: a field
/// holding any of them holds more than its one value.
constexpr std::string_view kSeparators = " \t,/*\r\n";

std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

/// The frame without the line ends that open and close it.
std::string framed(const RunFault& fault) {
  std::string frame = faultFrame(fault);
  while (!frame.empty() && (frame.front() == '\r' || frame.front() == '\n')) frame.erase(0, 1);
  while (!frame.empty() && (frame.back() == '\r' || frame.back() == '\n')) frame.pop_back();
  return frame;
}

}  // namespace

ValueCheck checkValue(std::string_view text, bool integer) {
  ValueCheck check;
  const std::string_view value = trimmed(text);
  if (value.empty()) return check;
  if (value.find_first_of(kSeparators) != std::string_view::npos) {
    check.outcome = ValueCheck::Outcome::Several;
    return check;
  }
  StringSource source(std::string(value) + "\n");
  LineInput input(source);
  StringSink unseen;
  ScreenChannel screen(unseen);
  KeyboardReader reader(input, screen, false);
  float real = 0;
  std::int32_t whole = 0;
  try {
    if (integer) {
      reader.read({whole});
      check.value = whole;
    } else {
      reader.read({real});
      check.value = real;
    }
    check.outcome = ValueCheck::Outcome::Value;
  } catch (const RunFault& fault) {
    check.outcome = ValueCheck::Outcome::Fault;
    check.frame = framed(fault);
  }
  return check;
}

}  // namespace hd::web
