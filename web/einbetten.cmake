# SPDX-License-Identifier: MIT
# Writes ZIEL: the page VORLAGE with its style sheet STIL, the gzipped
# WebAssembly WASM_GZ, the page's script SKRIPT (its modules joined into
# one), the icon SYMBOL and the texts it shares with the windows put in
# place of the marker comments; WASM_GZ and SYMBOL in base64, by the
# program BASE64. The texts come from the built module: NODE runs TEXTE on
# the glue KERN and WASM, and each text takes the place of the markers of
# its name (<!-- titel -->, <!-- Button1.zugangsname -->): the page writes
# no window text of its own, and a marker no text answers stops the build.
file(READ ${VORLAGE} seite)

# INHALT in place of the page's marker <!-- MARKE -->, which must be there.
function(einsetzen marke inhalt)
  string(FIND "${seite}" "<!-- ${marke} -->" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "${VORLAGE}: <!-- ${marke} --> fehlt")
  endif()
  string(REPLACE "<!-- ${marke} -->" "${inhalt}" seite "${seite}")
  set(seite "${seite}" PARENT_SCOPE)
endfunction()

# The texts first, while the page is still just the template.
execute_process(COMMAND ${NODE} ${TEXTE} ${KERN} ${WASM}
  OUTPUT_VARIABLE texte COMMAND_ERROR_IS_FATAL ANY)
string(JSON anzahl LENGTH "${texte}")
math(EXPR letzter "${anzahl} - 1")
foreach(i RANGE ${letzter})
  string(JSON name MEMBER "${texte}" ${i})
  string(JSON text GET "${texte}" ${name})
  string(REPLACE "<!-- ${name} -->" "${text}" seite "${seite}")
endforeach()
# What is left are the markers for the parts below, and for no text.
string(REGEX MATCHALL "<!-- [A-Za-z0-9_.]+ -->" marken "${seite}")
foreach(teil stil wasm skript symbol)
  list(REMOVE_ITEM marken "<!-- ${teil} -->")
endforeach()
if(marken)
  message(FATAL_ERROR "${VORLAGE}: kein Text für ${marken}")
endif()

# The icon's bytes for a data: address, and the WebAssembly's for a string,
# each on one line.
execute_process(COMMAND ${BASE64} -w 0 ${SYMBOL}
  OUTPUT_VARIABLE symbol COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${BASE64} -w 0 ${WASM_GZ}
  OUTPUT_VARIABLE wasm COMMAND_ERROR_IS_FATAL ANY)

file(READ ${STIL} stil)
# The script without its lines that hold nothing but a // comment (the
# page carries no reading notes to users).
file(READ ${SKRIPT} skript)
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" skript "\n${skript}")
foreach(teil stil wasm skript symbol)
  einsetzen(${teil} "${${teil}}")
endforeach()
file(WRITE ${ZIEL} "${seite}")
