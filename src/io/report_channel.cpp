#include "io/report_channel.h"

#include "io/fault.h"

namespace hd {

namespace {

[[noreturn]] void throwWriteFault(int err, const std::string& name) {
  throw RunFault{writeFaultOf(err), Statement::Write, name};
}

}  // namespace

void DiskReport::writeBlock(std::string_view block) {
  try {
    file_->write(block);
  } catch (const SinkError& e) {
    failed_ = true;
    throwWriteFault(e.err, name_);
  }
}

void DiskReport::addLine(std::string_view line) {
  buffer_ += line;
  buffer_ += "\r\n";
  std::size_t done = 0;
  while (buffer_.size() - done >= kBlock) {
    writeBlock(std::string_view(buffer_).substr(done, kBlock));
    done += kBlock;
  }
  buffer_.erase(0, done);
}

void DiskReport::close() {
  std::string rest;
  rest.swap(buffer_);
  if (!failed_ && !rest.empty()) writeBlock(rest);
  try {
    file_->close();
  } catch (const SinkError& e) {
    if (!failed_) throwWriteFault(e.err, name_);
  }
}

void DeviceReport::addLine(std::string_view line) {
  try {
    lines_.writeLine(line);
  } catch (const SinkError& e) {
    failed_ = true;
    throwWriteFault(e.err, name_);
  }
}

void DeviceReport::close() {
  if (failed_) return;
  try {
    lines_.breakOpenLine();
    if (owned_) owned_->close();
  } catch (const SinkError& e) {
    failed_ = true;
    throwWriteFault(e.err, name_);
  }
}

void ReportChannel::write(Layout layout, FieldValues values) {
  if (closed_) return;
  if (!sink_) sink_ = opener_.open();
  if (observer_) observer_->statement(Channel::Report, layout, {values.begin(), values.size()});
  if (sink_->discards()) return;
  for (const std::string& line : renderLines(layout, {values.begin(), values.size()})) sink_->addLine(line);
}

void ReportChannel::close() {
  if (closed_) return;
  closed_ = true;
  if (sink_) sink_->close();
}

}  // namespace hd
