#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the benchmarks: the forward walk beside a bare counted
# loop of as many steps, the reverse sum, and a whole click of the window.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
pakete_sicherstellen "${BAUPAKETE[@]}" libbenchmark-dev
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DJEBEEM_BENCH=ON -DJEBEEM_TESTS=OFF >/dev/null
cmake --build build/bench --target jebeem_bench jebeem >/dev/null
build/bench/bench/jebeem_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"

# The program on a file of 100,000 random days beside `sort` on the same
# file, in turns; medians of 5 runs.
datei=build/bench/hunderttausend.txt
awk 'BEGIN { srand(20261215)
  for (i = 0; i < 100000; i++) {
    j = 1 + int(rand() * 9999); m = 1 + int(rand() * 12); t = 1 + int(rand() * 28)
    printf "%04d-%02d-%02d\n", j, m, t } }' >"$datei"
ms() { local a; a=$(date +%s%N); "$@" <"$datei" >/dev/null; echo $((($(date +%s%N) - a) / 1000000)); }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
: >/tmp/jebeem_datei; : >/tmp/jebeem_sort
for _ in 1 2 3 4 5; do
  ms build/bench/cli/jebeem >>/tmp/jebeem_datei
  ms sort >>/tmp/jebeem_sort
done
j=$(median </tmp/jebeem_datei); s=$(median </tmp/jebeem_sort)
echo "100 000 Zeilen: jebeem ${j} ms, sort ${s} ms"
awk -v a="$j" -v b="$s" 'BEGIN { printf "Verhältnis jebeem/sort: %.2f\n", a / b }'
