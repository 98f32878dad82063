#!/usr/bin/env bash
# The one release command: builds what ships in build/win (configured as
# scripts/test.sh configures it), runs the checks of the shipped files under
# Wine, and makes out/ravot-idle-<version>-win32.zip with ravot-idle.exe,
# ravot.dll, ravot.h, ravot.lib, ravot.def, ravot.js (the declarations for
# Node.js) and README.txt for Windows users, and in x64/ the 64-bit ravot.dll
# with its ravot.lib and ravot.def (the build puts them all in its bin folder,
# where the tests read them). The version
# is the project's own (project(... VERSION ...) in CMakeLists.txt), as the
# build wrote it down. RAVOT_BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${RAVOT_BUILD_DIR:-build/win}
. scripts/build-settings.sh

bash scripts/setup.sh

echo "== building what ships ($build)"
configure_win "$build"
cmake --build "$build" -j "$jobs" --target shipped shipped64 dll_tests dll64_tests

echo "== checking the shipped files under Wine"
bash scripts/wine-session.sh "$build" bash -c '"$1/wine-run.sh" "$1/bin/dll_tests.exe" &&
  "$1/wine-run64.sh" "$1/bin/dll64_tests.exe"' check "$build"

# The example in the README is the one the tests compile and run.
readme=$(cat README.md)
example=$(cat dll/tests/example.c)
if [[ $readme != *"$example"* ]]; then
  echo "release: README.md does not show dll/tests/example.c as it is" >&2
  exit 1
fi

version=$(cat "$build/dll/version.txt")
name=ravot-idle-$version-win32
stage=$build/release/$name
rm -rf "$stage"
mkdir -p "$stage/x64" out
cp "$build/bin/ravot-idle.exe" "$build/bin/ravot.dll" "$build/bin/ravot.lib" "$stage/"
cp "$build/bin/x64/ravot.dll" "$build/bin/x64/ravot.lib" "$stage/x64/"
# The copies lose their debugging information; the build keeps it.
i686-w64-mingw32-strip --strip-all "$stage/ravot-idle.exe" "$stage/ravot.dll"
x86_64-w64-mingw32-strip --strip-all "$stage/x64/ravot.dll"
# The texts with CR LF line ends, which Windows' own editors of the time want.
texts=(ravot.h ravot.def ravot.js README.txt x64/ravot.def)
for text in "${texts[@]}"; do
  sed 's/\r*$/\r/' "$build/bin/$text" >"$stage/$text"
done

files=(ravot-idle.exe ravot.dll ravot.h ravot.lib ravot.def ravot.js README.txt x64/ravot.dll x64/ravot.lib x64/ravot.def)
zip=$root/out/$name.zip
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip "${files[@]}")
echo "== made out/$name.zip"
(cd "$stage" && ls -l "${files[@]}")
