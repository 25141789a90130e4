#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Orca walk (orca_test.py) on the window program $1, after
# installing what it needs: Orca, speech-dispatcher, Xvfb, xdotool, the
# session bus with the accessibility bus, and the German locale in which
# Orca speaks German (as root; otherwise it names what is missing).
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
. "$hier/../../scripts/pakete.sh"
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
# Debian's Python, which has pyatspi (another python3 may come first).
exec /usr/bin/python3 "$hier/orca_test.py" "$@"
