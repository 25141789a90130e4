#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The fans' wiki: the Lua time and memory of a page of 1,000 calls of
# {{J'ebeem-Datum}}, from Scribunto's own limit report, with LuaSandbox and
# the standalone lua5.1, in fresh wikis of Debian's MediaWiki; the median
# of N runs (default 5) of tests/wiki/wiki_test.py.
#   scripts/wiki_bench.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen "${BAUPAKETE[@]}" "${WIKIPAKETE[@]}" python3
runden=${1:-5}
bau=build/wiki-bench
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DJEBEEM_UI=OFF \
  -DJEBEEM_PLASMA=OFF -DJEBEEM_TESTS=OFF >/dev/null
cmake --build "$bau" --target wiki jebeem >/dev/null
bericht=$(mktemp)
trap 'rm -f "$bericht"' EXIT
for _ in $(seq "$runden"); do
  /usr/bin/python3 tests/wiki/wiki_test.py "$bau/wiki/jebeem-wiki.xml" \
    "$bau/cli/jebeem" --bericht "$bericht" >/dev/null
done
for motor in luasandbox luastandalone; do
  zeit=$(awk -F'\t' -v m="$motor" '$2 == m {print $3}' "$bericht" | median)
  speicher=$(awk -F'\t' -v m="$motor" '$2 == m {print $4}' "$bericht" | median)
  version=$(cut -f1 "$bericht" | head -1)
  echo "MediaWiki $version, $motor: Lua-Zeit $zeit s, Lua-Speicher $speicher Bytes (Median aus $runden)"
done
