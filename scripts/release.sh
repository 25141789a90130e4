#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds every artifact of this version into build/release/: the Debian
# packages (dpkg-buildpackage from debian/: the programs, the Plasma
# calendar plugin, the GNOME Shell extension), the GNOME Shell extension's
# zips for extensions.gnome.org (gnome-extensions pack: one for GNOME Shell
# 45 and later, one for 43), the Windows zip and installer, the page, the
# npm package, the fans' wiki's import file jebeem-wiki.xml and SHA256SUMS
# over them; prints the folder's path as its last line.
#
# Two builds of one commit give the same bytes, whatever the folder, umask,
# time zone, locale or clock: the build works on a copy of the tracked and
# untracked (not ignored) files, with normal permissions, every file dated
# SOURCE_DATE_EPOCH, which is the last commit's time unless it is set.
#   JEBEEM_RELEASE_TESTS=1  runs the Linux tests in the package build too,
#                           on the very programs that are packed
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_installieren BAUPAKETE WEBPAKETE PAKETBAUPAKETE WINDOWSPAKETE \
  NPMPAKETE NACHBAUPAKETE GNOMEPAKETE
npm_von_debian

umask 022
export TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH

version=$(dpkg-parsechangelog -S Version)
cmake_version=$(sed -n 's/^project(JebeemDatum VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)
if [ "$version" != "$cmake_version" ]; then
  echo "debian/changelog nennt die Version $version, CMakeLists.txt $cmake_version." >&2
  exit 1
fi

ziel=$PWD/build/release
bau=$PWD/build/release-bau
quelle=$bau/jebeem-datum-$version
rm -rf "$ziel" "$bau"
mkdir -p "$ziel" "$quelle"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' datei; do
    # Files deleted but not yet committed are not part of the tree.
    if [ -e "$datei" ] || [ -L "$datei" ]; then printf '%s\0' "$datei"; fi
  done | tar --null -T - -c | tar -x --no-same-owner --no-same-permissions -C "$quelle"
find "$quelle" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

echo "== Debian-Paket"
# The package is the same with and without its tests; the tests run on
# what ships when asked.
profil=(-Pnocheck)
optionen="nocheck parallel=$(nproc)"
if [ "${JEBEEM_RELEASE_TESTS:-0}" = 1 ]; then
  profil=()
  optionen="parallel=$(nproc)"
fi
# What debian/control asks for and is missing here.
unerfuellt=$(cd "$quelle"; dpkg-checkbuilddeps "${profil[@]}" 2>&1 || true)
# shellcheck disable=SC2046
pakete_sicherstellen $(sed -n 's/.*Unmet build dependencies: //p' <<<"$unerfuellt" |
  sed 's/([^)]*)//g; s/|//g')
(cd "$quelle" &&
  DEB_BUILD_OPTIONS="$optionen" dpkg-buildpackage -us -uc -b "${profil[@]}") \
  >"$bau/deb.log" 2>&1 || { cat "$bau/deb.log" >&2; exit 1; }
if [ "${JEBEEM_RELEASE_TESTS:-0}" = 1 ]; then
  sed -n '/tests passed\|tests failed/p' "$bau/deb.log"
fi
# The programs, the Plasma calendar plugin and the GNOME Shell extension.
arch=$(dpkg --print-architecture)
cp "$bau/jebeem-datum_${version}_$arch.deb" \
  "$bau/plasma-calendar-jebeem-datum_${version}_$arch.deb" \
  "$bau/gnome-shell-extension-jebeem-datum_${version}_all.deb" "$ziel"/

echo "== GNOME Shell: Zips für extensions.gnome.org"
# Packed from the extension's folders as built, with the schema's source;
# GNOME Shell 45 and later compile it on install, so that zip holds no
# compiled schema (gnome-extensions of GNOME Shell 43 adds one, which 43
# needs). Entries by name, dated SOURCE_DATE_EPOCH.
cmake -S "$quelle" -B "$bau/gnome" -G Ninja -DJEBEEM_TESTS=OFF -DJEBEEM_UI=OFF \
  >"$bau/gnome.log"
cmake --build "$bau/gnome" --target gnome_erweiterung >>"$bau/gnome.log" 2>&1 ||
  { cat "$bau/gnome.log" >&2; exit 1; }
for variante in 45 43; do
  von=$(echo "$bau/gnome/desktop/gnome/$variante"/*@*)
  packen=$bau/gnome-pack-$variante
  mkdir -p "$packen"
  cp -r "$von" "$packen/"
  rm "$packen/$(basename "$von")/schemas/gschemas.compiled"
  (cd "$packen/$(basename "$von")" &&
    gnome-extensions pack --force --out-dir="$packen" \
      --extra-source=anzeige.js --extra-source=einstellungen.js \
      --schema=schemas/org.gnome.shell.extensions.jebeem-datum.gschema.xml .)
  zip=$packen/$(basename "$von").shell-extension.zip
  if [ "$variante" = 45 ]; then
    zip -q -d "$zip" schemas/gschemas.compiled 2>/dev/null || true
  fi
  strip-nondeterminism -t zip -T "$SOURCE_DATE_EPOCH" "$zip" >/dev/null
  cp "$zip" "$ziel/gnome-shell-extension-jebeem-datum-$version-gnome$variante.zip"
done

echo "== Windows: Zip und Installationsprogramm"
cmake -S "$quelle" -B "$bau/windows" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$quelle/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DJEBEEM_TESTS=OFF >"$bau/windows.log"
cmake --build "$bau/windows" --target package >>"$bau/windows.log" 2>&1 ||
  { cat "$bau/windows.log" >&2; exit 1; }
zip=$bau/windows/jebeem-datum-$version-win64.zip
# Entries by name, dated SOURCE_DATE_EPOCH, not in the file system's
# order with local times.
strip-nondeterminism -t zip -T "$SOURCE_DATE_EPOCH" "$zip" >/dev/null
cp "$zip" "$bau/windows/jebeem-datum-$version-win64.exe" "$ziel"/

echo "== Seite und npm-Paket"
web_umgebung
emcmake cmake -S "$quelle" -B "$bau/web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DJEBEEM_TESTS=OFF -DJEBEEM_NPM="$JEBEEM_NPM" >"$bau/web.log" 2>&1 ||
  { cat "$bau/web.log" >&2; exit 1; }
cmake --build "$bau/web" --target seite npm_paket >>"$bau/web.log" 2>&1 ||
  { cat "$bau/web.log" >&2; exit 1; }
cp "$bau/web/web/jebeem-datum.html" \
  "$bau/web/npm/jebeem-kalender-$version.tgz" "$ziel"/

echo "== Fan-Wiki: jebeem-wiki.xml"
# The module and templates in MediaWiki's export format, their data asked
# of the calendar library; every revision dated SOURCE_DATE_EPOCH.
cmake -S "$quelle" -B "$bau/wiki" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DJEBEEM_UI=OFF -DJEBEEM_PLASMA=OFF -DJEBEEM_TESTS=OFF >"$bau/wiki.log" 2>&1 ||
  { cat "$bau/wiki.log" >&2; exit 1; }
cmake --build "$bau/wiki" --target wiki >>"$bau/wiki.log" 2>&1 ||
  { cat "$bau/wiki.log" >&2; exit 1; }
cp "$bau/wiki/wiki/jebeem-wiki.xml" "$ziel"/

(cd "$ziel" && sha256sum -- * >SHA256SUMS)
cat "$ziel/SHA256SUMS"
echo "$ziel"
