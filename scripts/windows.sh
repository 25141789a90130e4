#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds jebeem.exe and jebeem-datum.exe for 64-bit Windows with
# Debian's mingw-w64 (build/windows, warnings as errors), runs their tests
# under wine, builds the zip and the installer, installs and uninstalls
# the installer silently under wine, and prints the zip's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
# The window's key-press test needs Xvfb, xdotool, xclip, ImageMagick and
# wine's own fonts.
pakete_sicherstellen cmake ninja-build g++-mingw-w64-x86-64-posix \
  googletest wine wine64 fonts-wine nsis python3 xvfb xdotool xclip imagemagick \
  locales-all
bau=build/windows
cmake -S . -B "$bau" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build "$bau" -j "$(nproc)"

# The build's wine prefix, made once (about half a minute); its server
# stays a while after each program, so that a start does not wait for the
# server of the one before to go.
export WINEPREFIX=$PWD/$bau/wine WINEDEBUG=-all
cmake/wine.sh "$WINEPREFIX" cmd /c exit
wineserver -w
wineserver -p30
ctest --test-dir "$bau" --output-on-failure -j "$(nproc)"

cmake --build "$bau" --target package >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
tests/installer_test.sh "$bau/jebeem-datum-$version-win64.exe" \
  "$PWD/$bau/wine-installer"
echo "Installationsprogramm: $PWD/$bau/jebeem-datum-$version-win64.exe"
echo "$PWD/$bau/jebeem-datum-$version-win64.zip"
