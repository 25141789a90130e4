#!/bin/bash
# SPDX-License-Identifier: MIT
# jebeem-datum.exe under wine on Xvfb, driven by real key presses: the tab
# order through the controls, Enter and Space on a focused button convert,
# Enter elsewhere and Escape press nothing. What the fields show is read
# the way a user would take it: Tab into the field, copy, and read the
# clipboard. Ends with a screenshot of the window after converting
# 30.04.2272 with its first button.
#   tests/windows/tastatur_test.sh PREFIX jebeem-datum.exe BILD.png
# Exits with 77 (skipped) when a tool it needs is missing.
set -euo pipefail
prefix=$1
programm=$2
bild=$3
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/skripthilfen.sh
source "$hier/../../scripts/skripthilfen.sh"
wine_sh=$hier/../../cmake/wine.sh
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

for werkzeug in Xvfb xdotool xclip import convert compare wine wineserver; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "$werkzeug fehlt (Debian: xvfb xdotool xclip imagemagick wine)" \
      "- Test übersprungen." >&2
    exit 77
  fi
done

fenstertitel="Datum nach J'ebeem-Datum"
ergebnis_30_04="6. Vriha'vriha 524 nach der stummen Zeit"

xvfb_starten 640x480
# The prefix, with wine's own Tahoma (Debian's fonts-wine) where wine
# looks for fonts, and the German short date as Windows writes it.
sh "$wine_sh" "$prefix" reg add 'HKCU\Control Panel\International' \
  /v sShortDate /d dd.MM.yyyy /f >/dev/null
if [ -d /usr/share/wine/fonts ]; then
  for schrift in tahoma.ttf tahomabd.ttf marlett.ttf; do
    [ -f "/usr/share/wine/fonts/$schrift" ] &&
      cp -n "/usr/share/wine/fonts/$schrift" "$prefix/drive_c/windows/Fonts/"
  done
fi
timeout 60 env WINEPREFIX="$prefix" wineserver -w || true

# wine's own desktop, as large as the screen, draws the window's frame.
sh "$wine_sh" "$prefix" explorer /desktop=jebeem,640x480 "$programm" &
beim_ende_beenden $!
beim_ende_beenden_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }
trap 'beim_ende_beenden_wine; _aufraeumen' EXIT

# The program's window, not wine's desktop (named "jebeem - Wine
# desktop", and there first): keys sent before the window is up and has
# the focus would go to the desktop and be lost. Once X gives the focus to
# the program's own X window, the window has been activated, and its
# calendar holds the focus.
fenster=""
frist=$((SECONDS + 90))
while [ "$SECONDS" -lt "$frist" ]; do
  fenster=$(xdotool search --onlyvisible --name "^$fenstertitel\$" \
    2>/dev/null | head -n 1 || true)
  [ -n "$fenster" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$fenster" ] &&
    break
  sleep 0.2
done
if [ -z "$fenster" ] || [ "$(xdotool getwindowfocus 2>/dev/null)" != "$fenster" ]; then
  echo "FEHLER: das Fenster \"$fenstertitel\" hat nach 90 Sekunden nicht" \
    "den Tastaturfokus (Fenster: '${fenster:-keins}')" >&2
  exit 1
fi

fehler=0
# The clipboard's text. wine offers its text to X as UTF8_STRING (among
# others); STRING would be Latin-1 at best.
zwischenablage() {
  timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true
}
# Waits until the clipboard holds $1 (at most 20 seconds): wine publishes
# a copy to X from its own clipboard thread, a moment after Ctrl+C.
zwischenablage_ist() {
  local frist=$((SECONDS + 20)) inhalt=""
  while [ "$SECONDS" -lt "$frist" ]; do
    inhalt=$(zwischenablage)
    [ "$inhalt" = "$1" ] && return 0
    sleep 0.1
  done
  echo "FEHLER: $2: in der Zwischenablage steht '$inhalt', erwartet '$1'" >&2
  fehler=$((fehler + 1))
  if timeout 30 import -window root "$bild.fehler$fehler.png"; then
    echo "Bildschirm dabei: $bild.fehler$fehler.png" >&2
  fi

}
tasten() { xdotool key --clearmodifiers --delay 50 "$@"; }
# Before each copy the clipboard gets other text, so that only a new copy
# can pass.
ablage_leeren() {
  echo leer | timeout 5 xclip -i -selection clipboard
  local frist=$((SECONDS + 10))
  until [ "$(zwischenablage)" = leer ] || [ "$SECONDS" -ge "$frist" ]; do
    sleep 0.1
  done
}

# From the calendar: Tab to Button1 and Escape; Tab into inp_Jbeem, type
# behind its (empty) text, Enter there, and copy all of it. Had Escape or
# Enter pressed a button, the result would stand before the x.
ablage_leeren
tasten Tab Escape Tab End x Return shift+Home ctrl+c
zwischenablage_ist x "Escape auf Button1 oder Enter in inp_Jbeem hat etwas ausgelöst"

# Back to the calendar: Enter on Button1 converts 30.04.2272.
ablage_leeren
tasten BackSpace shift+Tab shift+Tab Tab Return Tab ctrl+c
zwischenablage_ist "$ergebnis_30_04" "Enter auf Button1, Tab zu inp_Jbeem"

# On through Memo1 and the three lists to the year field; 523; Button2.
ablage_leeren
tasten Tab Tab Tab Tab Tab 5 2 3 Tab Return Tab ctrl+c
zwischenablage_ist "22.03.2268" "Enter auf Button2, Tab zu inp_undwiederzurueck"

# Past mem2 round to the calendar and Space on Button1, which converts
# 30.04.2272 again and sets the year field back to 524; Shift+Tab back
# round to the year field. (Picking another day with the arrow keys is
# left out: wine's month calendar does not answer keys, Windows' does.)
ablage_leeren
tasten Tab Tab Tab space shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
  ctrl+c
zwischenablage_ist 524 \
  "Tab rundum zum Kalender, Leertaste auf Button1, Umschalt+Tab zu spe_jahr"

# On to the calendar for the picture, Button1's result beside it.
tasten Tab Tab Tab Tab

# The screenshot: the screen is wine's desktop, the window on it, trimmed
# to the window. Taken once two shots in a row agree (at most 10 seconds).
frist=$((SECONDS + 10))
timeout 30 import -window root "$bild.ganz.png"
while [ "$SECONDS" -lt "$frist" ]; do
  sleep 0.3
  timeout 30 import -window root "$bild.neu.png"
  if compare -metric AE "$bild.ganz.png" "$bild.neu.png" null: 2>/dev/null; then
    break
  fi
  mv "$bild.neu.png" "$bild.ganz.png"
done
convert "$bild.ganz.png" -trim +repage "$bild"
rm -f "$bild.ganz.png" "$bild.neu.png"
echo "Bildschirmfoto: $bild"
if [ "$fehler" -ne 0 ]; then
  exit 1
fi
echo "Tastaturtest bestanden."
