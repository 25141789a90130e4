# SPDX-License-Identifier: MIT
# Writes ZIEL: the page VORLAGE with its style sheet STIL, the module MODUL
# and the script SKRIPT put in place of the three marker comments.
file(READ ${VORLAGE} seite)
file(READ ${STIL} stil)
file(READ ${MODUL} modul)
file(READ ${SKRIPT} skript)
foreach(teil stil modul skript)
  string(FIND "${seite}" "<!-- ${teil} -->" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "${VORLAGE}: <!-- ${teil} --> fehlt")
  endif()
  string(REPLACE "<!-- ${teil} -->" "${${teil}}" seite "${seite}")
endforeach()
file(WRITE ${ZIEL} "${seite}")
