#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks the Debian package into a scratch root and checks that it holds
# what a desktop install needs, that apt could install it here, that the
# installed programs run and carry every hardening of Debian's build flags;
# then lintian and appstreamcli judge it and must find no error and no
# warning.
#   tests/paket_test.sh PAKET.deb
set -euo pipefail
paket=$1
wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
dpkg-deb -x "$paket" "$wurzel"

fehler=0
pruefe() { if ! "$@"; then echo "FEHLER: $*" >&2; fehler=1; fi; }

metainfo=usr/share/metainfo/invalid.jebeem_datum.JebeemDatum.metainfo.xml
for datei in usr/bin/jebeem usr/bin/jebeem-datum \
    usr/share/applications/jebeem-datum.desktop "$metainfo" \
    usr/share/man/man1/jebeem.1.gz usr/share/man/man1/jebeem-datum.1.gz \
    usr/share/doc/jebeem-datum/copyright usr/share/doc/jebeem-datum/changelog.gz \
    usr/share/bash-completion/completions/jebeem \
    usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/jebeem-datum.png; do
  pruefe test -f "$wurzel/$datei"
done
abh=$(dpkg-deb -f "$paket" Depends)
# fonts-liberation2: Liberation Sans, the window's stand-in for Tahoma.
for p in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n libc6 \
    fonts-liberation2; do
  pruefe grep -q "$p" <<<"$abh"
done
# Every dependency can be met from this system's archives.
pruefe apt-get install -s -qq "$(realpath "$paket")" >/dev/null
if command -v desktop-file-validate >/dev/null; then
  pruefe desktop-file-validate "$wurzel/usr/share/applications/jebeem-datum.desktop"
fi

for programm in jebeem jebeem-datum; do
  haertung=$(hardening-check "$wurzel/usr/bin/$programm" || true)
  for punkt in 'Position Independent Executable' 'Stack protected' \
      'Fortify Source functions' 'Read-only relocations' 'Immediate binding'; do
    pruefe grep -q "^ $punkt: yes" <<<"$haertung"
  done
done

# The window carries its icon inside the program.
pruefe grep -q 'IHDR' "$wurzel/usr/bin/jebeem-datum"

pruefe grep -q '^jebeem [0-9]' <("$wurzel/usr/bin/jebeem" --version)
pruefe test "$("$wurzel/usr/bin/jebeem" 2270-12-17)" = \
  "1. Nargo'nargo 524 nach der Stummen Zeit"

# The window program runs until it is ended; alive after two seconds, it
# has started (timeout's status 124).
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$wurzel/usr/bin/jebeem-datum" || status=$?
pruefe test "$status" -eq 124

# Lintian's errors and warnings; its infos (among them English spelling
# checks on German words) are left to the reader.
befund=$(lintian --fail-on error,warning "$paket" 2>&1 | grep -v 'root privileges' || true)
pruefe test -z "$(grep -E '^[EW]:' <<<"$befund")"
[ -z "$befund" ] || echo "$befund"
pruefe appstreamcli validate --no-net "$wurzel/$metainfo"

if [ "$fehler" -eq 0 ]; then
  echo "Paket in Ordnung: $(basename "$paket")"
  echo "1 passed, 0 failed"
else
  echo "0 passed, 1 failed"
fi
exit "$fehler"
