# SPDX-License-Identifier: MIT
# Writes ZIEL, an ES module with the WebAssembly WASM as base64 text (by the
# program BASE64): export const wasm = "...";
execute_process(COMMAND ${BASE64} -w 0 ${WASM}
  OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${ZIEL} "// SPDX-License-Identifier: MIT\n// jebeem-kalender's WebAssembly (kalender.wasm) as base64.\nexport const wasm = \"${text}\";\n")
