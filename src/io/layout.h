#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/cp866.h"

namespace hd {

/// The kinds of element an output statement is made of.
enum class ItemKind : std::uint8_t {
  Blanks,   ///< sp(n): n blanks, held back until something follows on the line
  Text,     ///< a literal text, its own blanks included
  Fixed,    ///< fix(w,d): a fixed-point field of one real
  Integer,  ///< int(w): an integer field
  Repeat,   ///< rep(k,"c"): the character c written k times
  LineEnd,  ///< nl: ends the current line
};

/// One element of a layout.
struct LayoutItem {
  ItemKind kind;
  std::uint8_t count = 0;     ///< blanks, repeat count or field width
  std::uint8_t decimals = 0;  ///< decimals of a fixed-point field
  char repeated = 0;          ///< the character of a repeat
  std::string_view text{};    ///< code page 866 bytes of a text
};

/// One output statement: a constant sequence of items.
using Layout = std::span<const LayoutItem>;

consteval LayoutItem sp(int n) {
  if (n < 1 || n > 45) throw "sp(n) takes 1 to 45 blanks";
  return {ItemKind::Blanks, static_cast<std::uint8_t>(n)};
}
consteval LayoutItem fix(int w, int d) {
  if (w < 4 || w > 10 || d < 1 || d > 4) throw "fix(w,d) takes w 4..10 and d 1..4";
  return {ItemKind::Fixed, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(d)};
}
consteval LayoutItem int_(int w) {
  if (w != 4) throw "int(w) takes w = 4";
  return {ItemKind::Integer, static_cast<std::uint8_t>(w)};
}
consteval LayoutItem rep(int k, char c) {
  if (!((k == 73 && c == '*') || ((k == 55 || k == 65) && c == '='))) throw "rep(k,c): 73 asterisks or 55/65 equals signs";
  return {ItemKind::Repeat, static_cast<std::uint8_t>(k), 0, c};
}
inline constexpr LayoutItem nl{ItemKind::LineEnd};

/// A text item: "..."_t holds the code page 866 bytes of its UTF-8 literal.
template <Cp866Text S>
consteval LayoutItem operator""_t() {
  return {ItemKind::Text, 0, 0, 0, S.view()};
}

/// The value of one number field: a real for fix, an integer for int.
struct FieldValue {
  bool isInteger = false;
  float real = 0;
  std::int32_t integer = 0;

  FieldValue(float r) : real(r) {}
  FieldValue(std::int32_t i) : isInteger(true), integer(i) {}
  /// Any quantity type that yields its single-precision value.
  template <class T>
    requires requires(const T& t) { { t.value() } -> std::same_as<float>; }
  FieldValue(const T& t) : real(t.value()) {}
};

using FieldValues = std::initializer_list<FieldValue>;

/// The lines a statement yields, in order, as code page 866 bytes.
std::vector<std::string> renderLines(Layout layout, std::span<const FieldValue> values);

}  // namespace hd
