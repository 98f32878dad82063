#!/usr/bin/env bash
# flake-check.sh N [REGEX]
# Builds the Windows build once, then runs its test programs (those whose name
# matches REGEX, by default all) N times each while the machine's other cores
# are kept busy, and prints a table: each program, its runs, its failures and
# the names of the tests that failed. The programs run several at a time, each
# on a desktop of its own, as in the test command. For people looking for tests
# that fail now and then; not part of CI.
#   LOAD=K      busy loops beside the tests (default: one per core but one)
#   DESKTOPS=K  programs at a time (default: as scripts/test.sh)
#   RAVOT_BUILD_DIR=DIR   the build folder (default build/win)
# The logs of every run stay in DIR/flake-check/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${RAVOT_FLAKE_INSIDE:-}" = 1 ]; then
  # Inside the Wine session: the runs themselves.
  build=$1 runs=$2 out=$3; shift 3
  # Desktop k runs every RAVOT_DESKTOPS-th of the runs, in the order run 1 of
  # every program, then run 2, and so on.
  on_desktop() {
    local k=$1 i=0 run program log verdict failed
    for run in $(seq "$runs"); do
      for program in "$@"; do
        [ $((i++ % RAVOT_DESKTOPS)) -eq "$k" ] || continue
        log="$out/$program.$run.log"
        if RAVOT_DESKTOP=$k ctest --test-dir "$build" -R "^$program\$" --output-on-failure >"$log" 2>&1; then
          verdict="pass"
        else
          failed=$(grep -E '^\[  FAILED  \] [^ ]+ \(' "$log" | sed -E 's/^\[  FAILED  \] ([^ ]+) .*/\1/' | tr '\n' ' ')
          verdict="fail ${failed:-(the-program-itself)}"
        fi
        echo "$verdict" >>"$out/$program.results"
        echo "flake-check: run $run of $runs, $program: $verdict"
      done
    done
  }
  for k in $(seq 0 $((RAVOT_DESKTOPS - 1))); do on_desktop "$k" "$@" & done
  wait
  exit 0
fi

runs=${1:?usage: scripts/flake-check.sh N [REGEX]}
pattern=${2:-.}
build=${RAVOT_BUILD_DIR:-build/win}
. scripts/build-settings.sh

bash scripts/setup.sh
configure_win "$build"
cmake --build "$build" -j "$jobs" >/dev/null

mapfile -t programs < <(ctest --test-dir "$build" -N | sed -nE 's/^ *Test +#[0-9]+: (.*)$/\1/p' | grep -E -- "$pattern")
[ ${#programs[@]} -gt 0 ] || { echo "flake-check: no test program matches $pattern" >&2; exit 1; }

out="$build/flake-check"
rm -rf "$out"
mkdir -p "$out"

load=${LOAD:-$((cores > 1 ? cores - 1 : 1))}
loaders=()
for _ in $(seq "$load"); do
  (while :; do :; done) &
  loaders+=($!)
done
trap 'kill "${loaders[@]}" 2>/dev/null || true' EXIT
echo "flake-check: $runs runs of ${#programs[@]} programs on $desktops desktops, $load busy loops on $cores cores"

started=$(date +%s)
RAVOT_DESKTOPS=$desktops RAVOT_FLAKE_INSIDE=1 bash scripts/wine-session.sh "$build" bash "$0" "$build" "$runs" "$out" "${programs[@]}"
kill "${loaders[@]}" 2>/dev/null || true

echo
echo "flake-check: $runs runs on $desktops desktops, $load busy loops on $cores cores, $(( $(date +%s) - started )) s"
printf '%-24s %5s %9s  %s\n' program runs failures "failed tests (times)"
total=0
for program in "${programs[@]}"; do
  results="$out/$program.results"
  n=$(wc -l <"$results")
  failures=$(grep -c '^fail' "$results" || true)
  total=$((total + failures))
  names=$( (grep '^fail' "$results" || true) | cut -d' ' -f2- | tr ' ' '\n' | (grep -v '^$' || true) | sort |
          uniq -c | awk '{printf "%s%s (%d)", sep, $2, $1; sep=", "}')
  printf '%-24s %5s %9s  %s\n' "$program" "$n" "$failures" "$names"
done
[ "$total" -eq 0 ]
