#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page: the calendar library compiled to WebAssembly with
# Debian's emscripten, inlined with its script and style sheet into one
# file that opens straight from disk. Prints the page's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_installieren WEBPAKETE
web_umgebung

web_bauen seite web.log
seite=$(realpath build/web/web/jebeem-datum.html)
echo "Seite: $(($(stat -c %s "$seite") / 1024)) KiB, öffnen mit einem Browser:"
echo "$seite"
