# Cross build for 32-bit Windows with MinGW-w64: the library, the program, the
# stand-in and the tests; the program and the client are 32-bit.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(RAVOT_MINGW_TARGET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
