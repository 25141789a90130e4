// SPDX-License-Identifier: MIT
// The texts the page shares with the windows, as the built library gives
// them (texte in npm/kern.mjs), written for einbetten.cmake as one JSON
// object, each text made fit to stand in HTML, in text and in a quoted
// attribute, its window's line breaks flowing as one paragraph:
//   node web/texte.mjs npm/kern.mjs kalender.wasm
//     // {"titel":"Datum nach J'ebeem-Datum","abspann":"Programm von ...",
//     //  "Button1.zugangsname":"Gregorianischen Tag umrechnen", ...}
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const { anlegen } = await import(pathToFileURL(resolve(process.argv[2])).href);
const kalender = anlegen(new WebAssembly.Module(readFileSync(process.argv[3])));
const html = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;")
  .replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/ *\n */g, " ");
const texte = {};
for (const [name, text] of Object.entries(kalender.texte)) {
  texte[name] = html(text);
}
process.stdout.write(JSON.stringify(texte));
