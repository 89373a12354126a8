#pragma once
#include <span>

#include "io/layout.h"

namespace hd {

/// The two channels that statements are written to.
enum class Channel { Screen, Report };

/// Watches the statements of a run as they are written, with the values of
/// their fields, before they are rendered; for the figures of a run to be taken
/// as the program computed them. It sees and changes no bytes.
class StatementObserver {
 public:
  virtual ~StatementObserver() = default;
  virtual void statement(Channel channel, Layout layout, std::span<const FieldValue> values) = 0;
};

}  // namespace hd
