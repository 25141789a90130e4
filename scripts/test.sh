#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with the tests and runs the whole test suite: once as
# built for users (with CMake's default generator, the others with Ninja), as WebAssembly, cross-built for Windows under wine, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
# target for a short, bounded time. The release (scripts/release.sh) is
# built once, and its own Debian package, zip and installer are what the
# package tests check; last, the release is built twice more in scratch
# clone and must come out the same to the byte as the first
# (scripts/nachbau.sh). Last, in a Debian 13 system of its own, the native
# build, its tests and the Debian packages' build (scripts/trixie.sh).
# Every Debian package all this needs is installed first, once, from the
# lists in scripts/skripthilfen.sh; the duration of each stage is printed
# at the end.
#   JEBEEM_FUZZ_SEKUNDEN  seconds for each fuzz target (default 20; 0: none)
#   JEBEEM_NACHBAU=0      leaves out the rebuild of the release
#   JEBEEM_TRIXIE=0       leaves out the Debian 13 stage; another folder
#                         for its system: JEBEEM_TRIXIE=ORDNER
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh

# Each stage's duration, printed at the end however the run ends.
stufen=()
stufe_name=""
stufe_anfang=$SECONDS
stufe_ende() {
  [ -z "$stufe_name" ] || stufen+=("$((SECONDS - stufe_anfang)) $stufe_name")
  stufe_name=""
}
stufe() {
  stufe_ende
  stufe_name=$1
  stufe_anfang=$SECONDS
  echo "== $1"
}
dauern_zeigen() {
  local zeile gesamt=$SECONDS
  stufe_ende
  echo "== Dauer der Stufen (gesamt $((gesamt / 60)) min $((gesamt % 60)) s)"
  for zeile in "${stufen[@]}"; do
    printf '%5d s  %3d %%  %s\n' "${zeile%% *}" \
      "$((${zeile%% *} * 100 / (gesamt > 0 ? gesamt : 1)))" "${zeile#* }"
  done
}
trap 'dauern_zeigen; _aufraeumen' EXIT

stufe "Debian-Pakete aller Stufen (einmal, vor dem ersten Bau)"
testpakete_installieren
# From here on nothing installs: a package missing from the lists fails.
export JEBEEM_PAKETE_INSTALLIERT=1
trixie=${JEBEEM_TRIXIE:-1}
if [ "$trixie" != 0 ]; then
  # The Debian 13 system is made (or brought up to the lists) meanwhile,
  # mostly waiting for the archive; the stage at the end waits for it.
  mkdir -p build
  scripts/trixie.sh --system >build/trixie-system.log 2>&1 &
  trixie_system=$!
  beim_ende_beenden "$trixie_system"
fi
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

stufe "Tests (mit dem voreingestellten Generator von CMake)"
# The generator plain `cmake -S . -B build` takes (Unix Makefiles on
# Debian); every other build here uses Ninja, so both are checked. Its own
# folder: a build folder keeps the generator it was made with.
env -u CMAKE_GENERATOR cmake -S . -B build/make \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  "$python"
cmake --build build/make -j "$jobs"
ctest --test-dir build/make --output-on-failure -j "$jobs"

stufe "Veröffentlichung (scripts/release.sh)"
# With the tests of the package build, on the programs as packed.
release=$(JEBEEM_RELEASE_TESTS=1 scripts/release.sh | tail -n 1)

stufe "Debian-Pakete der Veröffentlichung"
tests/paket_test.sh "$release"/*.deb
# The Plasma plugin as its package installs it, loaded as Plasma does.
plasma=$(mktemp -d)
dpkg-deb -x "$release"/plasma-calendar-jebeem-datum_*.deb "$plasma"
QT_PLUGIN_PATH=$(echo "$plasma"/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/qt[56]/plugins) \
  build/make/tests/desktop/plasma_test
rm -rf "$plasma"
# The GNOME Shell extension from its package, in a headless GNOME Shell,
# asking the packaged jebeem.
programm=$(mktemp -d)
dpkg-deb -x "$release"/jebeem-datum_*_"$(dpkg --print-architecture)".deb "$programm"
/usr/bin/python3 tests/desktop/gnome_test.py "$programm/usr/bin/jebeem" \
  "$release"/gnome-shell-extension-jebeem-datum_*.deb --bild build/gnome-paket.png
rm -rf "$programm"

stufe "Seite: Bibliothekstests als WebAssembly unter node, Seite in Chromium, Firefox und WebKit"
# npm packs and tests the library's npm package.
npm_von_debian
web_umgebung
emcmake cmake -S . -B build/webtest -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DJEBEEM_NPM="$JEBEEM_NPM" "$python"
cmake --build build/webtest -j "$jobs"
# Side by side as the cores allow (the Orca walks run alone).
ctest --test-dir build/webtest --output-on-failure -j "$jobs"

stufe "Windows: mit mingw-w64 gebaut, unter wine getestet; Zip und Installationsprogramm der Veröffentlichung"
scripts/windows.sh "$release"

stufe "Tests unter AddressSanitizer und UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitizer -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJEBEEM_SANITIZE=address,undefined -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  "$python"
cmake --build build/sanitizer -j "$jobs"
# Without the tests in a real desktop (label "echt"): nothing sanitized
# runs in them; the first pass and the Debian 13 stage run them.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitizer --output-on-failure -j "$jobs" -LE echt

sekunden=${JEBEEM_FUZZ_SEKUNDEN:-20}
if [ "$sekunden" -gt 0 ]; then
  stufe "Fuzzing, je ${sekunden} s"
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
  stufe "Nachbau: die Veröffentlichung noch einmal, Byte für Byte verglichen"
  if [ -z "$(git status --porcelain)" ]; then
    # The release above is of this very commit: one rebuild under other
    # conditions, compared with it.
    scripts/nachbau.sh "$release"
  else
    # Changes not committed are in the release above, not in a clone.
    scripts/nachbau.sh
  fi
fi

if [ "$trixie" != 0 ]; then
  stufe "Debian 13: System (nebenher gemacht), Bau, alle Tests, Debian-Pakete"
  if ! wait "$trixie_system"; then
    cat build/trixie-system.log >&2
    echo "Das Debian-13-System ließ sich nicht machen." >&2
    exit 1
  fi
  scripts/trixie.sh
fi
