#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the benchmarks: the library's and the converter's (the
# forward walk beside a bare counted loop of as many steps, the reverse
# sum), then a whole click of the window where the window is built, then
# the converter on a large file beside `sort`.
#   scripts/bench.sh [ARGUMENTE FUER jebeem_bench]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen "${BAUPAKETE[@]}" libbenchmark-dev
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DJEBEEM_BENCH=ON -DJEBEEM_TESTS=OFF >/dev/null
# The window's benchmark exists only where the window is built.
fenster_bench=""
if grep -q '^fenster_bench:' <<<"$(cmake --build build/bench --target help)"; then
  fenster_bench=fenster_bench
fi
cmake --build build/bench --target jebeem_bench ${fenster_bench:+"$fenster_bench"} jebeem >/dev/null
build/bench/bench/jebeem_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
if [ -n "$fenster_bench" ] && [ -x build/bench/bench/fenster_bench ]; then
  build/bench/bench/fenster_bench --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true
fi

# The program on a file of 100,000 random days beside `sort` on the same
# file and beside one farthest day alone, in turns; medians of 5 runs.
arbeitsordner_anlegen
datei=$ARBEIT/hunderttausend.txt
zufallstage 100000 20261215 >"$datei"
ms() { local a; a=$(date +%s%N); "$@" <"$datei" >/dev/null; echo $((($(date +%s%N) - a) / 1000000)); }
echo 9999-12-31 >"$ARBEIT/ein_tag.txt"
for _ in 1 2 3 4 5; do
  ms build/bench/cli/jebeem >>"$ARBEIT/jebeem"
  ms sort >>"$ARBEIT/sort"
  datei=$ARBEIT/ein_tag.txt ms build/bench/cli/jebeem >>"$ARBEIT/ein_tag"
done
j=$(median <"$ARBEIT/jebeem"); s=$(median <"$ARBEIT/sort")
e=$(median <"$ARBEIT/ein_tag")
echo "100 000 Zeilen: jebeem ${j} ms, sort ${s} ms; ein Tag (31.12.9999): jebeem ${e} ms"
awk -v a="$j" -v b="$s" 'BEGIN { printf "Verhältnis jebeem/sort: %.2f\n", a / b }'
awk -v a="$j" -v b="$e" 'BEGIN { printf "Verhältnis 100 000 Zeilen/ein Tag: %.1f\n", a / b }'

# A million random days of 1601-4095 (what `dateconv` of Debian's dateutils
# takes) beside dateconv writing them as TT.MM.JJJJ, beside `sort` and
# beside `wc -l`, which only counts the lines; then
# 100,000 lines that are all bad beside 100,000 good ones; in turns, medians
# of 5. Peak memory (GNU time) for 100,000 and for 1,000,000 lines, and
# for 20 lines of a megabyte each: it should not grow with either.
pakete_sicherstellen dateutils time
zufallstage 1000000 20261216 1601 4095 >"$ARBEIT/million.txt"
head -n 100000 "$ARBEIT/million.txt" >"$ARBEIT/gut.txt"
sed 's/^/x/' "$ARBEIT/gut.txt" >"$ARBEIT/schlecht.txt"
awk 'BEGIN { for (i = 0; i < 20; i++) { for (k = 0; k < 16384; k++) printf "%s", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"; print "" } }' >"$ARBEIT/lang.txt"
dateconv=(dateutils.dconv -i %Y-%m-%d -f %d.%m.%Y)
for _ in 1 2 3 4 5; do
  datei=$ARBEIT/million.txt ms build/bench/cli/jebeem >>"$ARBEIT/m_jebeem"
  datei=$ARBEIT/million.txt ms "${dateconv[@]}" >>"$ARBEIT/m_dateconv"
  datei=$ARBEIT/million.txt ms sort >>"$ARBEIT/m_sort"
  datei=$ARBEIT/million.txt ms wc -l >>"$ARBEIT/m_wc"
  datei=$ARBEIT/gut.txt ms sh -c 'build/bench/cli/jebeem 2>/dev/null' >>"$ARBEIT/gut"
  datei=$ARBEIT/schlecht.txt ms sh -c 'build/bench/cli/jebeem 2>/dev/null; true' >>"$ARBEIT/schlecht"
done
mj=$(median <"$ARBEIT/m_jebeem"); md=$(median <"$ARBEIT/m_dateconv")
ms_=$(median <"$ARBEIT/m_sort"); mw=$(median <"$ARBEIT/m_wc")
g=$(median <"$ARBEIT/gut"); b=$(median <"$ARBEIT/schlecht")
echo "1 000 000 Zeilen: jebeem ${mj} ms, dateconv ${md} ms, sort ${ms_} ms, wc -l ${mw} ms"
awk -v a="$mj" -v b="$md" 'BEGIN { printf "Verhältnis jebeem/dateconv: %.2f (Ziel höchstens 0,5)\n", a / b }'
awk -v a="$mj" -v b="$ms_" 'BEGIN { printf "Verhältnis jebeem/sort: %.2f\n", a / b }'
echo "100 000 Zeilen: gut ${g} ms, alle fehlerhaft ${b} ms"
awk -v a="$b" -v b="$g" 'BEGIN { printf "Verhältnis fehlerhaft/gut: %.2f (Ziel höchstens 1,5)\n", a / b }'
spitze() { { /usr/bin/time -f %M build/bench/cli/jebeem <"$1" 2>&1 >/dev/null || true; } | tail -n 1; }
echo "Speicher (Spitze): 100 000 Zeilen $(spitze "$ARBEIT/gut.txt") kB," \
  "1 000 000 Zeilen $(spitze "$ARBEIT/million.txt") kB," \
  "20 Zeilen zu 1 MiB $(spitze "$ARBEIT/lang.txt") kB"
