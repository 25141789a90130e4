#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page: the calendar library compiled to WebAssembly with
# Debian's emscripten, inlined with its script and style sheet into one
# file that opens straight from disk. Prints the page's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
pakete_sicherstellen "${WEBPAKETE[@]}"
web_umgebung

# Quiet unless something fails; then the whole log.
mkdir -p build
protokoll=build/web.log
if ! { emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DJEBEEM_TESTS=OFF &&
       cmake --build build/web --target seite; } >"$protokoll" 2>&1; then
  cat "$protokoll" >&2
  exit 1
fi
seite=$(realpath build/web/web/jebeem-datum.html)
echo "Seite: $(($(stat -c %s "$seite") / 1024)) KiB, öffnen mit einem Browser:"
echo "$seite"
