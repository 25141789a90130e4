#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# jebeem.exe under wine beside the native Linux jebeem, in one run and in
# turns (medians of 5): 1,000,000 random days on standard input (one
# shared walk from the tie day) and one farthest day alone (mostly the
# start); then the sizes of both Windows programs and of the zip, as
# scripts/release.sh built them.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen cmake ninja-build g++ g++-mingw-w64-x86-64-posix wine \
  wine64
cmake -S . -B build/bench-linux -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DJEBEEM_UI=OFF -DJEBEEM_TESTS=OFF >/dev/null
cmake --build build/bench-linux --target jebeem >/dev/null
cmake -S . -B build/bench-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DJEBEEM_TESTS=OFF \
  >/dev/null
cmake --build build/bench-windows --target jebeem >/dev/null
wine_vorbereiten "$PWD/build/bench-windows/wine"
nativ=build/bench-linux/cli/jebeem
exe=build/bench-windows/cli/jebeem.exe

arbeitsordner_anlegen
zufallstage 1000000 20261217 >"$ARBEIT/million.txt"
echo 9999-12-31 >"$ARBEIT/ein_tag.txt"
ms() { local a; a=$(date +%s%N); "$@" <"$datei" >"$ARBEIT/aus"; echo $((($(date +%s%N) - a) / 1000000)); }
for _ in 1 2 3 4 5; do
  datei=$ARBEIT/million.txt ms "$nativ" >>"$ARBEIT/m_nativ"
  datei=$ARBEIT/million.txt ms wine "$exe" >>"$ARBEIT/m_wine"
  datei=$ARBEIT/ein_tag.txt ms "$nativ" >>"$ARBEIT/e_nativ"
  datei=$ARBEIT/ein_tag.txt ms wine "$exe" >>"$ARBEIT/e_wine"
done
# The same answers, byte for byte.
cmp <("$nativ" <"$ARBEIT/million.txt") <(wine "$exe" <"$ARBEIT/million.txt")
mn=$(median <"$ARBEIT/m_nativ"); mw=$(median <"$ARBEIT/m_wine")
en=$(median <"$ARBEIT/e_nativ"); ew=$(median <"$ARBEIT/e_wine")
echo "1 000 000 Zeilen: Linux ${mn} ms, unter wine ${mw} ms"
awk -v a="$mw" -v b="$mn" 'BEGIN { printf "Verhältnis wine/Linux: %.2f\n", a / b }'
echo "ein Tag (31.12.9999): Linux ${en} ms, unter wine ${ew} ms"
awk -v a="$ew" -v b="$en" 'BEGIN { printf "Verhältnis wine/Linux: %.1f\n", a / b }'

groesse() { if [ -f "$1" ]; then echo "$(stat -c %s "$1") Bytes"; else echo "fehlt (erst scripts/release.sh)"; fi; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/bench-windows/CMakeCache.txt)
stueck=build/release-bau/windows/_CPack_Packages/win64/ZIP/jebeem-datum-$version-win64
echo "jebeem.exe (gestrippt): $(groesse "$stueck/jebeem.exe")"
echo "jebeem-datum.exe (gestrippt): $(groesse "$stueck/jebeem-datum.exe")"
echo "Zip: $(groesse "build/release/jebeem-datum-$version-win64.zip")"
echo "Installationsprogramm: $(groesse "build/release/jebeem-datum-$version-win64.exe")"
