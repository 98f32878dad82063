#!/usr/bin/env bash
# The program's main job on this machine: ravot idle beside the stand-in chat
# client, under Wine. On your display (when DISPLAY is set) you use it yourself:
# click the splash, type an away message, press "start"; "&opt" > "close ravot"
# ends it. Without a display, a short scripted walk-through runs on a virtual
# one, prints what the chat room heard and saves out/walkthrough.png.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
. scripts/build-settings.sh

bash scripts/setup.sh
configure_win build/win
cmake --build build/win -j "$jobs" --target shipped standin-client walkthrough >/dev/null
bin=$root/build/win/bin

if [ -n "${DISPLAY:-}" ] && [ "${RAVOT_DISPLAY:-}" != virtual ]; then
  echo "ravot idle is starting beside the stand-in client on $DISPLAY."
  echo "Click the splash, type an away message, press start; &opt > close ravot ends it."
  RAVOT_WINEPREFIX="$root/build/win/wineprefix-run" bash scripts/wine-session.sh build/win bash -c '
    wine "$1/standin-client.exe" --room Lobby &
    wine "$1/ravot-idle.exe"' run "$bin"
else
  mkdir -p out
  shot_unix="$root/out/walkthrough.bmp"
  RAVOT_DISPLAY=virtual bash scripts/wine-session.sh build/win bash -c '
    "$1/../wine-run.sh" "$1/walkthrough.exe" "$(winepath -w "$2")"' run "$bin" "$shot_unix"
  convert "$shot_unix" "$root/out/walkthrough.png" && rm -f "$shot_unix"
  echo "screenshot: out/walkthrough.png"
fi
