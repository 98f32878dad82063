#!/usr/bin/env bash
# wine-prefix.sh PREFIX ARCH [SETTINGS [BASE]]
# Makes the Wine prefix PREFIX (ARCH win32 or win64) if it is not there yet,
# with the registry SETTINGS file applied (scripts/wine-tests.reg for the
# tests' prefixes; "" for none). With BASE it is a copy of the prefix BASE,
# which is made first: a copy takes a moment, a new prefix about 20 s (each
# desktop's prefix is a copy of desktop 0's). Several programs may ask at
# once: one makes it, the others wait for it.
# Needs a display (DISPLAY) for Wine's first start.
set -euo pipefail
prefix=$1 arch=$2 settings=${3:-} base=${4:-}
[ -f "$prefix/system.reg" ] && exit 0
exec 9>"$prefix.make.lock"
flock 9
[ -f "$prefix/system.reg" ] && exit 0
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="$prefix"
. "$here/wine-env.sh"
export WINEARCH="$arch"
if [ -n "$base" ]; then
  bash "$0" "$base" "$arch" "$settings" 9>&-
  rm -rf "$prefix"
  cp -a "$base" "$prefix"
  exit 0
fi
echo "wine-prefix: creating the $arch Wine prefix $prefix (once per build folder)" >&2
# Wine's processes get no descriptor of the lock (9>&-): a Wine server that
# outlived this script would hold it.
wineboot -i >/dev/null 2>&1 9>&- || true
if [ -n "$settings" ]; then
  wine regedit /S "$(winepath -w "$settings" 9>&-)" >/dev/null 2>&1 9>&- || true
fi
wineserver -w 9>&-
