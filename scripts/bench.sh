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
cmake --build build/bench --target jebeem_bench >/dev/null
build/bench/bench/jebeem_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
