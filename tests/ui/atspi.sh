#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a window test where screen readers meet the window: on an X server
# (Xvfb), with a session bus of its own and the accessibility bus on it.
#   atspi.sh --orca PROGRAMM   Orca reads the window (orca_test.py)
#   atspi.sh TEST [ARG...]     a Qt test, on the xcb platform with the
#                              accessibility always on
# Installs first what it needs: Orca, speech-dispatcher, Xvfb, xdotool,
# the buses, and the German locale in which Orca speaks German (as root;
# otherwise it names what is missing).
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
. "$hier/../../scripts/skripthilfen.sh"
pakete_sicherstellen orca speech-dispatcher xvfb xauth xdotool dbus-daemon \
  at-spi2-core python3-pyatspi locales
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Es fehlt die Locale de_DE.UTF-8. Bitte erzeugen mit:" >&2
    echo "  sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8" >&2
    exit 1
  fi
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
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
