# What the scripts that build share, sourced from the tree's top folder: how
# many jobs a build runs, how many desktops the Windows tests get (each runs
# one test program with its stand-in at a time), and how the Windows build is
# configured.
cores=$(nproc 2>/dev/null || echo 2)
jobs=${JOBS:-$cores}
[ "$jobs" -gt 8 ] && jobs=8
desktops=${DESKTOPS:-$((cores / 3))}
[ "$desktops" -lt 1 ] && desktops=1
[ "$desktops" -gt 4 ] && desktops=4

# configure_win DIR: the Windows build (MinGW-w64 i686, for Wine and Windows) in DIR.
configure_win() {
  cmake -S . -B "$1" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}
