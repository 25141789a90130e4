#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with the tests and runs the whole test suite: once as
# built for users (with CMake's default generator, the others with Ninja), as WebAssembly, cross-built for Windows under wine, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
# target for a short, bounded time. The release (scripts/release.sh) is
# built once, and its own Debian package, zip and installer are what the
# package tests check; last, the release is built twice more in scratch
# clones and must come out the same to the byte (scripts/nachbau.sh).
#   JEBEEM_FUZZ_SEKUNDEN  seconds for each fuzz target (default 20; 0: none)
#   JEBEEM_NACHBAU=0      leaves out the two builds of the release
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen "${BAUPAKETE[@]}" libgtest-dev googletest \
  clang libclang-rt-14-dev dpkg-dev desktop-file-utils lintian appstream \
  python3-icalendar gir1.2-ical-3.0 python3-gi khal bash-completion devscripts faketime make unicode-data \
  qtbase5-dev libkf5declarative-dev libkf5coreaddons-dev "${WIKIPAKETE[@]}"
# Debian's Python, which has the Python packages installed here (another
# python3 may come first on PATH).
python=-DPython3_EXECUTABLE=/usr/bin/python3
# The npm package's test tools (TypeScript, Jest, Vitest, and the calendar
# packages its benchmark compares), at the versions of their lockfile,
# once before the first build: the tests then run offline.
command -v npm >/dev/null || pakete_sicherstellen npm
npm ci --prefix tests/web/werkzeuge --no-audit --no-fund --loglevel=error

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Tests (mit dem voreingestellten Generator von CMake)"
# The generator plain `cmake -S . -B build` takes (Unix Makefiles on
# Debian); every other build here uses Ninja, so both are checked. Its own
# folder: a build folder keeps the generator it was made with.
env -u CMAKE_GENERATOR cmake -S . -B build/make \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  "$python"
cmake --build build/make -j "$jobs"
ctest --test-dir build/make --output-on-failure -j "$jobs"

echo "== Veröffentlichung (scripts/release.sh)"
# With the tests of the package build, on the programs as packed.
release=$(JEBEEM_RELEASE_TESTS=1 scripts/release.sh | tail -n 1)

echo "== Debian-Pakete der Veröffentlichung"
tests/paket_test.sh "$release"/*.deb
# The Plasma plugin as its package installs it, loaded as Plasma does.
plasma=$(mktemp -d)
dpkg-deb -x "$release"/plasma-calendar-jebeem-datum_*.deb "$plasma"
QT_PLUGIN_PATH=$plasma/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt5/plugins \
  build/make/tests/desktop/plasma_test
rm -rf "$plasma"
# The GNOME Shell extension from its package, in a headless GNOME Shell,
# asking the packaged jebeem.
pakete_sicherstellen "${GNOMEPAKETE[@]}"
programm=$(mktemp -d)
dpkg-deb -x "$release"/jebeem-datum_*_"$(dpkg --print-architecture)".deb "$programm"
/usr/bin/python3 tests/desktop/gnome_test.py "$programm/usr/bin/jebeem" \
  "$release"/gnome-shell-extension-jebeem-datum_*.deb --bild build/gnome-paket.png
rm -rf "$programm"

echo "== Seite: Bibliothekstests als WebAssembly unter node, Seite in Chromium, Firefox und WebKit"
pakete_sicherstellen "${WEBPAKETE[@]}" chromium chromium-driver python3-selenium \
  firefox-esr firefox-esr-l10n-de firefox-esr-l10n-ar webkit2gtk-driver \
  gir1.2-webkit2-4.1 python3-gi xvfb gnome-shell dbus-daemon \
  orca speech-dispatcher xdotool at-spi2-core python3-pyatspi locales
# npm packs and tests the library's npm package.
npm_von_debian
web_umgebung
emcmake cmake -S . -B build/webtest -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DJEBEEM_NPM="$JEBEEM_NPM" "$python"
cmake --build build/webtest -j "$jobs"
ctest --test-dir build/webtest --output-on-failure

echo "== Windows: mit mingw-w64 gebaut, unter wine getestet; Zip und Installationsprogramm der Veröffentlichung"
scripts/windows.sh "$release"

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

if [ "${JEBEEM_NACHBAU:-1}" != 0 ]; then
  echo "== Nachbau: die Veröffentlichung zweimal, Byte für Byte verglichen"
  scripts/nachbau.sh
fi
