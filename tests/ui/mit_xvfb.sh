#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a window test on a fresh X server of its own (Xvfb), where clicks
# and keys sent with xdotool reach the window through X as a user's do.
#   tests/ui/mit_xvfb.sh PROGRAMM [ARGUMENTE...]
# Exits with 77 (skipped) when a tool it needs is missing.
for werkzeug in xvfb-run xauth Xvfb xdotool; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "$werkzeug fehlt (Debian: xvfb xauth xdotool) - Test übersprungen." >&2
    exit 77
  fi
done
exec xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" \
  env QT_QPA_PLATFORM=xcb "$@"
