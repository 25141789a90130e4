#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The man page's OPTIONEN name exactly the options jebeem --help lists.
#   tests/cli/handbuch_test.sh resources/man/jebeem.1 build/cli/jebeem
set -uo pipefail
handbuch=$1 programm=$2

# The names in the tag lines (after .TP) of the section OPTIONEN, "\-" as
# "-", one a line, sorted.
im_handbuch=$(awk '
  /^\.SH / { drin = ($2 == "OPTIONEN"); next }
  drin && /^\.TP/ { tag = 1; next }
  drin && tag {
    tag = 0
    gsub(/\\-/, "-")
    while (match($0, /(^|[ "])-(-?[A-Za-z]*(-[A-Za-z]+)*)/)) {
      name = substr($0, RSTART, RLENGTH); sub(/^[ "]/, "", name)
      print name
      $0 = substr($0, RSTART + RLENGTH)
    }
  }' "$handbuch" | sort)

# The names --help lists under "Optionen:", argument names left off.
in_der_hilfe=$("$programm" --help | awk '
  /^Optionen:/ { drin = 1; next }
  drin && /^$/ { exit }
  drin && /^  -/ {
    sub(/^  /, ""); split($0, spalte, "  ")
    n = split(spalte[1], namen, ", ")
    for (i = 1; i <= n; i++) { split(namen[i], wort, " "); print wort[1] }
  }' | sort)

if [ -z "$in_der_hilfe" ] || [ "$im_handbuch" != "$in_der_hilfe" ]; then
  echo "FEHLER: Optionen im Handbuch und in jebeem --help verschieden:" >&2
  diff <(echo "$im_handbuch") <(echo "$in_der_hilfe") >&2
  exit 1
fi
echo "Handbuch nennt dieselben Optionen wie --help: $(echo $in_der_hilfe)"
