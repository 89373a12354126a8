#include "io/byte_sink.h"

#include "io/cp866.h"

namespace hd {

void Utf8ConsoleSink::write(std::string_view bytes) {
  console_.write(cp866StringToUtf8(bytes));
}

}  // namespace hd
