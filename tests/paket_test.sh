#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks each Debian package into a scratch root and checks that it holds
# what a desktop install needs, that apt could install it here, that the
# installed programs run and carry every hardening of Debian's build flags;
# then lintian (and appstreamcli for the window's) judge it and must find
# no error and no warning. The packages of the desktops' clocks: the GNOME
# Shell extension where GNOME Shell looks for it, for the shell versions it
# is written for; the Plasma calendar plugin where its Plasma's Qt looks,
# without the other Qt. The window's package depends on neither desktop.
#   tests/paket_test.sh PAKET.deb...
set -euo pipefail
wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT

fehler=0
bestanden=0
durchgefallen=0
pruefe() { if ! "$@"; then echo "FEHLER: $*" >&2; fehler=1; fi; }

# Lintian's errors and warnings; its infos (among them English spelling
# checks on German words) are left to the reader.
lintian_pruefen() {
  local befund
  befund=$(lintian --fail-on error,warning "$1" 2>&1 | grep -v 'root privileges' || true)
  pruefe test -z "$(grep -E '^[EW]:' <<<"$befund")"
  [ -z "$befund" ] || echo "$befund"
}

# Every dependency can be met from this system's archives, or from the
# window's package among the packages checked (the GNOME Shell extension
# asks its jebeem).
installierbar() {
  local mit=()
  [ -z "$fensterpaket" ] || [ "$1" = "$fensterpaket" ] || mit=("$fensterpaket")
  apt-get install -s -qq "$(realpath "$1")" "${mit[@]}" >/dev/null
}

fenster_paket() {
local paket=$1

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
pruefe installierbar "$paket"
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

lintian_pruefen "$paket"
pruefe appstreamcli validate --no-net "$wurzel/$metainfo"
# The window's package needs neither desktop.
pruefe test -z "$(grep -Eio 'gnome|plasma|kf5|qt5' <<<"$abh" || true)"
}

gnome_paket() {
  local paket=$1 uuid=jebeem-datum@jebeem-datum.invalid abh
  local ordner=$wurzel/usr/share/gnome-shell/extensions/$uuid
  for datei in metadata.json extension.js anzeige.js einstellungen.js \
      prefs.js stylesheet.css \
      ../../../glib-2.0/schemas/org.gnome.shell.extensions.jebeem-datum.gschema.xml \
      ../../../doc/gnome-shell-extension-jebeem-datum/copyright; do
    pruefe test -f "$ordner/$datei"
  done
  # JavaScript, CSS, JSON and the schema's XML only: nothing compiled.
  pruefe test -z "$(find "$wurzel" -type f ! -name '*.js' ! -name '*.css' \
    ! -name '*.json' ! -name '*.xml' ! -name copyright ! -name '*.gz')"
  pruefe test "$(dpkg-deb -f "$paket" Architecture)" = all
  # The folder is named by the uuid; the shell versions are the ones the
  # package depends on: 43 alone, or 45 and later.
  abh=$(dpkg-deb -f "$paket" Depends)
  pruefe grep -q "\"uuid\": \"$uuid\"" "$ordner/metadata.json"
  pruefe grep -q 'jebeem-datum (>= ' <<<"$abh"
  if grep -q 'gnome-shell (>= 43~), gnome-shell (<< 44~)' <<<"$abh"; then
    pruefe grep -q '"shell-version": \["43"\]' "$ordner/metadata.json"
  else
    pruefe grep -q 'gnome-shell (>= 45~)' <<<"$abh"
    pruefe grep -q '"shell-version": \["45"' "$ordner/metadata.json"
  fi
  pruefe installierbar "$paket"
  lintian_pruefen "$paket"
}

plasma_paket() {
  local paket=$1 plugin qt
  # Built for the Plasma of this release: Qt 6 / KF6 or Qt 5 / KF5.
  if [ -d "$wurzel/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6" ]; then
    qt=6
  else
    qt=5
  fi
  plugin=$wurzel/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt$qt/plugins/plasmacalendarplugins/jebeemdatum.so
  pruefe test -f "$plugin"
  pruefe test -f "${plugin%.so}/JebeemDatumConfig.qml"
  pruefe test -f "$wurzel/usr/share/qlogging-categories$qt/jebeemdatum.categories"
  pruefe test -f "$wurzel/usr/share/doc/plasma-calendar-jebeem-datum/copyright"
  pruefe test "$(dpkg-deb -f "$paket" Section)" = kde
  pruefe test "$(dpkg-deb -f "$paket" Multi-Arch)" = same
  local abh
  abh=$(dpkg-deb -f "$paket" Depends)
  pruefe grep -q "libkf${qt}calendarevents${qt}" <<<"$abh"
  pruefe grep -q "libqt${qt}core" <<<"$abh"
  pruefe grep -q "plasma-workspace (>= 4:$([ $qt = 6 ] && echo 6 || echo 5.27)~)" <<<"$abh"
  pruefe grep -q "plasma-workspace (<< 4:$([ $qt = 6 ] && echo 7 || echo 5.28)~)" <<<"$abh"
  pruefe test -z "$(readelf -d "$plugin" | grep "Qt$((11 - qt))" || true)"
  local haertung
  haertung=$(hardening-check "$plugin" || true)
  for punkt in 'Stack protected' 'Fortify Source functions' \
      'Read-only relocations' 'Immediate binding'; do
    pruefe grep -q "^ $punkt: yes" <<<"$haertung"
  done
  pruefe installierbar "$paket"
  lintian_pruefen "$paket"
}

fensterpaket=""
for paket in "$@"; do
  if [ "$(dpkg-deb -f "$paket" Package)" = jebeem-datum ]; then
    fensterpaket=$(realpath "$paket")
  fi
done

for paket in "$@"; do
  rm -rf "${wurzel:?}"/*
  dpkg-deb -x "$paket" "$wurzel"
  fehler=0
  case $(dpkg-deb -f "$paket" Package) in
    jebeem-datum) fenster_paket "$paket" ;;
    gnome-shell-extension-jebeem-datum) gnome_paket "$paket" ;;
    plasma-calendar-jebeem-datum) plasma_paket "$paket" ;;
    *) echo "FEHLER: unbekanntes Paket $paket" >&2; fehler=1 ;;
  esac
  if [ "$fehler" -eq 0 ]; then
    echo "Paket in Ordnung: $(basename "$paket")"
    bestanden=$((bestanden + 1))
  else
    durchgefallen=$((durchgefallen + 1))
  fi
done
echo "$bestanden passed, $durchgefallen failed"
[ "$durchgefallen" -eq 0 ]
