#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release of the current commit twice with scripts/release.sh,
# one after the other in two scratch clones at different paths: with umask
# 022 and 002, time zones UTC and UTC+14, the C and the German locale,
# SOURCE_DATE_EPOCH unset and no compiler cache. Fails, naming each
# artifact, when the two releases differ in a single byte.
#   scripts/nachbau.sh [ORDNER]
# With ORDNER, a release of this commit already built here (by
# scripts/release.sh in this tree, as scripts/test.sh does), only the
# second build is made and compared with it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_installieren NACHBAUPAKETE
commit=$(git rev-parse HEAD)
arbeitsordner_anlegen

# bauen ORDNER UMASK ZEITZONE LOCALE
bauen() {
  local anfang=$SECONDS
  (
    umask "$2"
    mkdir -p "$1"
    git clone -q --no-checkout . "$1"
    git -C "$1" checkout -q "$commit"
    cd "$1"
    env -u SOURCE_DATE_EPOCH -u CMAKE_CXX_COMPILER_LAUNCHER \
      -u CMAKE_C_COMPILER_LAUNCHER CCACHE_DISABLE=1 \
      TZ="$3" LC_ALL="$4" LANG="$4" scripts/release.sh
  ) >"$ARBEIT/bau.log" 2>&1 || {
    cat "$ARBEIT/bau.log" >&2
    echo "Der Bau in $1 schlug fehl." >&2
    exit 1
  }
  echo "Gebaut in $1 (umask $2, TZ=$3, $4): $((SECONDS - anfang)) s"
}
zweiter=$ARBEIT/ein/anderer/pfad/b
if [ $# -gt 0 ]; then
  vergleich=$(cd "$1" && pwd)
  erster=$ARBEIT/a
  mkdir -p "$erster/build"
  ln -s "$vergleich" "$erster/build/release"
  echo "Verglichen mit $vergleich"
else
  erster=$ARBEIT/a
  bauen "$erster" 022 UTC C.UTF-8
fi
bauen "$zweiter" 002 Pacific/Kiritimati de_DE.UTF-8

fehler=0
for datei in "$erster"/build/release/* "$zweiter"/build/release/*; do
  name=$(basename "$datei")
  if [ ! -e "$erster/build/release/$name" ] ||
      [ ! -e "$zweiter/build/release/$name" ]; then
    echo "FEHLER: $name gibt es nur in einem der beiden Bauten." >&2
    fehler=1
  elif [ "$datei" = "$erster/build/release/$name" ]; then
    if cmp -s "$datei" "$zweiter/build/release/$name"; then
      echo "gleich: $name"
    else
      echo "FEHLER: $name unterscheidet sich zwischen den beiden Bauten." >&2
      fehler=1
    fi
  fi
done
exit "$fehler"
