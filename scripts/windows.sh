#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds jebeem.exe and jebeem-datum.exe for 64-bit Windows with
# Debian's mingw-w64 (build/windows, warnings as errors) and runs their
# tests under wine; then checks the release's zip and installer (those of
# scripts/release.sh, which it runs first unless given a release folder):
# the zip unpacked, the installer installed and uninstalled silently under
# wine. Prints the zip's path last.
#   scripts/windows.sh [RELEASE-ORDNER]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
# The window's key-press test needs Xvfb, xdotool, xclip, ImageMagick and
# wine's own fonts; the command line's sessions faketime.
pakete_installieren BAUPAKETE TESTPAKETE WINDOWSPAKETE
bau=build/windows
cmake -S . -B "$bau" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build "$bau" -j "$(nproc)"

# The build's own wine prefix, made once.
wine_vorbereiten "$PWD/$bau/wine"
ctest --test-dir "$bau" --output-on-failure -j "$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
release=${1:-}
if [ -z "$release" ]; then
  release=$(scripts/release.sh | tail -n 1)
fi
zip=$release/jebeem-datum-$version-win64.zip
installer=$release/jebeem-datum-$version-win64.exe
tests/zip_test.sh "$zip" "$PWD/$bau/wine"
tests/installer_test.sh "$installer" "$PWD/$bau/wine-installer"
echo "Installationsprogramm: $installer"
echo "$zip"
