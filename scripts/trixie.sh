#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The test command's Debian 13 (trixie) stage. Makes a Debian 13 system in
# a folder with debootstrap, from the Debian archive this machine's apt
# sources name, keeps it for the next run, and runs inside it, on a copy
# of this source tree: the packages of the lists in scripts/skripthilfen.sh
# installed, the native build with warnings as errors, the whole native
# ctest (the window's tests under Xvfb too), the Debian packages' build
# with their tests (dpkg-buildpackage), lintian and the packages' own
# checks (tests/paket_test.sh), the packages installed and started. What
# is the same on both releases (Windows, WebAssembly tests in the
# browsers, sanitizers, fuzzing, the release's rebuild) runs on Debian 12
# only.
#   scripts/trixie.sh              the stage (as root)
#   scripts/trixie.sh --system     only the system made and its packages
#                                  installed (the test command does this
#                                  while its first stages run)
#   scripts/trixie.sh --betreten   a shell inside the system, with this
#                                  tree at /src and everything mounted
#   JEBEEM_TRIXIE=ORDNER           the system's folder (default
#                                  /var/tmp/jebeem-datum-trixie); removed
#                                  and made anew where it has no .fertig
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh

if [ "${1:-}" = --drinnen ]; then
  # Inside the system, in the copy of the tree at /bau/quelle.
  export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 LANG=C.UTF-8
  jobs=$(nproc)
  echo "== Debian 13: Pakete"
  testpakete_installieren >/dev/null
  echo "g++ $(g++ -dumpversion), Qt $(dpkg-query -W -f='${Version}' qt6-base-dev)," \
    "CMake $(cmake --version | sed -n '1s/.* //p')"
  echo "== Debian 13: Bau mit Warnungen als Fehlern, alle Tests"
  cmake -S . -B build/trixie -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DPython3_EXECUTABLE=/usr/bin/python3 \
    >build/trixie-cmake.log || { cat build/trixie-cmake.log; exit 1; }
  cmake --build build/trixie -j "$jobs" >build/trixie-bau.log 2>&1 ||
    { cat build/trixie-bau.log; exit 1; }
  QT_QPA_PLATFORM=offscreen ctest --test-dir build/trixie \
    --output-on-failure -j "$jobs"
  echo "== Debian 13: Debian-Pakete mit ihren Tests"
  rm -rf build/trixie-bau
  mkdir -p build/trixie-bau/quelle
  git_los=$(find . -mindepth 1 -maxdepth 1 ! -name build ! -name .git)
  # shellcheck disable=SC2086
  cp -a $git_los build/trixie-bau/quelle/
  (cd build/trixie-bau/quelle &&
    DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) \
    >build/trixie-deb.log 2>&1 || { cat build/trixie-deb.log; exit 1; }
  sed -n '/tests passed\|tests failed/p' build/trixie-deb.log
  # The three packages (not the debug symbols debhelper adds); the GNOME
  # Shell extension's is the one for GNOME Shell 45 and later here.
  tests/paket_test.sh build/trixie-bau/jebeem-datum_*.deb \
    build/trixie-bau/gnome-shell-extension-jebeem-datum_*.deb \
    build/trixie-bau/plasma-calendar-jebeem-datum_*.deb
  echo "== Debian 13: Pakete installiert, gestartet"
  apt-get install -y -qq --no-install-recommends ./build/trixie-bau/jebeem-datum_*.deb \
    >/dev/null
  [ "$(jebeem 2272-04-30)" = "$(build/trixie/cli/jebeem 2272-04-30)" ]
  jebeem 2272-04-30
  xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -c '
    jebeem-datum & p=$!
    for _ in $(seq 100); do
      xdotool search --onlyvisible --pid $p >/dev/null 2>&1 && break
      sleep 0.1
    done
    xdotool search --onlyvisible --pid $p >/dev/null
    echo "Fenster von jebeem-datum gezeigt"
    kill $p'
  exit 0
fi

ordner=${JEBEEM_TRIXIE:-1}
[ "$ordner" != 1 ] || ordner=/var/tmp/jebeem-datum-trixie
if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/trixie.sh braucht root (debootstrap, mount, chroot)." >&2
  exit 1
fi
werkzeug_verlangen debootstrap debootstrap

# The Debian archive and its security archive, as this machine's apt
# sources name them (apt reads both kinds of sources files).
eigenes=$(debian_release)
archiv=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' |
  awk -v r="$eigenes" '$1 == r {print $2; exit}')
sicherheit=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' |
  awk -v r="$eigenes-security" '$1 == r {print $2; exit}')
if [ -z "$archiv" ]; then
  echo "Die apt-Quellen dieses Rechners nennen kein Debian-Archiv für $eigenes." >&2
  exit 1
fi

# Unmounted on exit however the stage ends, innermost first.
eingehaengt=()
aushaengen() {
  local i
  for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do
    umount "${eingehaengt[i]}" 2>/dev/null || umount -l "${eingehaengt[i]}" || true
  done
  eingehaengt=()
}
trap 'drinnen_beenden; aushaengen; _aufraeumen' EXIT
drinnen_beenden() {
  if [ -n "$drinnen" ] && kill -TERM -- "-$drinnen" 2>/dev/null; then
    wait "$drinnen" 2>/dev/null || true
    sleep 1
    kill -KILL -- "-$drinnen" 2>/dev/null || true
  fi
}
einhaengen() {
  mkdir -p "$ordner$2"
  mount "${@:3}" "$1" "$ordner$2"
  eingehaengt+=("$ordner$2")
}

if [ ! -e "$ordner/.fertig" ]; then
  echo "== Debian 13: neues System in $ordner (debootstrap von $archiv)"
  rm -rf --one-file-system "$ordner"
  mkdir -p "$ordner"
  debootstrap --variant=minbase trixie "$ordner" "$archiv" \
    >"$ordner.log" 2>&1 || { tail -n 30 "$ordner.log" >&2; exit 1; }
  {
    echo "deb $archiv trixie main"
    echo "deb $archiv trixie-updates main"
    [ -z "$sicherheit" ] || echo "deb $sicherheit trixie-security main"
  } >"$ordner/etc/apt/sources.list"
  # Packages the system installs itself; no recommends, as here.
  printf 'APT::Install-Recommends "false";\n' >"$ordner/etc/apt/apt.conf.d/90jebeem"
  touch "$ordner/.fertig"
fi
cp /etc/resolv.conf "$ordner/etc/resolv.conf"

einhaengen proc /proc -t proc
einhaengen sysfs /sys -t sysfs
einhaengen /dev /dev --bind
einhaengen devpts /dev/pts -t devpts -o newinstance,ptmxmode=0666
einhaengen tmpfs /dev/shm -t tmpfs
einhaengen tmpfs /tmp -t tmpfs
# Runs a command inside, in a process group of its own, which a signal
# to this script ends as a whole before the mounts go.
drinnen=""
in_chroot() {
  setsid chroot "$ordner" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" &
  drinnen=$!
  local rc=0
  wait "$drinnen" || rc=$?
  drinnen=""
  return "$rc"
}

if [ "${1:-}" = --betreten ]; then
  einhaengen "$PWD" /src --bind
  echo "Debian 13 in $ordner; dieser Quelltext unter /src. Verlassen mit exit."
  chroot "$ordner" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /src && exec bash -i' || true
  exit 0
fi

# A copy of the tracked and untracked (not ignored) files, as the release
# takes them; builds in it do not touch this tree.
rm -rf "$ordner/bau"
mkdir -p "$ordner/bau/quelle" "$ordner/bau/quelle/build"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' datei; do
    if [ -e "$datei" ] || [ -L "$datei" ]; then printf '%s\0' "$datei"; fi
  done | tar --null -T - -c | tar -x -C "$ordner/bau/quelle"
if [ "${1:-}" = --system ]; then
  in_chroot bash -c 'cd /bau/quelle && . scripts/skripthilfen.sh &&
    testpakete_installieren >/dev/null'
  echo "Debian 13 in $ordner bereit."
  exit 0
fi
in_chroot bash -c 'cd /bau/quelle && exec scripts/trixie.sh --drinnen'
