#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program that opens windows under wine without any display:
# wine's null graphics driver in the wine prefix PREFIX (made on first use
# by cmake/wine.sh).
#   tests/windows/wine_ohne_bildschirm.sh PREFIX PROGRAMM.exe [ARGUMENTE...]
set -eu
prefix=$1
shift
wine_sh=$(dirname "$0")/../../cmake/wine.sh
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$prefix/.null" ]; then
  sh "$wine_sh" "$prefix" reg add 'HKCU\Software\Wine\Drivers' \
    /v Graphics /d null /f >/dev/null
  WINEPREFIX=$prefix wineserver -w
  touch "$prefix/.null"
fi
exec sh "$wine_sh" "$prefix" "$@"
