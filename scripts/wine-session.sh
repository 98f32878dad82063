#!/usr/bin/env bash
# wine-session.sh BUILD_DIR COMMAND...
# Runs COMMAND with a Wine prefix ready and an X display: the user's display when
# there is one (and RAVOT_DISPLAY is not "virtual"), else a virtual 1024x768
# screen, the size the tests measure against.
# The prefix is BUILD_DIR/wineprefix, set up for the tests (scripts/wine-tests.reg),
# unless RAVOT_WINEPREFIX names another one (which then gets no test settings).
set -euo pipefail
build=$(cd "$1" && pwd); shift
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="${RAVOT_WINEPREFIX:-$build/wineprefix}"
export RAVOT_PREFIX_SETTINGS=""
[ -z "${RAVOT_WINEPREFIX:-}" ] && RAVOT_PREFIX_SETTINGS="$here/wine-tests.reg"
. "$here/wine-env.sh"

inner=$(cat <<'EOS'
set -e
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine-session: creating the Wine prefix (once per build folder)"
  wineboot -i >/dev/null 2>&1 || true
  if [ -n "$RAVOT_PREFIX_SETTINGS" ]; then
    wine regedit /S "$(winepath -w "$RAVOT_PREFIX_SETTINGS")" >/dev/null 2>&1 || true
  fi
  wineserver -w
fi
set +e
"$@"
rc=$?
wineserver -k 2>/dev/null
exit $rc
EOS
)

if [ -n "${DISPLAY:-}" ] && [ "${RAVOT_DISPLAY:-}" != virtual ]; then
  bash -c "$inner" wine-session "$@"
else
  xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c "$inner" wine-session "$@"
fi
