#!/usr/bin/env bash
# wine-session.sh BUILD_DIR COMMAND...
# Runs COMMAND with a Wine prefix ready and an X display: the user's display when
# there is one (and RAVOT_DISPLAY is not "virtual"), else a virtual 1024x768
# screen, the size the tests measure against.
# The prefix is BUILD_DIR/wineprefix, set up for the tests (scripts/wine-tests.reg),
# unless RAVOT_WINEPREFIX names another one (which then gets no test settings).
#   RAVOT_DESKTOPS=N   (virtual screens only) N desktops, each a prefix and a
#     virtual screen of its own: `ctest -j N` then runs N test programs at
#     once, each on a desktop that no other holds (cmake/wine-run.sh.in).
set -euo pipefail
build=$(cd "$1" && pwd); shift
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="${RAVOT_WINEPREFIX:-$build/wineprefix}"
export RAVOT_PREFIX_SETTINGS=""
[ -z "${RAVOT_WINEPREFIX:-}" ] && RAVOT_PREFIX_SETTINGS="$here/wine-tests.reg"
export RAVOT_DESKTOPS="${RAVOT_DESKTOPS:-1}"
export WINEPREFIX64="${WINEPREFIX}64" RAVOT_SCRIPTS="$here"
. "$here/wine-env.sh"

inner=$(cat <<'EOS'
set -e
bash "$RAVOT_SCRIPTS/wine-prefix.sh" "$WINEPREFIX" win32 "$RAVOT_PREFIX_SETTINGS"
# Desktop 0 is this prefix and display; each further one a copy of the prefix
# and a virtual screen of its own. The 64-bit prefixes (WINEPREFIX64, and a
# copy of it for each desktop) are made when a 64-bit program first runs.
prefixes=("$WINEPREFIX" "$WINEPREFIX64") screens=()
for k in $(seq 1 $((RAVOT_DESKTOPS - 1))); do
  prefix="$WINEPREFIX-$k"
  bash "$RAVOT_SCRIPTS/wine-prefix.sh" "$prefix" win32 "$RAVOT_PREFIX_SETTINGS" "$WINEPREFIX"
  prefixes+=("$WINEPREFIX64-$k")
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" 2>/dev/null &
  screens+=($!)
  for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
  [ -s "$number" ] || { echo "wine-session: no virtual screen for desktop $k" >&2; exit 1; }
  export "RAVOT_DESKTOP_DISPLAY_$k=:$(head -1 "$number")"
  rm -f "$number"
  prefixes+=("$prefix")
done
set +e
"$@"
rc=$?
for prefix in "${prefixes[@]}"; do [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null; done
[ ${#screens[@]} -eq 0 ] || kill "${screens[@]}" 2>/dev/null
exit $rc
EOS
)

if [ -n "${DISPLAY:-}" ] && [ "${RAVOT_DISPLAY:-}" != virtual ]; then
  [ "$RAVOT_DESKTOPS" = 1 ] || echo "wine-session: one desktop on the user's display" >&2
  RAVOT_DESKTOPS=1 bash -c "$inner" wine-session "$@"
else
  xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c "$inner" wine-session "$@"
fi
