#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a window test on a fresh X server of its own (Xvfb), where clicks
# and keys sent with xdotool reach the window through X as a user's do.
# Installs Xvfb and xdotool where they are missing (as root); exits with
# 77 (skipped) when they cannot be had.
#   tests/ui/mit_xvfb.sh PROGRAMM [ARGUMENTE...]
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/skripthilfen.sh
source "$hier/../../scripts/skripthilfen.sh"
if ! (pakete_sicherstellen xvfb xauth xdotool) >&2; then
  echo "Xvfb oder xdotool fehlt - Test übersprungen." >&2
  exit 77
fi
# Under LeakSanitizer, what the X11 platform's libraries keep is theirs.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$hier/lsan_xcb.supp
exec xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" \
  env QT_QPA_PLATFORM=xcb "$@"
