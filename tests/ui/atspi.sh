#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a window test where screen readers meet the window: on an X server
# (Xvfb), with a session bus of its own and the accessibility bus on it.
#   atspi.sh --orca PROGRAMM   Orca reads the window (orca_test.py)
#   atspi.sh TEST [ARG...]     a Qt test, on the xcb platform with the
#                              accessibility always on
# Installs nothing: where Orca, speech-dispatcher, Xvfb, xdotool, the
# buses or the German locale in which Orca speaks German are missing, it
# fails and names the package (scripts/test.sh installs them first).
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
. "$hier/../../scripts/skripthilfen.sh"
werkzeug_verlangen xvfb-run xvfb
werkzeug_verlangen xauth xauth
werkzeug_verlangen xdotool xdotool
werkzeug_verlangen dbus-run-session dbus-daemon
werkzeug_verlangen dbus-send dbus-daemon
if [ "${1:-}" = --orca ]; then
  werkzeug_verlangen orca orca
  werkzeug_verlangen speech-dispatcher speech-dispatcher
  if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
    echo "Es fehlt der Bus der Bildschirmleser aus dem Debian-Paket at-spi2-core." >&2
    exit 1
  fi
  if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "Es fehlt pyatspi aus dem Debian-Paket python3-pyatspi." >&2
    exit 1
  fi
fi
# The whole list first: grep -q ends early, which under pipefail would
# fail the pipe when locale writes on.
if ! grep -qix 'de_DE\.utf-\?8' <<<"$(locale -a 2>/dev/null)"; then
  echo "Es fehlt die Locale de_DE.UTF-8 (Debian-Paket locales-all, oder" \
    "mit dem Paket locales: localedef -i de_DE -f UTF-8 de_DE.UTF-8)." >&2
  exit 1
fi

if [ "${1:-}" = --orca ]; then
  # Debian's Python, which has pyatspi (another python3 may come first).
  exec /usr/bin/python3 "$hier/orca_test.py" "${@:2}"
fi
if [ "${1:-}" = --im-bus ]; then
  # Qt turns its accessibility on only when it finds the accessibility
  # bus running: started here by asking for its address.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${@:2}"
fi
exec dbus-run-session -- bash "$0" --im-bus "$@"
