# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by every script in this folder; the helpers they share:
#   pakete_installieren LISTE...    installs the missing packages of the lists
#   testpakete_installieren         ... of every list scripts/test.sh needs
#   pakete_sicherstellen PAKET...   installs missing Debian packages (as root)
#   werkzeug_verlangen PROG PAKET   fails, naming the package, without PROG
#   programme_bauen                 builds the programs into build/run
#   debian_bauflags                 Debian's hardened flags, for cmake -D
#   web_umgebung                    node's modules for emscripten's tools
#   npm_von_debian                  Debian's npm in JEBEEM_NPM
#   wine_vorbereiten PREFIX         wine prefix made, its server kept
#   zufallstage ANZAHL SAAT [AB BIS] random days, one YYYY-MM-DD a line
#   arbeitsordner_anlegen           scratch folder in $ARBEIT, removed on exit
#   beim_ende_beenden PID...        processes ended on exit
#   xvfb_starten GROESSE            Xvfb on a free display, ended on exit
#   fenster_abwarten PID [SEKUNDEN] id of the first visible window of PID
#   median                          median of the numbers on stdin
# Sourcing it sets the EXIT trap that does the clean-up; scripts register
# what to clean up instead of setting a trap of their own.

# Debian packages, one list per purpose. scripts/test.sh installs every
# list its release needs once, before the first build, with one
# `apt-get update` (testpakete_installieren); no test installs anything,
# a test that misses a tool fails and names its package. To add a
# package, append it to the list of its purpose; a new purpose gets a list
# of its own here and its name in TESTLISTEN (both releases) or
# TESTLISTEN_BOOKWORM (Debian 12 only: what the Debian 13 stage leaves out).
# A package by another name on one release goes in the lists *_BOOKWORM
# or *_TRIXIE of its purpose.
# shellcheck disable=SC2034
{
# Every native build: the library, the command line, the window.
BAUPAKETE=(g++ cmake ninja-build qt6-base-dev qt6-translations-l10n
  libgl-dev fonts-dejavu-core fonts-liberation2 dpkg-dev libglib2.0-bin)
# The native tests (ctest) besides the window's.
TESTPAKETE=(libgtest-dev googletest python3 python3-icalendar gir1.2-ical-3.0 khal
  bash-completion faketime make unicode-data locales-all desktop-file-utils
  appstream man-db)
# The window's tests on an X server of their own, and with the screen
# reader's buses and Orca (tests/ui/mit_xvfb.sh, tests/ui/atspi.sh).
FENSTERTESTPAKETE=(xvfb xauth xdotool dbus-daemon at-spi2-core
  python3-pyatspi orca speech-dispatcher locales imagemagick)
# The desktops' clocks: the Plasma plugin's build and test, the GNOME Shell
# extension's test in a headless shell.
DESKTOPPAKETE=(qtbase5-dev libkf5declarative-dev libkf5coreaddons-dev
  gnome-shell dbus-daemon python3-gi)
# What the GNOME Shell extension's test (gnome_test in ctest) and its
# pictures need: the shell itself, its clock moved by libfaketime, buses,
# GdkPixbuf for reading the screenshots, ps; gnome-extensions (in
# gnome-shell) and zip for the release's zips.
GNOMEPAKETE=(gnome-shell faketime dbus-daemon python3-gi gir1.2-gdkpixbuf-2.0
  procps libglib2.0-bin locales-all zip gjs)
# What the fans' wiki's tests need: Debian's MediaWiki (with Scribunto and
# ParserFunctions), both Lua engines of Scribunto, SQLite for PHP, and
# Chromium under Selenium for sorting a page's table.
WIKIPAKETE=(mediawiki php-cli php-sqlite3 php-luasandbox lua5.1 chromium
  chromium-driver python3-selenium)
# The Debian packages' build (debian/control) and their checks.
PAKETBAUPAKETE=(build-essential debhelper dpkg-dev devscripts lintian appstream
  desktop-file-utils strip-nondeterminism fakeroot)
# The page and the extension's WebAssembly: emscripten (which brings node
# for its tools) and esbuild, which joins the page's script modules.
WEBPAKETE=(emscripten esbuild cmake ninja-build)
# The page's tests in the three browsers.
BROWSERPAKETE=(chromium chromium-driver python3-selenium firefox-esr
  firefox-esr-l10n-de firefox-esr-l10n-ar webkit2gtk-driver
  gir1.2-webkit2-4.1 python3-gi xvfb xauth orca speech-dispatcher xdotool
  at-spi2-core python3-pyatspi locales)
# Debian's npm, which packs the npm package (left out where the machine has
# a node or npm of its own: Debian's npm would replace it; npm_von_debian).
NPMPAKETE=(nodejs npm)
# The Windows build, its installer and its tests under wine.
WINDOWSPAKETE=(g++-mingw-w64-x86-64-posix nsis wine wine64 fonts-wine
  unzip xvfb xauth xdotool xclip imagemagick)
# libFuzzer and the sanitizers' runtime.
FUZZPAKETE=(clang libclang-rt-dev)
# The release's rebuild in scratch clones, in the German locale.
NACHBAUPAKETE=(git locales-all)
# The Debian 13 system of the test command's last stage (scripts/trixie.sh).
TRIXIEPAKETE=(debootstrap mount)

# Which lists scripts/test.sh needs: on both releases (inside the Debian 13
# system too), and on Debian 12 only.
TESTLISTEN=(BAUPAKETE TESTPAKETE FENSTERTESTPAKETE DESKTOPPAKETE
  GNOMEPAKETE WIKIPAKETE PAKETBAUPAKETE WEBPAKETE)
TESTLISTEN_BOOKWORM=(BROWSERPAKETE NPMPAKETE WINDOWSPAKETE FUZZPAKETE
  NACHBAUPAKETE TRIXIEPAKETE)
}

# This system's Debian release, by code name (bookworm, trixie, ...).
debian_release() {
  # shellcheck disable=SC1091
  (. /etc/os-release && echo "${VERSION_CODENAME:-unbekannt}")
}

# The packages of the lists named, with those of the lists NAME_BOOKWORM
# or NAME_TRIXIE for this release, one a line.
pakete_der_listen() {
  local release liste
  release=$(debian_release | tr '[:lower:]' '[:upper:]')
  for liste in "$@"; do
    local -n _liste=$liste
    printf '%s\n' "${_liste[@]}"
    if declare -p "${liste}_$release" >/dev/null 2>&1; then
      local -n _zusatz=${liste}_$release
      printf '%s\n' "${_zusatz[@]}"
      unset -n _zusatz
    fi
    unset -n _liste
  done | sort -u
}

# Installs the missing packages of the lists named (as root), with one
# `apt-get update` and one `apt-get install`; does nothing where all are
# there. Debian's npm only where no other node or npm is installed.
#   pakete_installieren LISTE...
pakete_installieren() {
  local pakete=() p
  mapfile -t pakete < <(pakete_der_listen "$@")
  if [[ " $* " == *" NPMPAKETE "* ]] && ! npm_debians_eigenes_moeglich; then
    mapfile -t pakete < <(printf '%s\n' "${pakete[@]}" | grep -vx 'nodejs\|npm')
  fi
  pakete_sicherstellen "${pakete[@]}"
}

# Everything scripts/test.sh and its tests need on this release.
testpakete_installieren() {
  if [ "$(debian_release)" = bookworm ]; then
    pakete_installieren "${TESTLISTEN[@]}" "${TESTLISTEN_BOOKWORM[@]}"
  else
    pakete_installieren "${TESTLISTEN[@]}"
  fi
}

# Whether Debian's npm can be installed: not where a node or npm from
# elsewhere (e.g. NodeSource's nodejs, which carries its own npm) is.
npm_debians_eigenes_moeglich() {
  local p version
  for p in nodejs npm; do
    version=$(dpkg-query -W -f='${Version}' "$p" 2>/dev/null || true)
    case $version in *nodesource*) return 1 ;; esac
  done
  if command -v npm >/dev/null &&
      ! dpkg -S "$(readlink -f "$(command -v npm)")" 2>/dev/null | grep -q '^npm:'; then
    return 1
  fi
  return 0
}

# Installs missing Debian packages (as root), waiting for another apt-get's
# or dpkg's lock; names them and fails where not root.
#   pakete_sicherstellen PAKET...
pakete_sicherstellen() {
  local fehlend=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null |
        grep -q 'install ok installed'; then
      fehlend+=("$p")
    fi
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  if [ "${JEBEEM_PAKETE_INSTALLIERT:-0}" = 1 ]; then
    echo "Es fehlen Debian-Pakete, die in keiner Liste in scripts/skripthilfen.sh" \
      "stehen: ${fehlend[*]}" >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Es fehlen Debian-Pakete. Bitte installieren mit:" >&2
    echo "  sudo apt-get install ${fehlend[*]}" >&2
    exit 1
  fi
  # Another apt-get or dpkg may be at work; wait for its lock, not fail.
  echo "Installiere: ${fehlend[*]} (wartet bis zu 10 Minuten auf die dpkg-Sperre)"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
    "${fehlend[@]}"
}

# Fails with a German message naming the package when a program a test
# needs is missing (tests install nothing).
#   werkzeug_verlangen PROGRAMM PAKET
werkzeug_verlangen() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "Es fehlt das Programm $1 aus dem Debian-Paket $2; bitte installieren" \
      "(scripts/test.sh installiert es mit allen anderen vor dem ersten Bau)." >&2
    exit 1
  fi
}

# Builds TARGET of the WebAssembly build in build/web, quiet unless it
# fails; then the whole log (build/LOG) goes to the error stream.
#   web_bauen TARGET LOG
web_bauen() {
  mkdir -p build
  if ! { emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DJEBEEM_TESTS=OFF &&
         cmake --build build/web --target "$1"; } >"build/$2" 2>&1; then
    cat "build/$2" >&2
    exit 1
  fi
}

# emscripten's tools look for node's modules (acorn) where Debian puts them,
# also when the node on PATH is not Debian's own. EM_CACHE stays unset, so
# that the package's prebuilt libraries are used.
web_umgebung() {
  export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
}

# Sets JEBEEM_NPM to Debian's npm (from NPMPAKETE); npm
# packs the same files into another gzip stream under another build of
# node. Where the machine has an npm of its own (not Debian's package),
# that one is used, with a warning.
# shellcheck disable=SC2034
npm_von_debian() {
  local npm
  npm=$(command -v npm || true)
  if [ -n "$npm" ] && ! dpkg -S "$(readlink -f "$npm")" 2>/dev/null |
      grep -q '^npm:'; then
    echo "Warnung: $npm stammt nicht aus Debians Paket npm; das npm-Paket" \
      "gleicht darum nicht Byte für Byte dem mit Debians npm gebauten." >&2
    JEBEEM_NPM=$npm
    return 0
  fi
  if [ ! -x /usr/bin/npm ]; then
    echo "Es fehlt npm aus dem Debian-Paket npm; bitte installieren." >&2
    exit 1
  fi
  JEBEEM_NPM=/usr/bin/npm
}

# Debian's build flags with every hardening option (immediate binding
# too), as the Debian package is built, in cmake's -D form. CMake takes no
# CPPFLAGS (FORTIFY's -D_FORTIFY_SOURCE), so they go with the compiler's.
debian_bauflags() {
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  echo "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  echo "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
}

# Builds the programs for users into build/run, with the Debian package's
# flags.
programme_bauen() {
  local flags
  mapfile -t flags < <(debian_bauflags)
  cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DJEBEEM_TESTS=OFF "${flags[@]}" >/dev/null
  cmake --build build/run >/dev/null
}

# Exports WINEPREFIX=$1 and WINEDEBUG=-all and makes the prefix (about
# half a minute the first time); its server stays a while after each
# program, so that a start does not wait for the server of the one before
# to go.
wine_vorbereiten() {
  export WINEPREFIX=$1 WINEDEBUG=-all
  cmake/wine.sh "$WINEPREFIX" cmd /c exit
  wineserver -w
  wineserver -p30
}

# ANZAHL random days as YYYY-MM-DD, one a line, the years from AB to BIS
# (default 1 to 9999), days 1 to 28 of any month; the same SAAT gives the
# same days.
zufallstage() {
  awk -v n="$1" -v saat="$2" -v ab="${3:-1}" -v bis="${4:-9999}" 'BEGIN {
    srand(saat)
    for (i = 0; i < n; i++) {
      j = ab + int(rand() * (bis - ab + 1)); m = 1 + int(rand() * 12)
      t = 1 + int(rand() * 28)
      printf "%04d-%02d-%02d\n", j, m, t } }'
}

# Clean-up on exit, however the script ends: the registered processes that
# still run are ended (and waited for, so that Xvfb removes its lock), the
# scratch folder removed. Only this shell's own jobs are ended, so that a
# process already waited for cannot stand for another that reuses its id.
_beenden=()
ARBEIT=""
_aufraeumen() {
  local laufend i
  laufend=" $(jobs -p | tr '\n' ' ') "
  # Last registered first: a program before the X server it shows on.
  for ((i = ${#_beenden[@]} - 1; i >= 0; i--)); do
    if [[ $laufend == *" ${_beenden[i]} "* ]]; then
      if kill "${_beenden[i]}" 2>/dev/null; then
        wait "${_beenden[i]}" 2>/dev/null || true
      fi
    fi
  done
  [ -z "$ARBEIT" ] || rm -rf -- "$ARBEIT"
  return 0
}
trap _aufraeumen EXIT
# Ended by a signal, too, through the same exit.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

beim_ende_beenden() {
  _beenden+=("$@")
}

# A private scratch folder in $ARBEIT, removed again on exit.
arbeitsordner_anlegen() {
  [ -n "$ARBEIT" ] || ARBEIT=$(mktemp -d -t jebeem.XXXXXXXX)
}

# Starts Xvfb on a free display of size $1 (e.g. 800x600), sets DISPLAY and
# XVFB_PID, and waits until it answers; fails if it does not within
# 10 seconds, and ends it then.
xvfb_starten() {
  local nummer=$((90 + RANDOM % 100))
  while [ -e "/tmp/.X$nummer-lock" ]; do
    nummer=$((90 + RANDOM % 100))
  done
  Xvfb ":$nummer" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  beim_ende_beenden "$XVFB_PID"
  export DISPLAY=:$nummer
  local frist=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$frist" ] && kill -0 "$XVFB_PID" 2>/dev/null; do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  if kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "Xvfb auf Anzeige $DISPLAY antwortet nach 10 Sekunden nicht; beende es." >&2
    if kill "$XVFB_PID" 2>/dev/null; then
      wait "$XVFB_PID" 2>/dev/null || true
    fi
  else
    echo "Xvfb auf Anzeige $DISPLAY hat sich beendet, ohne zu antworten." >&2
  fi
  return 1
}

# Prints the id of the first visible window of process $1 once it shows;
# fails if the process ends first or no window shows within $2 seconds
# (default 20). Looks often: xdotool's own --sync waits half a second
# between looks, too coarse for timing a start.
fenster_abwarten() {
  local frist=$((SECONDS + ${2:-20}))
  local fenster
  while [ "$SECONDS" -lt "$frist" ]; do
    if fenster=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null) &&
        [ -n "$fenster" ]; then
      echo "${fenster%%$'\n'*}"
      return 0
    fi
    if ! kill -0 "$1" 2>/dev/null; then
      echo "Das Programm (PID $1) hat sich beendet, ohne ein Fenster zu zeigen." >&2
      return 1
    fi
    sleep 0.005
  done
  echo "Kein sichtbares Fenster von PID $1 nach ${2:-20} Sekunden." >&2
  return 1
}

# The median of the numbers on stdin, one a line (the lower one of the
# middle two for an even count).
median() {
  sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
