// SPDX-License-Identifier: MIT
// The texts the page shares with the windows, as the built library gives
// them (texte() in bindung.cpp), written for einbetten.cmake as one JSON
// object, each text made fit to stand in HTML, in text and in a quoted
// attribute, its window's line breaks flowing as one paragraph:
//   node web/texte.js jebeem_modul.js jebeem_modul.wasm
//     // {"titel":"Datum nach J'ebeem-Datum","abspann":"Programm von ...",
//     //  "Button1.zugangsname":"Gregorianischen Tag umrechnen", ...}
"use strict";
const fs = require("fs");
const path = require("path");
const JebeemModul = require(path.resolve(process.argv[2]));
const wasmBinary = fs.readFileSync(process.argv[3]);

const html = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;")
  .replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/ *\n */g, " ");
JebeemModul({ wasmBinary }).then((m) => {
  const texte = m.texte();
  for (const name of Object.keys(texte)) texte[name] = html(texte[name]);
  process.stdout.write(JSON.stringify(texte));
});
