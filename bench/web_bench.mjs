// SPDX-License-Identifier: MIT
// The farthest forward walk (31.12.9999, 2,822,973 steps) in the
// WebAssembly module the page and the npm package share, under node: the
// median of RUNDEN timed calls, in ms.
//   node bench/web_bench.mjs build/web/npm/kalender.wasm [RUNDEN]
import { readFileSync } from "node:fs";
import { anlegen } from "../npm/kern.mjs";

const kalender = anlegen(new WebAssembly.Module(readFileSync(process.argv[2])));
const runden = Number(process.argv[3] || 50);
const zeiten = [];
for (let i = 0; i < 5; ++i) kalender.nachJebeem(9999, 12, 31);  // warm up
for (let i = 0; i < runden; ++i) {
  const anfang = process.hrtime.bigint();
  const e = kalender.nachJebeem(9999, 12, 31);
  zeiten.push(Number(process.hrtime.bigint() - anfang) / 1e6);
  if (e.text !== "4. Noctro'thalar 2405 nach der stummen Zeit") {
    throw new Error("falsches Ergebnis: " + e.text);
  }
}
zeiten.sort((a, b) => a - b);
console.log(zeiten[Math.floor(zeiten.length / 2)].toFixed(3));
