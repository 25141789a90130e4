#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program under wine in the wine prefix PREFIX, which is
# made on first use (wineboot, about half a minute; one maker at a time):
#   cmake/wine.sh PREFIX PROGRAMM.exe [ARGUMENTE...]
# wine's own messages stay off unless WINEDEBUG says otherwise; no Mono or
# Gecko is asked for.
set -eu
WINEPREFIX=$1
shift
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wineboot -i >/dev/null 2>&1
      wineserver -w
    fi
  ) 9>"$WINEPREFIX.sperre"
fi
exec wine "$@"
