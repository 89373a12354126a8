#pragma once
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "io/byte_sink.h"
#include "io/line_input.h"

namespace hd::web {

/// This module's errno value for an errno name ("ENOSPC"); 0 for "", and an
/// invalid argument for a name it does not know.
int errnoNamed(const std::string& name);

/// The keyboard, screen, standard error and report stream of one run. A request
/// that gives read(max), write(stream, bytes) and close(stream) is served by
/// them as the run goes: read returns at most max bytes, none at the end of
/// input; write and close return "" or the errno name of the refusal, and the
/// streams are "screen", "errors" and "report". Without them the keyboard is the
/// request's answer bytes and the screen and errors are kept for the result.
class RunStreams {
 public:
  explicit RunStreams(const emscripten::val& request);
  ~RunStreams();

  InputSource& keyboard() { return *keyboard_; }
  ByteSink& screen() { return utf8_ ? static_cast<ByteSink&>(*utf8_) : *screen_; }
  ByteSink& errors() { return *errors_; }
  /// Whether standard input and output are one console (request.consoleShared).
  bool consoleShared() const { return consoleShared_; }
  /// A sink on the caller's report stream, or null when the report stays in memory.
  std::unique_ptr<ByteSink> reportStream() const;

  /// The screen and error bytes kept for the result; empty when written through.
  const std::string& keptScreen() const { return keptScreen_.data; }
  const std::string& keptErrors() const { return keptErrors_.data; }

 private:
  emscripten::val write_;
  emscripten::val close_;
  StringSink keptScreen_, keptErrors_;
  std::unique_ptr<InputSource> keyboard_;
  std::unique_ptr<ByteSink> screenThrough_, errorsThrough_;
  ByteSink* screen_ = &keptScreen_;
  ByteSink* errors_ = &keptErrors_;
  std::unique_ptr<Utf8ConsoleSink> utf8_;
  bool consoleShared_ = false;
};

}  // namespace hd::web
