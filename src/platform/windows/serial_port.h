#pragma once
#include <windows.h>

namespace hd::windows {

/// How long a write to a serial port may take before it gives up: a fixed part
/// for a port held by its flow control or with nothing connected, and a part for
/// each byte that is enough at 300 baud (10 bits a byte).
inline constexpr DWORD kPortWriteMs = 10000;
inline constexpr DWORD kPortWriteMsPerByte = 40;

/// A serial port opened with the system's defaults has no write time-out: a
/// port that takes nothing would hold the run for ever. Gives a serial port the
/// time-outs above; another device is left as it is. False when the handle is
/// not a serial port or the port refuses.
bool giveWriteTimeOuts(HANDLE device);

}  // namespace hd::windows
