#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with the tests and runs the whole test suite: once as
# built for users, as WebAssembly, cross-built for Windows under wine (with
# the zip and the installer), once under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a short, bounded time.
#   JEBEEM_FUZZ_SEKUNDEN  seconds for each fuzz target (default 20; 0: none)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
pakete_sicherstellen "${BAUPAKETE[@]}" libgtest-dev googletest \
  clang libclang-rt-14-dev dpkg-dev desktop-file-utils lintian appstream \
  python3-icalendar khal bash-completion faketime
# Debian's Python, which has the Python packages installed here (another
# python3 may come first on PATH).
python=-DPython3_EXECUTABLE=/usr/bin/python3

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Tests"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$python"
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== Debian-Paket"
cmake --build build/test --target package
tests/paket_test.sh build/test/jebeem-datum_*.deb

echo "== Seite: Bibliothekstests als WebAssembly unter node, Seite in Chromium"
pakete_sicherstellen "${WEBPAKETE[@]}" chromium chromium-driver python3-selenium
# npm packs and tests the library's npm package: the machine's own where
# there is one, else Debian's.
command -v npm >/dev/null || pakete_sicherstellen npm
web_umgebung
emcmake cmake -S . -B build/webtest -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$python"
cmake --build build/webtest -j "$jobs"
ctest --test-dir build/webtest --output-on-failure

echo "== Windows: mit mingw-w64 gebaut, unter wine getestet, Zip und Installationsprogramm"
scripts/windows.sh

echo "== Tests unter AddressSanitizer und UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitizer -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJEBEEM_SANITIZE=address,undefined -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  "$python"
cmake --build build/sanitizer -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitizer --output-on-failure -j "$jobs"

sekunden=${JEBEEM_FUZZ_SEKUNDEN:-20}
if [ "$sekunden" -gt 0 ]; then
  echo "== Fuzzing, je ${sekunden} s"
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJEBEEM_FUZZ=ON \
    -DJEBEEM_SANITIZE=address,undefined -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    "$python"
  cmake --build build/fuzz -j "$jobs" \
    --target gregorianisch_fuzzer jebeem_fuzzer datum_fuzzer
  for ziel in gregorianisch jebeem datum; do
    # Work on a copy of the kept inputs; a crash input is written to
    # build/fuzz/funde/ and belongs in tests/fuzz/korpus/ once fixed.
    korpus=build/fuzz/korpus/$ziel
    mkdir -p "$korpus" build/fuzz/funde
    cp tests/fuzz/korpus/$ziel/* "$korpus"/
    ASAN_OPTIONS=detect_leaks=0 build/fuzz/tests/fuzz/${ziel}_fuzzer \
      -max_total_time="$sekunden" -print_final_stats=0 \
      -artifact_prefix=build/fuzz/funde/$ziel- "$korpus" 2>&1 | tail -n 3
    echo "$ziel: keine Funde"
  done
fi
