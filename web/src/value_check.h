#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace hd::web {

/// What the keyboard reader makes of the text of one form field.
struct ValueCheck {
  enum class Outcome {
    Value,    ///< one number, read
    Empty,    ///< no value at all
    Several,  ///< separators or a repeat count: more than the one value of a field
    Fault,    ///< the reader's fault; `frame` holds its message
  };
  Outcome outcome = Outcome::Empty;
  double value = 0;   ///< the value stored, for Outcome::Value
  std::string frame;  ///< the fault's message without its surrounding line ends
};

/// Reads the text of a field that holds one number, real or integer, as the
/// answer to a question of that one item, by the program's own reader.
ValueCheck checkValue(std::string_view text, bool integer);

}  // namespace hd::web
