// SPDX-License-Identifier: MIT
// jebeem-kalender for runtimes that compile no WebAssembly from bytes
// (Cloudflare's workerd): the module comes as a file of its own, which
// their bundlers hand over as a compiled WebAssembly.Module.
import { anlegen } from "./kern.mjs";
import modul from "./kalender.wasm";

const kalender = anlegen(modul);

export const {
  nachJebeem, nachGregorianisch, ausJebeemText, nachJebeemAlle,
  nachJebeemBereich, monatsblatt, fantasyKalender, monatsnamen,
} = kalender;
export async function laden() {
  return kalender;
}
export default laden;
