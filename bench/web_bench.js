// SPDX-License-Identifier: MIT
// The farthest forward walk (31.12.9999, 2,822,973 steps) in the page's
// WebAssembly module under node: the median of RUNDEN timed calls, in ms.
//   node bench/web_bench.js build/web/web/jebeem_modul.js [RUNDEN]
"use strict";
const fs = require("fs");
const path = require("path");
const modul = path.resolve(process.argv[2]);
const JebeemModul = require(modul);
const runden = Number(process.argv[3] || 50);

// The WebAssembly beside the script, handed over as the page hands it.
const wasmBinary = fs.readFileSync(modul.replace(/\.js$/, ".wasm"));
JebeemModul({ wasmBinary }).then((m) => {
  const zeiten = [];
  for (let i = 0; i < 5; ++i) m.vorwaerts(9999, 12, 31);  // warm up
  for (let i = 0; i < runden; ++i) {
    const anfang = process.hrtime.bigint();
    const e = m.vorwaerts(9999, 12, 31);
    zeiten.push(Number(process.hrtime.bigint() - anfang) / 1e6);
    if (e.text !== "4. Noctro'thalar 2405 nach der stummen Zeit") {
      throw new Error("falsches Ergebnis: " + e.text);
    }
  }
  zeiten.sort((a, b) => a - b);
  console.log(zeiten[Math.floor(zeiten.length / 2)].toFixed(3));
});
