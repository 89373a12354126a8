#pragma once
#include "io/layout.h"
#include "io/line_writer.h"
#include "io/statement_observer.h"

namespace hd {

/// The console output of the dialogue: statements by the console line rule, and
/// the line breaks owed around keyboard reads and the program's own texts.
class ScreenChannel {
 public:
  /// observer: told of every statement, or null.
  explicit ScreenChannel(ByteSink& console, StatementObserver* observer = nullptr)
      : lines_(console), observer_(observer) {}

  void write(Layout layout, FieldValues values = {});
  /// Before a keyboard read on a shared console: the user types below the prompt.
  void endLineBeforeRead() { lines_.breakOpenLine(); }
  /// The console's echo of Enter has ended the open line.
  void inputLineEnded() { lines_.markLineEnded(); }
  /// Before a text written straight to the console.
  void endLineBeforeText() { lines_.breakOpenLine(); }
  /// At the end of the program.
  void close();

  bool lineOpen() const { return lines_.lineOpen(); }
  /// The console itself, for the texts written outside statements.
  ByteSink& console() { return lines_.sink(); }

 private:
  LineControlWriter lines_;
  StatementObserver* observer_;
  bool closed_ = false;
};

}  // namespace hd
