#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer as a user runs it, under wine in a fresh prefix:
# silent install (/S) for the user, then jebeem found through the user's
# PATH in a new console, the window's Start-menu entry and the "Apps"
# entry; then the silent uninstall takes all of it away again, the PATH
# entry too, and leaves the rest of the PATH as it was.
#   tests/installer_test.sh INSTALLER.exe PREFIX
set -euo pipefail
installer=$(realpath "$1")
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
fehler() { echo "installer_test: $*" >&2; exit 1; }

wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ \
  /d 'C:\Werkzeuge;%USERPROFILE%\bin' /f >/dev/null
wine "$installer" /S
# Paths inside the prefix, as wine names them for Linux.
unix() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')"; }
ordner="$(unix '%LOCALAPPDATA%')/Programs/J'ebeem-Datum"
startmenue="$(unix '%APPDATA%')/Microsoft/Windows/Start Menu/Programs"
for datei in jebeem.exe jebeem-datum.exe LIESMICH.txt LICENSE.txt Deinstallieren.exe; do
  [ -f "$ordner/$datei" ] || fehler "$datei fehlt in $ordner."
done
[ -f "$startmenue/J'ebeem-Datum.lnk" ] || fehler "Der Eintrag im Startmenü fehlt."
pfad=$(wine reg query 'HKCU\Environment' /v Path | tr -d '\r')
[[ $pfad == *'C:\Werkzeuge;%USERPROFILE%\bin;'*"J'ebeem-Datum"* ]] ||
  fehler "Der PATH des Benutzers nennt den Programmordner nicht: $pfad"
# A new console finds jebeem through the PATH.
antwort=$(wine cmd /c jebeem 2272-04-30 | tr -d '\r')
[ "$antwort" = "6. Vriha'vriha 524 nach der stummen Zeit" ] ||
  fehler "jebeem in einer neuen Konsole antwortet: $antwort"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\JebeemDatum' \
  /v QuietUninstallString >/dev/null || fehler "Der Eintrag unter Apps fehlt."

# The uninstaller copies itself away and returns at once; its copy ends
# with the folder gone.
wine "$ordner/Deinstallieren.exe" /S
for _ in $(seq 600); do
  [ -e "$ordner" ] || break
  sleep 0.1
done
[ ! -e "$ordner" ] || fehler "Nach der Deinstallation steht noch $ordner."
[ ! -e "$startmenue/J'ebeem-Datum.lnk" ] || fehler "Der Eintrag im Startmenü blieb."
pfad=$(wine reg query 'HKCU\Environment' /v Path | tr -d '\r')
[[ $pfad == *'C:\Werkzeuge;%USERPROFILE%\bin' && $pfad != *ebeem* ]] ||
  fehler "Der PATH nach der Deinstallation: $pfad"
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\JebeemDatum' >/dev/null 2>&1; then
  fehler "Der Eintrag unter Apps blieb."
fi
wineserver -k
echo "Installationsprogramm: installiert und deinstalliert still."
