# What the MinGW-w64 cross builds share (cmake/mingw-i686.cmake and
# cmake/mingw-x86_64.cmake set RAVOT_MINGW_TARGET, the tools' prefix, first).
# The -posix variant of the compiler is the one with std::thread and
# std::mutex, which GoogleTest and the tests' driver need; its threads runtime
# needs Windows Vista or later. What ships uses the -win32 variant.
set(CMAKE_SYSTEM_NAME Windows)
set(RAVOT_THREAD_MODEL posix CACHE STRING "The compiler variant: posix (tests) or win32 (what ships)")
set(CMAKE_C_COMPILER ${RAVOT_MINGW_TARGET}-gcc-${RAVOT_THREAD_MODEL})
set(CMAKE_CXX_COMPILER ${RAVOT_MINGW_TARGET}-g++-${RAVOT_THREAD_MODEL})
set(CMAKE_RC_COMPILER ${RAVOT_MINGW_TARGET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${RAVOT_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
