#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the window under Xvfb, clicks the first "umrechnen" (converting
# the preselected day, 30.04.2272) and saves a screenshot.
#   scripts/bildschirmfoto.sh [DATEI]   (default docs/fenster.png)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen "${BAUPAKETE[@]}" xvfb xauth xdotool imagemagick

ziel=${1:-docs/fenster.png}
programme_bauen
xvfb_starten 800x600
env LC_ALL= LC_TIME=de_DE.UTF-8 build/run/ui/jebeem-datum >/dev/null 2>&1 &
programm=$!
beim_ende_beenden "$programm"
fenster=$(fenster_abwarten "$programm" 10)
sleep 0.5
# The button's middle: 133 + 95, 168 + 12 in the client area, below the menu.
menue=$(($(xdotool getwindowgeometry "$fenster" | awk -F'[x ]' '/Geometry/ {print $5}') - 387))
xdotool mousemove --window "$fenster" 228 $((180 + menue)) click 1
sleep 0.5
mkdir -p "$(dirname "$ziel")"
import -window "$fenster" "$ziel"
echo "$ziel"
