# Cross build for 64-bit Windows with MinGW-w64: ravot.dll for 64-bit callers.
# It drives the same 32-bit client as the 32-bit build; only the caller's
# pointer size differs.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(RAVOT_MINGW_TARGET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
