#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a window test on a fresh X server of its own (Xvfb), where clicks
# and keys sent with xdotool reach the window through X as a user's do.
# Installs nothing: where Xvfb, xauth or xdotool is missing it fails and
# names the package (scripts/test.sh installs them before the first build).
#   tests/ui/mit_xvfb.sh PROGRAMM [ARGUMENTE...]
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/skripthilfen.sh
source "$hier/../../scripts/skripthilfen.sh"
werkzeug_verlangen xvfb-run xvfb
werkzeug_verlangen Xvfb xvfb
werkzeug_verlangen xauth xauth
werkzeug_verlangen xdotool xdotool
# Under LeakSanitizer, what the X11 platform's libraries keep is theirs.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$hier/lsan_xcb.supp
exec xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" \
  env QT_QPA_PLATFORM=xcb "$@"
