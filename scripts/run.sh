#!/usr/bin/env bash
# The program's main job on this machine: ravot idle beside the stand-in chat
# client, under Wine. On your display (when DISPLAY is set) you use it yourself:
# click the splash, type an away message, press "start"; "&opt" > "close ravot"
# ends it. Without a display, a short scripted walk-through runs on a virtual
# one, prints what the chat room heard and saves out/walkthrough.png;
# RAVOT_DPI=144 runs it at 144 dots per inch instead, in a Wine prefix of its
# own, and saves out/walkthrough-144dpi.png.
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
  name=walkthrough settings=()
  if [ -n "${RAVOT_DPI:-}" ]; then
    # A prefix with the tests' settings (the virtual desktop) and these dots
    # per inch, which Wine reads as its programs start.
    name=walkthrough-${RAVOT_DPI}dpi
    export RAVOT_WINEPREFIX="$root/build/win/wineprefix-${RAVOT_DPI}dpi"
    dpi_settings="$root/build/win/dpi-$RAVOT_DPI.reg"
    {
      printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts]\n"LogPixels"=dword:%08x\n\n' "$RAVOT_DPI"
      printf '[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]\n'
      printf '"LogPixels"=dword:%08x\n' "$RAVOT_DPI"
    } >"$dpi_settings"
    settings=("$root/scripts/wine-tests.reg" "$dpi_settings")
  fi
  shot_unix="$root/out/$name.bmp"
  RAVOT_DISPLAY=virtual bash scripts/wine-session.sh build/win bash -c '
    bin=$1 shot=$2; shift 2
    for reg in "$@"; do wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1; done
    [ $# -eq 0 ] || wineserver -w
    wine "$bin/walkthrough.exe" "$(winepath -w "$shot")"' run "$bin" "$shot_unix" "${settings[@]}"
  convert "$shot_unix" "$root/out/$name.png" && rm -f "$shot_unix"
  echo "screenshot: out/$name.png"
fi
