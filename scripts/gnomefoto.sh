#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renews the README's pictures of the GNOME Shell extension: the real
# GNOME Shell, headless, with the extension switched on and the date menu
# open, photographed by the shell itself, as tests/desktop/gnome_test.py
# runs it (the shell's clock at the tie day, 17.12.2270).
#   scripts/gnomefoto.sh [WURZEL13]
# docs/gnome-43.png from this machine's GNOME Shell 43 (Debian 12), with
# the build in build/make; with WURZEL13, the folder of a Debian 13 system
# that has gnome-shell, cmake, g++ and the test's packages (GNOMEPAKETE),
# also docs/gnome-48.png from its GNOME Shell 48, built there in
# build/trixie with this tree mounted at /src.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen "${GNOMEPAKETE[@]}"
if [ ! -x build/make/cli/jebeem ]; then
  echo "Erst bauen: cmake --build build/make --target jebeem gnome_erweiterung" >&2
  exit 1
fi
cmake --build build/make --target jebeem gnome_erweiterung >/dev/null
uuid=$(sed -n 's/.*"uuid": "\(.*\)".*/\1/p' build/make/desktop/gnome/45/*/metadata.json)
foto() {  # BAU BILD
  /usr/bin/python3 tests/desktop/gnome_test.py "$1/cli/jebeem" \
    "$1/desktop/gnome/45/$uuid" "$1/desktop/gnome/43/$uuid" --bild "$2" >/dev/null
  echo "$PWD/$2"
}
foto build/make docs/gnome-43.png
[ $# -ge 1 ] || exit 0

wurzel=$(realpath "$1")
mkdir -p "$wurzel/src"
eingehaengt=()
aushaengen() {
  local i
  for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do umount "${eingehaengt[i]}"; done
}
trap aushaengen EXIT
for ziel in proc sys dev dev/pts dev/shm src; do
  if ! mountpoint -q "$wurzel/$ziel"; then
    case $ziel in
      proc) mount -t proc proc "$wurzel/proc" ;;
      dev/shm) mount -t tmpfs tmpfs "$wurzel/dev/shm" ;;
      src) mount --bind "$PWD" "$wurzel/src" ;;
      *) mount --bind "/$ziel" "$wurzel/$ziel" ;;
    esac
    eingehaengt+=("$wurzel/$ziel")
  fi
done
chroot "$wurzel" bash -c "cd /src &&
  cmake -S . -B build/trixie -G Ninja -DJEBEEM_UI=OFF -DJEBEEM_TESTS=OFF >/dev/null &&
  cmake --build build/trixie --target jebeem gnome_erweiterung >/dev/null &&
  /usr/bin/python3 tests/desktop/gnome_test.py build/trixie/cli/jebeem \
    build/trixie/desktop/gnome/45/$uuid build/trixie/desktop/gnome/43/$uuid \
    --bild docs/gnome-48.png >/dev/null"
echo "$PWD/docs/gnome-48.png"
