# Sourced by the scripts in this folder: makes sure Debian packages are
# SPDX-License-Identifier: MIT
# installed, installing the missing ones when running as root.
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
  if [ "$(id -u)" -ne 0 ]; then
    echo "Es fehlen Debian-Pakete. Bitte installieren mit:" >&2
    echo "  sudo apt-get install ${fehlend[*]}" >&2
    exit 1
  fi
  echo "Installiere: ${fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

# What every build needs.
BAUPAKETE=(g++ cmake ninja-build qt6-base-dev qt6-translations-l10n
  libgl-dev fonts-dejavu-core fonts-liberation2)

# What the page needs: emscripten (which brings node for its tools).
WEBPAKETE=(emscripten cmake ninja-build)

# emscripten's tools look for node's modules (acorn) where Debian puts them,
# also when the node on PATH is not Debian's own. EM_CACHE stays unset, so
# that the package's prebuilt libraries are used.
web_umgebung() {
  export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
}

# Builds the programs for users into build/run.
programme_bauen() {
  cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DJEBEEM_TESTS=OFF >/dev/null
  cmake --build build/run >/dev/null
}

# Starts Xvfb on a free display of size $1 (e.g. 800x600), sets DISPLAY and
# XVFB_PID, and waits until it answers.
xvfb_starten() {
  local anzeige=:$((90 + RANDOM % 100))
  Xvfb "$anzeige" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=$anzeige
  for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
}
