#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks the Debian package into a scratch root and checks that it holds
# what a desktop install needs and that the installed programs run.
#   tests/paket_test.sh PAKET.deb
set -euo pipefail
paket=$1
wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
dpkg-deb -x "$paket" "$wurzel"

fehler=0
pruefe() { if ! "$@"; then echo "FEHLER: $*" >&2; fehler=1; fi; }

for datei in usr/bin/jebeem usr/bin/jebeem-datum \
    usr/share/applications/jebeem-datum.desktop \
    usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/jebeem-datum.png; do
  pruefe test -f "$wurzel/$datei"
done
abh=$(dpkg-deb -f "$paket" Depends)
for p in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n libc6; do
  pruefe grep -q "$p" <<<"$abh"
done
if command -v desktop-file-validate >/dev/null; then
  pruefe desktop-file-validate "$wurzel/usr/share/applications/jebeem-datum.desktop"
fi

pruefe grep -q '^jebeem [0-9]' <("$wurzel/usr/bin/jebeem" --version)
pruefe test "$("$wurzel/usr/bin/jebeem" 2270-12-17)" = \
  "1. Nargo'nargo 524 nach der Stummen Zeit"

# The window program runs until it is ended; alive after two seconds, it
# has started (timeout's status 124).
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$wurzel/usr/bin/jebeem-datum" || status=$?
pruefe test "$status" -eq 124

if [ "$fehler" -eq 0 ]; then
  echo "Paket in Ordnung: $(basename "$paket")"
  echo "1 passed, 0 failed"
else
  echo "0 passed, 1 failed"
fi
exit "$fehler"
