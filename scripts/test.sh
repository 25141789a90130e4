#!/usr/bin/env bash
# Builds everything with the tests and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
pakete_sicherstellen "${BAUPAKETE[@]}" libgtest-dev googletest

jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure \
  -j "$jobs"
