#include "io/layout.h"

#include "io/number_field.h"

namespace hd {

std::vector<std::string> renderLines(Layout layout, std::span<const FieldValue> values) {
  std::vector<std::string> lines(1);
  std::size_t heldBlanks = 0;
  std::size_t next = 0;
  auto append = [&](std::string_view chars) {
    lines.back().append(heldBlanks, ' ');
    heldBlanks = 0;
    lines.back() += chars;
  };
  auto nextValue = [&]() -> const FieldValue* {
    return next < values.size() ? &values[next++] : nullptr;
  };
  for (const LayoutItem& item : layout) {
    switch (item.kind) {
      case ItemKind::Blanks:
        heldBlanks += item.count;
        break;
      case ItemKind::Text:
        append(item.text);
        break;
      case ItemKind::Repeat:
        append(std::string(item.count, item.repeated));
        break;
      case ItemKind::Fixed: {
        const FieldValue* v = nextValue();
        append(v && !v->isInteger ? formatFixed(v->real, item.count, item.decimals)
                                  : std::string(item.count, '*'));
        break;
      }
      case ItemKind::Integer: {
        const FieldValue* v = nextValue();
        append(v && v->isInteger ? formatInteger(v->integer, item.count)
                                 : std::string(item.count, '*'));
        break;
      }
      case ItemKind::LineEnd:
        heldBlanks = 0;
        lines.emplace_back();
        break;
    }
  }
  return lines;
}

}  // namespace hd
