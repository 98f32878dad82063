# The Wine settings of every run of this project's programs, in one place:
# sourced by scripts/wine-session.sh and by each build's wine-run.sh, which set
# WINEPREFIX themselves. No log, no offer to install .NET or an HTML engine,
# 32-bit Windows.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32
