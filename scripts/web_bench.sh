#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The farthest forward walk natively (Google Benchmark) and in the page's
# WebAssembly module (node), in turns in one run; prints the medians and
# their ratio. Then the page's start in Chromium, Firefox ESR and WebKitGTK:
# the time from navigation to the first possible conversion.
#   scripts/web_bench.sh [DURCHGAENGE]   (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen "${BAUPAKETE[@]}" libbenchmark-dev "${WEBPAKETE[@]}" \
  chromium chromium-driver firefox-esr webkit2gtk-driver gir1.2-webkit2-4.1 \
  python3-gi python3-selenium xvfb
durchgaenge=${1:-5}

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DJEBEEM_BENCH=ON -DJEBEEM_TESTS=OFF >/dev/null
cmake --build build/bench --target jebeem_bench >/dev/null
scripts/web.sh >/dev/null
modul=build/web/npm/kalender.wasm

arbeitsordner_anlegen
for _ in $(seq "$durchgaenge"); do
  build/bench/bench/jebeem_bench --benchmark_filter='^VorwaertsFernsterTag$' \
    --benchmark_format=json 2>/dev/null |
    awk -F': ' '/"real_time"/ {gsub(/,/, "", $2); printf "%.3f\n", $2; exit}' \
      >>"$ARBEIT/nativ"
  node bench/web_bench.mjs "$modul" 50 >>"$ARBEIT/wasm"
done
nativ=$(median <"$ARBEIT/nativ")
wasm=$(median <"$ARBEIT/wasm")
echo "Durchgänge: $durchgaenge (Median)"
echo "nativ:       ${nativ} ms"
echo "WebAssembly: ${wasm} ms (node $(node --version))"
awk -v a="$wasm" -v b="$nativ" \
  'BEGIN { printf "Verhältnis: %.2f (Ziel höchstens 2)\n", a / b }'

echo
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 bench/seitenstart_bench.py \
  build/web/web/jebeem-datum.html "$durchgaenge"
