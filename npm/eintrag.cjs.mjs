// SPDX-License-Identifier: MIT
// The source of index.cjs, jebeem-kalender for require(): esbuild writes it
// as CommonJS with kern.mjs and the WebAssembly inside. The module is
// compiled synchronously, as node allows at any size.
import { anlegen, ausBase64, pruefen } from "./kern.mjs";
import { wasm } from "./wasm.mjs";

pruefen();
const kalender = anlegen(new WebAssembly.Module(ausBase64(wasm)));

export const {
  nachJebeem, nachGregorianisch, ausJebeemText, nachJebeemAlle,
  nachJebeemBereich, monatsblatt, fantasyKalender, monatsnamen,
} = kalender;
export async function laden() {
  return kalender;
}
export default laden;
