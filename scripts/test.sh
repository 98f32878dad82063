#!/usr/bin/env bash
# The one test command: installs what is missing, builds the native, fuzz and
# Windows builds, and runs every test (native ones directly, Windows ones under
# Wine on a virtual display).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-settings.sh

bash scripts/setup.sh

echo "== native build (pure code)"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/native -j "$jobs"
(cd build/native && ctest -j "$jobs" --output-on-failure)

echo "== fuzz build (clang, sanitizers)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DRAVOT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j "$jobs"
(cd build/fuzz && ctest -j "$jobs" --output-on-failure)

echo "== Windows build (MinGW-w64 i686) and tests under Wine"
configure_win build/win
cmake --build build/win -j "$jobs"
RAVOT_DESKTOPS=$desktops bash scripts/wine-session.sh build/win \
  ctest --test-dir build/win -j "$desktops" --output-on-failure
