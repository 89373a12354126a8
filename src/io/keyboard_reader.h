#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "io/line_input.h"
#include "io/screen_channel.h"

namespace hd {

/// One item of a keyboard request: where its value goes and of which kind.
class ReadTarget {
 public:
  ReadTarget(float& r) : real_(&r) {}
  ReadTarget(std::int32_t& i) : integer_(&i) {}
  /// Any quantity type that lends its single-precision storage.
  template <class T>
    requires requires(T& t) { { t.storage() } -> std::same_as<float&>; }
  ReadTarget(T& t) : real_(&t.storage()) {}

  bool isInteger() const { return integer_ != nullptr; }
  void store(float v) const { *real_ = v; }
  void store(std::int32_t v) const { *integer_ = v; }

 private:
  float* real_ = nullptr;
  std::int32_t* integer_ = nullptr;
};

/// Reads the numbers of one question in free form: values parted by blanks, tabs
/// or commas, null values, a slash that leaves the remaining items unchanged,
/// repeat counts r*value, over as many lines as needed.
class KeyboardReader {
 public:
  /// The longest value text; a longer one is a malformed number.
  static constexpr std::size_t kValueBuffer = 260;

  /// consoleShared: standard input and standard output are the same console.
  KeyboardReader(LineInput& input, ScreenChannel& screen, bool consoleShared)
      : input_(input), screen_(screen), consoleShared_(consoleShared) {}

  /// Reads values for the items in order; a fault is thrown as RunFault.
  void read(std::initializer_list<ReadTarget> items);

 private:
  enum class Separator { Blank, Comma, Slash };

  void readItems(std::initializer_list<ReadTarget> items);
  /// Scans the next value text into text_; false for a null value.
  bool scanValue(bool integerItem);
  void scanForm(int opening);
  void lineConsumed();

  LineInput& input_;
  ScreenChannel& screen_;
  bool consoleShared_;

  Separator lastSeparator_ = Separator::Comma;
  int repeatOwed_ = 0;
  std::string repeatText_;
  bool endedAtLineEnd_ = false;
  std::string text_;
};

}  // namespace hd
