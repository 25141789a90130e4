#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renews docs/plasma.png: the Plasma calendar plugin as built in
# build/make, asked by Plasma's own calendar model and plugin manager
# (org.kde.plasma.workspace.calendar, from plasma-workspace) for April
# 2272, drawn by desktop/plasma/vorschau.qml under Xvfb. The clock's own
# popup needs a running plasmashell; the grid here is a plain drawing of
# what that model holds: each day's number with the plugin's dayLabel, and
# the selected day's label as the header line.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen plasma-workspace qmlscene xvfb xdotool imagemagick
plugin=$PWD/build/make/plugins/plasmacalendarplugins/jebeemdatum.so
if [ ! -f "$plugin" ]; then
  echo "Erst bauen: cmake --build build/make --target jebeemdatum" >&2
  exit 1
fi
arbeitsordner_anlegen
mkdir -m 700 "$ARBEIT/laufzeit"
sed "s|@PLUGIN@|$plugin|" desktop/plasma/vorschau.qml >"$ARBEIT/vorschau.qml"
xvfb_starten 470x430
HOME=$ARBEIT XDG_RUNTIME_DIR=$ARBEIT/laufzeit QT_PLUGIN_PATH=$PWD/build/make/plugins \
  LC_ALL=de_DE.UTF-8 qmlscene --frameless "$ARBEIT/vorschau.qml" >/dev/null 2>&1 &
beim_ende_beenden $!
fenster_abwarten $! >/dev/null
sleep 2
import -window root docs/plasma.png
echo "$PWD/docs/plasma.png"
