# Cross-compiles hydrodrive.exe for 64-bit Windows with Debian's MinGW-w64 GCC
# (package g++-mingw-w64-x86-64-posix); the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Single-precision arithmetic in SSE2 registers, as on x86-64 Linux: no x87
# extended precision anywhere.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
# No DLL beside the program: the C++ runtime, libgcc and winpthreads are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The test programs run through Wine; its own diagnostics stay off.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all wine)
