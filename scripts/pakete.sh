# Sourced by the scripts in this folder: makes sure Debian packages are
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
