#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows zip as a user gets it: unpacked into an empty folder, it
# holds both programs, the read-me and the licence; jebeem.exe answers
# under wine from there; both programs are marked for address-space
# randomisation with 64-bit addresses and for data execution prevention.
#   tests/zip_test.sh ZIP PREFIX
set -euo pipefail
zip=$(realpath "$1")
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
fehler=0
pruefe() { if ! "$@"; then echo "FEHLER: $*" >&2; fehler=1; fi; }

(cd "$ordner" && unzip -q "$zip")
inhalt=$(find "$ordner" -type f -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ')
stamm=$(basename "$zip" .zip)
pruefe test "$inhalt" = "$stamm/LICENSE.txt $stamm/LIESMICH.txt $stamm/jebeem-datum.exe $stamm/jebeem.exe "

for exe in jebeem.exe jebeem-datum.exe; do
  merkmale=$(x86_64-w64-mingw32-objdump -p "$ordner/$stamm/$exe")
  for merkmal in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    pruefe grep -q "^[[:space:]]*$merkmal\$" <<<"$merkmale"
  done
done

antwort=$(WINEPREFIX=$2 "$(dirname "$0")/../cmake/wine.sh" "$2" \
  "$ordner/$stamm/jebeem.exe" 2272-04-30 | tr -d '\r')
pruefe test "$antwort" = "6. Vriha'vriha 524 nach der stummen Zeit"

if [ "$fehler" -eq 0 ]; then
  echo "Zip in Ordnung: $(basename "$zip")"
fi
exit "$fehler"
