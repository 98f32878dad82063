# Cross build for 32-bit Windows with MinGW-w64, for the tests. The -posix
# variant is the one with std::thread and std::mutex, which GoogleTest and the
# tests' driver need; its threads runtime needs Windows Vista or later.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(RAVOT_THREAD_MODEL posix CACHE STRING "The compiler variant: posix (tests) or win32 (what ships)")
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${RAVOT_THREAD_MODEL})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${RAVOT_THREAD_MODEL})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
