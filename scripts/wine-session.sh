#!/usr/bin/env bash
# wine-session.sh BUILD_DIR COMMAND...
# Runs COMMAND with the build's Wine prefix ready and an X display: the user's
# display when there is one (and RAVOT_DISPLAY is not "virtual"), else a virtual
# 1024x768 screen, the size the tests measure against.
set -euo pipefail
build=$(cd "$1" && pwd); shift
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32

inner=$(cat <<'EOS'
set -e
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine-session: creating the Wine prefix (once per build folder)"
  wineboot -i >/dev/null 2>&1 || true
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
