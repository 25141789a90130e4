#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# jebeem's bash completion as bash calls it: the words typed so far, the
# word being completed, what it offers. The options it must offer are the
# ones the program's --help lists.
#   tests/cli/vervollstaendigung_test.sh resources/bash-completion/jebeem \
#     build/cli/jebeem
set -uo pipefail
# shellcheck source=/dev/null
. "$1"
# The program under test as "jebeem", as the completion calls it.
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
ln -s "$(realpath "$2")" "$ordner/jebeem"
PATH="$ordner:$PATH"

# Every option name --help lists under "Optionen:", without argument names;
# a lone "-" is the standard input, not an option.
optionen_der_hilfe() {
  jebeem --help | awk '
    /^Optionen:/ { drin = 1; next }
    drin && /^$/ { exit }
    drin && /^  -/ {
      sub(/^  /, ""); split($0, spalte, "  ")
      n = split(spalte[1], namen, ", ")
      for (i = 1; i <= n; i++) {
        split(namen[i], wort, " ")
        if (length(wort[1]) > 1) liste = liste (liste ? " " : "") wort[1]
      }
    }
    END { print liste }'
}

fehler=0
pruefe() {  # ERWARTET WORT...  (the last WORT is being completed)
  local erwartet=$1
  shift
  COMP_WORDS=(jebeem "$@")
  COMP_CWORD=$#
  _jebeem
  local angeboten="${COMPREPLY[*]}"
  if [ "$angeboten" != "$erwartet" ]; then
    echo "FEHLER: jebeem $*<Tab>: '$angeboten' statt '$erwartet'" >&2
    fehler=1
  fi
}

pruefe "heute gestern morgen" ""
pruefe "heute" "h"
pruefe "gestern" "2272-04-30" "g"
pruefe "morgen" "-m" "m"
pruefe "--rueckwaerts" "--r"
hilfe=$(optionen_der_hilfe)
if [[ $hilfe != *--rueckwaerts* ]]; then
  echo "FEHLER: jebeem --help nennt keine Optionen: '$hilfe'" >&2
  fehler=1
fi
pruefe "$hilfe" "-"
pruefe "--ics" "--i"
pruefe "--fantasy-calendar --format" "--f"
pruefe "--fantasy-calendar" "--fa"
pruefe "heute" "--fantasy-calendar" "h"
pruefe "" "--ics" ""
pruefe "--format" "--fo"
pruefe "" "-f" ""
pruefe "" "--format" "%"
pruefe "heute" "-f" "%K" "h"
pruefe "" "-r" ""
pruefe "" "--rueckwaerts" "6." ""
pruefe "" "--" "--"
pruefe "heute" "--" "h"

[ "$fehler" -eq 0 ] && echo "Vervollständigung in Ordnung"
exit "$fehler"
