# Cross-compiles for 64-bit Windows. What is built runs under Wine (see scripts/wine.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Wine's loader comes here without its preloader, so the C library's heap lies where address randomisation puts it,
# anywhere in the gigabyte above the loader. Once in some thousands of starts it covers the page that Windows keeps for
# the shared user data, and the program ends at once with status 1 and no output. Without randomisation the heap lies
# just above the loader.
set(CMAKE_CROSSCOMPILING_EMULATOR setarch x86_64 --addr-no-randomize wine)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
