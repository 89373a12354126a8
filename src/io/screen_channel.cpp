#include "io/screen_channel.h"

namespace hd {

void ScreenChannel::write(Layout layout, FieldValues values) {
  if (observer_) observer_->statement(Channel::Screen, layout, {values.begin(), values.size()});
  // Nothing shown, nothing to make: the observer above has had every value.
  if (lines_.sink().discards()) return;
  for (const std::string& line : renderLines(layout, {values.begin(), values.size()})) lines_.writeLine(line);
}

void ScreenChannel::close() {
  if (closed_) return;
  closed_ = true;
  lines_.breakOpenLine();
}

}  // namespace hd
