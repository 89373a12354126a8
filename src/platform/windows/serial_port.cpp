#include "platform/windows/serial_port.h"

namespace hd::windows {

bool giveWriteTimeOuts(HANDLE device) {
  COMMTIMEOUTS timeouts{};
  if (!::GetCommTimeouts(device, &timeouts)) return false;  // not a serial port
  timeouts.WriteTotalTimeoutConstant = kPortWriteMs;
  timeouts.WriteTotalTimeoutMultiplier = kPortWriteMsPerByte;
  return ::SetCommTimeouts(device, &timeouts) != 0;
}

}  // namespace hd::windows
