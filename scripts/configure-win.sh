#!/usr/bin/env bash
# configure-win.sh [BUILD_DIR]
# Configures the Windows build (MinGW-w64 i686, for Wine and Windows) in
# BUILD_DIR (default build/win), as every script that builds it does.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B "${1:-build/win}" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
