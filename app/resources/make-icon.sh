#!/usr/bin/env bash
# make-icon.sh OUT.ico: draws the program's icon (the idle window's blue, the
# away moon, a "z") at 32 and 16 pixels with ImageMagick.
set -euo pipefail
out=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -size 32x32 xc:none \
  -fill '#0000ff' -draw 'roundrectangle 0,0 31,31 6,6' \
  -fill '#fff4be' -draw 'circle 13,18 13,8' \
  -fill '#0000ff' -draw 'circle 18,14 18,6' \
  -stroke white -strokewidth 2 -fill none -draw 'polyline 20,5 27,5 20,12 27,12' \
  "$tmp/icon32.png"
convert "$tmp/icon32.png" -resize 16x16 "$tmp/icon16.png"
convert "$tmp/icon32.png" "$tmp/icon16.png" "$out"
