// SPDX-License-Identifier: MIT
// jebeem-kalender: the J'ebeem calendar, for JavaScript and TypeScript. The
// WebAssembly comes inlined (wasm.mjs) and is compiled once, when the
// package is first imported; the functions are ready after the import.
//
//   import { nachJebeem, nachGregorianisch } from "jebeem-kalender";
//   nachJebeem(2272, 4, 30).text
//     // "6. Vriha'vriha 524 nach der stummen Zeit"
//   nachGregorianisch({ tag: 6, monat1: 3, monat2: 3, jahr: 524 })
//     // { jahr: 2272, monat: 4, tag: 30 }
import { ausBase64, instanziieren } from "./kern.mjs";
import { wasm } from "./wasm.mjs";

const kalender = await instanziieren(ausBase64(wasm));

export const {
  nachJebeem, nachGregorianisch, ausJebeemText, nachJebeemAlle,
  nachJebeemBereich, monatsblatt, fantasyKalender, monatsnamen,
} = kalender;
// The calendar as one object, the same on every call.
export async function laden() {
  return kalender;
}
export default laden;
