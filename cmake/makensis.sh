#!/bin/sh
# SPDX-License-Identifier: MIT
# makensis for CPack (resources/windows/CMakeLists.txt), with the
# uninstaller's delete lists in a fixed order: CPack writes them in the
# order the file system lists the staged files, which differs from one
# build folder to the next. Files by name, folders deepest first.
#   cmake/makensis.sh [OPTIONEN...] SKRIPT.nsi
set -eu
for skript; do :; done
case ${skript:-} in
  *.nsi)
    LC_ALL=C awk '
      function ausgeben(   i, k, z) {
        for (i = 2; i <= n; i++)
          for (k = i; k > 1 && (art == "RMDir" ? zeilen[k-1] < zeilen[k] \
                                                : zeilen[k-1] > zeilen[k]); k--) {
            z = zeilen[k]; zeilen[k] = zeilen[k-1]; zeilen[k-1] = z
          }
        for (i = 1; i <= n; i++) print zeilen[i]
        n = 0
      }
      {
        neu = ""
        if ($0 ~ /^ *Delete "\$INSTDIR\\/) neu = "Delete"
        else if ($0 ~ /^ *RMDir "\$INSTDIR\\/) neu = "RMDir"
        if (neu != art) ausgeben()
        art = neu
        if (art == "") print
        else zeilen[++n] = $0
      }
      END { ausgeben() }' "$skript" >"$skript.sortiert"
    mv "$skript.sortiert" "$skript"
    ;;
esac
exec makensis "$@"
