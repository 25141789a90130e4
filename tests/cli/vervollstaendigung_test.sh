#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# jebeem's bash completion as bash calls it: the words typed so far, the
# word being completed, what it offers.
#   tests/cli/vervollstaendigung_test.sh resources/bash-completion/jebeem
set -uo pipefail
# shellcheck source=/dev/null
. "$1"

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
pruefe "-r --rueckwaerts -m --monat --ics -h --help -V --version --" "-"
pruefe "--ics" "--i"
pruefe "" "--ics" ""
pruefe "" "-r" ""
pruefe "" "--rueckwaerts" "6." ""
pruefe "" "--" "--"
pruefe "heute" "--" "h"

[ "$fehler" -eq 0 ] && echo "Vervollständigung in Ordnung"
exit "$fehler"
