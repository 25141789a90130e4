#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time (start to window mapped) and resident memory once shown,
# of the window program beside `zenity --calendar`, under Xvfb, over
# several runs, in one go. Prints medians and the ratios.
#   scripts/startzeit.sh [LAEUFE]   (default 7)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen "${BAUPAKETE[@]}" xvfb xauth xdotool zenity

laeufe=${1:-7}
programme_bauen
xvfb_starten 1024x768
arbeitsordner_anlegen

# One run: milliseconds to the first visible window, and resident kB.
messen() {
  local anfang ende pid rss
  anfang=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  beim_ende_beenden "$pid"
  fenster_abwarten "$pid" >/dev/null
  ende=$(date +%s%N)
  sleep 0.5
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(((ende - anfang) / 1000000)) $rss"
}

for _ in $(seq "$laeufe"); do
  messen env LC_ALL= LC_TIME=de_DE.UTF-8 build/run/ui/jebeem-datum >>"$ARBEIT/fenster"
  messen zenity --calendar --title=Datum >>"$ARBEIT/zenity"
done
fz=$(cut -d' ' -f1 "$ARBEIT/fenster" | median)
fm=$(cut -d' ' -f2 "$ARBEIT/fenster" | median)
zz=$(cut -d' ' -f1 "$ARBEIT/zenity" | median)
zm=$(cut -d' ' -f2 "$ARBEIT/zenity" | median)
echo "Läufe: $laeufe (Median)"
echo "jebeem-datum:     Start ${fz} ms, Speicher ${fm} kB"
echo "zenity --calendar: Start ${zz} ms, Speicher ${zm} kB"
awk -v a="$fz" -v b="$zz" -v c="$fm" -v d="$zm" 'BEGIN {
  printf "Verhältnis Start: %.2f (Ziel höchstens 0,70)\n", a / b
  printf "Verhältnis Speicher: %.2f (Ziel höchstens 0,60)\n", c / d }'
