#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the npm package jebeem-kalender: the calendar library compiled to
# WebAssembly with Debian's emscripten, as an ES module with the module
# inlined, its types and README, packed by npm. Prints the tarball's path
# last.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen "${WEBPAKETE[@]}"
# npm: the machine's own where there is one, else Debian's.
command -v npm >/dev/null || pakete_sicherstellen npm
web_umgebung

web_bauen npm_paket npm.log
paket=$(realpath build/web/npm/jebeem-kalender-*.tgz)
echo "npm-Paket: $(($(stat -c %s "$paket") / 1024)) KiB, installieren mit:"
echo "  npm install $paket"
echo "$paket"
