#!/usr/bin/env bash
# soak.sh SEED CALLS [FIRST]
# The soak: CALLS calls of ravot.dll, each export and each argument drawn from
# SEED, against a stand-in client that misbehaves at random from the same seed
# (testing/soak/). Prints the report and exits non-zero on any violation. A
# violation names its seed and call: `soak.sh SEED CALLS FIRST` starts at call
# FIRST, so `soak.sh 7 1 1234` makes call 1234 of seed 7 again (the client's
# misbehaviour in it is the same; the world around it is a new one).
#   RAVOT_BUILD_DIR=DIR   the build folder (default build/win)
# Each seed soaks in a Wine prefix of its own (DIR/wineprefix-soak-SEED, a copy
# of the build's test prefix) on a virtual screen of its own, so soaks of
# different seeds run side by side in one build folder; two soaks of one seed
# at once would share a prefix, which Wine does not take.
# The call being made is always in DIR/soak-journal-SEED.txt, so a soak that
# ends in the middle of a call still tells which; the report is kept in
# DIR/soak-report-SEED.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: scripts/soak.sh SEED CALLS [FIRST]" >&2
  exit 2
fi
seed=$1 calls=$2 first=${3:-0}
build=${RAVOT_BUILD_DIR:-build/win}
. scripts/build-settings.sh

# Soaks started together build and make their prefixes one after another.
mkdir -p "$build"
exec 9>"$build/soak.lock"
flock 9
bash scripts/setup.sh >/dev/null
configure_win "$build"
cmake --build "$build" -j "$jobs" --target ravot_soak >/dev/null
prefix=$PWD/$build/wineprefix-soak-$seed
if [ ! -f "$prefix/system.reg" ]; then
  RAVOT_DISPLAY=virtual bash scripts/wine-session.sh "$build" true
  rm -rf "$prefix"
  cp -a "$PWD/$build/wineprefix" "$prefix"
fi
flock -u 9

journal=$PWD/$build/soak-journal-$seed.txt
output=$PWD/$build/soak-report-$seed.txt
rm -f "$journal"
set +e
RAVOT_WINEPREFIX=$prefix RAVOT_DISPLAY=virtual bash scripts/wine-session.sh "$build" wine "$build/bin/ravot_soak.exe" \
  --seed "$seed" --calls "$calls" --first "$first" --journal "$journal" | tee "$output"
status=${PIPESTATUS[0]}
set -e
if ! grep -q '^violations: ' "$output"; then
  echo "violation: the soak ended before its report (exit code $status), in: $(cat "$journal" 2>/dev/null || echo 'no call yet')"
  exit 1
fi
exit "$status"
