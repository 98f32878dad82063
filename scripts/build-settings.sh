# What the scripts that build share, sourced from the tree's top folder: how
# many jobs a build runs, and how the Windows build is configured.
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 4 ] && jobs=4

# configure_win DIR: the Windows build (MinGW-w64 i686, for Wine and Windows) in DIR.
configure_win() {
  cmake -S . -B "$1" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}
