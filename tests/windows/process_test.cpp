// The process made ready for a run on Windows: no error box of the system
// may hold it (a name on an empty removable drive would raise "no disk").
#include "platform/system.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace hd::test {
namespace {

TEST(WindowsProcess, SystemErrorBoxesAreTurnedOff) {
  const UINT before = ::SetErrorMode(0);
  {
    platform::Process process(0, nullptr);
    const UINT mode = ::GetErrorMode();
    EXPECT_EQ(mode & SEM_FAILCRITICALERRORS, static_cast<UINT>(SEM_FAILCRITICALERRORS));
    EXPECT_EQ(mode & SEM_NOOPENFILEERRORBOX, static_cast<UINT>(SEM_NOOPENFILEERRORBOX));
  }
  ::SetErrorMode(before);
}

}  // namespace
}  // namespace hd::test
