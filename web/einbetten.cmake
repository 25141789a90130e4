# SPDX-License-Identifier: MIT
# Writes ZIEL: the page VORLAGE with its style sheet STIL, the module's
# script MODUL and its WebAssembly WASM, the script files SKRIPTE (separated
# by "|", put together in that order) and the icon SYMBOL put in place of
# the five marker comments; WASM and SYMBOL in base64, by the program
# BASE64.
file(READ ${VORLAGE} seite)

# The icon's bytes for a data: address, and the WebAssembly's for a string,
# each on one line.
execute_process(COMMAND ${BASE64} -w 0 ${SYMBOL}
  OUTPUT_VARIABLE symbol COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${BASE64} -w 0 ${WASM}
  OUTPUT_VARIABLE wasm COMMAND_ERROR_IS_FATAL ANY)

file(READ ${STIL} stil)
file(READ ${MODUL} modul)
# The script files one after the other, without their lines that hold
# nothing but a // comment (the page carries no reading notes to users).
string(REPLACE "|" ";" skripte "${SKRIPTE}")
set(skript "")
foreach(datei IN LISTS skripte)
  file(READ ${datei} teil)
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" teil "\n${teil}")
  string(APPEND skript "${teil}")
endforeach()
foreach(teil stil modul wasm skript symbol)
  string(FIND "${seite}" "<!-- ${teil} -->" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "${VORLAGE}: <!-- ${teil} --> fehlt")
  endif()
  string(REPLACE "<!-- ${teil} -->" "${${teil}}" seite "${seite}")
endforeach()
file(WRITE ${ZIEL} "${seite}")
