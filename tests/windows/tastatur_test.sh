#!/bin/bash
# SPDX-License-Identifier: MIT
# jebeem-datum.exe under wine on Xvfb, driven by real key presses: the tab
# order through the controls, Enter on a focused button converts, Escape
# presses nothing. What the fields show is read the way a user would take
# it: Tab into the field, copy, and read the clipboard. Ends with a
# screenshot of the window.
#   tests/windows/tastatur_test.sh PREFIX jebeem-datum.exe BILD.png
set -euo pipefail
prefix=$1
programm=$2
bild=$3
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/pakete.sh
source "$hier/../../scripts/pakete.sh"
wine_sh=$hier/../../cmake/wine.sh
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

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
WINEPREFIX=$prefix wineserver -w

# wine's own desktop, as large as the screen, draws the window's frame.
sh "$wine_sh" "$prefix" explorer /desktop=jebeem,640x480 "$programm" &
beim_ende_beenden $!
beim_ende_beenden_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }
trap 'beim_ende_beenden_wine; _aufraeumen' EXIT

fehler=0
# Waits until the clipboard holds $1 (at most 20 seconds).
zwischenablage_ist() {
  local frist=$((SECONDS + 20)) inhalt=""
  while [ "$SECONDS" -lt "$frist" ]; do
    inhalt=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$inhalt" = "$1" ] && return 0
    sleep 0.1
  done
  echo "FEHLER: $2: in der Zwischenablage steht '$inhalt', erwartet '$1'" >&2
  fehler=1
}
tasten() { xdotool key --delay 50 "$@"; }

# The window is up once the program answers keys: its calendar has the
# focus; Tab to Button1, Escape, Tab into inp_Jbeem, type behind its text
# and copy all of it.
frist=$((SECONDS + 60))
until xdotool search --name jebeem >/dev/null 2>&1 || [ "$SECONDS" -ge "$frist" ]; do
  sleep 0.2
done
echo leer | xclip -i -selection clipboard
frist=$((SECONDS + 60))
while [ "$(xclip -o -selection clipboard 2>/dev/null)" != "x" ] &&
    [ "$SECONDS" -lt "$frist" ]; do
  tasten Tab Escape Tab End x shift+Home ctrl+c
  sleep 1
  tasten BackSpace shift+Tab shift+Tab
done
zwischenablage_ist x "Escape auf Button1 hat nichts ausgelöst"

# Back on the calendar: Enter on Button1 converts 30.04.2272.
tasten Tab Return Tab ctrl+c
zwischenablage_ist "6. Vriha'vriha 524 nach der stummen Zeit" \
  "Enter auf Button1, Tab zu inp_Jbeem"

# On through Memo1 and the three lists to the year field; 523; Button2.
tasten Tab Tab Tab Tab Tab 5 2 3 Tab Return Tab ctrl+c
zwischenablage_ist "22.03.2268" "Enter auf Button2, Tab zu inp_undwiederzurueck"

# Past mem2 round to the calendar, whose arrow keys pick the day before;
# Button1 again, then Shift+Tab back.
tasten Tab Tab Left Tab Return Tab ctrl+c
zwischenablage_ist "5. Vriha'vriha 524 nach der stummen Zeit" \
  "Tab rundum zum Kalender, Pfeil links, Enter auf Button1"
tasten shift+Tab shift+Tab

# The screenshot: the screen is wine's desktop, the window on it.
sleep 1
/usr/bin/import -window root "$bild.ganz.png"
/usr/bin/convert "$bild.ganz.png" -trim +repage "$bild"
rm -f "$bild.ganz.png"
echo "Bildschirmfoto: $bild"
exit "$fehler"
