#include "io/keyboard_reader.h"

#include "io/number_text.h"

namespace hd {

void KeyboardReader::read(std::initializer_list<ReadTarget> items) {
  if (consoleShared_) screen_.endLineBeforeRead();
  lastSeparator_ = Separator::Comma;
  repeatOwed_ = 0;
  repeatText_.clear();
  endedAtLineEnd_ = false;
  try {
    readItems(items);
    // The next question starts on a new line.
    if (!endedAtLineEnd_) input_.skipRestOfLine();
  } catch (const RunFault& fault) {
    // A line that ends in Ctrl-Z means the end of input, whatever its characters did.
    if (fault.code != FaultCode::F6501) input_.skipRestOfLine();
    throw;
  }
  if (consoleShared_) screen_.inputLineEnded();
}

void KeyboardReader::readItems(std::initializer_list<ReadTarget> items) {
  for (const ReadTarget& item : items) {
    if (lastSeparator_ == Separator::Slash && repeatOwed_ == 0) continue;  // skipped after a slash
    if (!scanValue(item.isInteger())) continue;                             // a null value
    if (item.isInteger()) {
      const Parsed<std::int32_t> v = parseInteger(text_);
      if (v.fault) throw keyboardFault(*v.fault);
      item.store(v.value);
    } else {
      const Parsed<float> v = parseReal(text_);
      if (v.fault) throw keyboardFault(*v.fault);
      item.store(v.value);
    }
  }
}

bool KeyboardReader::scanValue(bool integerItem) {
  if (repeatOwed_ > 0) {
    --repeatOwed_;
    text_ = repeatText_;
    return !text_.empty();
  }
  text_.clear();
  endedAtLineEnd_ = false;
  for (;;) {
    // Separators before a value go by in bulk: long runs of blank lines stay cheap.
    if (text_.empty() && repeatOwed_ == 0 && input_.skipSeparators()) lineConsumed();
    const int c = input_.next();
    if (c == LineInput::kLineEnd) {
      lineConsumed();
      if (text_.empty() && repeatOwed_ == 0) continue;  // empty lines are passed over
      endedAtLineEnd_ = true;
      lastSeparator_ = Separator::Blank;
      break;
    }
    if (c == ' ' || c == '\t') {
      if (text_.empty() && repeatOwed_ == 0) continue;
      lastSeparator_ = Separator::Blank;
      break;
    }
    if (c == ',') {
      if (text_.empty() && lastSeparator_ == Separator::Blank && repeatOwed_ == 0) {
        lastSeparator_ = Separator::Comma;  // joins the blanks before it into one separator
        continue;
      }
      lastSeparator_ = Separator::Comma;
      break;
    }
    if (c == '/') {
      lastSeparator_ = Separator::Slash;
      break;
    }
    if (c == '*') {
      if (repeatOwed_ > 0) throw keyboardFault(FaultCode::F6503);
      if (text_.empty()) throw keyboardFault(FaultCode::F6502);
      const Parsed<std::int32_t> r = parseInteger(text_);
      if (r.fault) throw keyboardFault(*r.fault);
      if (r.value < 1) throw keyboardFault(FaultCode::F6502);
      repeatOwed_ = r.value - 1;
      text_.clear();
      continue;
    }
    if ((c == '(' || c == '\'') && text_.empty()) {
      scanForm(c);
      throw keyboardFault(FaultCode::F6504);
    }
    if (text_.size() >= kValueBuffer) throw keyboardFault(integerItem ? FaultCode::F6101 : FaultCode::F6103);
    text_.push_back(static_cast<char>(c));
  }
  if (repeatOwed_ > 0) repeatText_ = text_;
  return !text_.empty();
}

void KeyboardReader::scanForm(int opening) {
  const int closing = opening == '(' ? ')' : '\'';
  for (;;) {
    const int c = input_.next();
    if (c == LineInput::kLineEnd) {
      lineConsumed();
      if (opening == '(') return;  // only a quoted form runs on over line ends
      continue;
    }
    if (c == closing) return;
  }
}

void KeyboardReader::lineConsumed() {
  if (consoleShared_) screen_.inputLineEnded();
}

}  // namespace hd
