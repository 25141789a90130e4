// SPDX-License-Identifier: MIT
// The npm package's calls beside a closed form of the calendar in plain
// JavaScript and beside two calendar packages' conversions (@hebcal/core's
// HDate, jalaali-js's toJalaali, test-only tools from
// tests/web/werkzeuge), in turns in one run; prints the medians.
//   node bench/npm_bench.mjs PAKETORDNER [DURCHGAENGE]
// PAKETORDNER is the unpacked package (build/web/npm/jebeem-kalender).
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const k = await import(pathToFileURL(resolve(process.argv[2], "index.mjs")).href);
const durchgaenge = Number(process.argv[3] || 5);
const werkzeuge = new URL("../tests/web/werkzeuge/node_modules/",
                          import.meta.url);
const jalaali = createRequire(werkzeuge)("jalaali-js");
const { HDate } = await import(new URL("@hebcal/core/dist/esm/index.js",
                                       werkzeuge).href);

// The calendar as a closed form, for comparison only: the days since the
// tie day (17.12.2270 = 1. Nargo'nargo 524) in floor division.
const NAMEN = ["Nargo", "Deihu", "Menkha", "Vriha", "Auethn", "Kahleh",
  "Lagga", "Haerth", "Thalar", "Noctro"];
const TIE = Date.UTC(2270, 11, 17) / 864e5;
function geschlossen(jahr, monat, tag) {
  const d = new Date(0);
  d.setUTCFullYear(jahr, monat - 1, tag);
  const tage = d.getTime() / 864e5 - TIE;
  const j = Math.floor(tage / 1500);
  const r = tage - 1500 * j;
  const m1 = Math.floor(r / 150), m2 = Math.floor((r % 150) / 15);
  return (r % 15 + 1) + ". " + NAMEN[m1] + "'" + NAMEN[m2].toLowerCase() +
    " " + (524 + j) + (tage === 0 ? " nach der Stummen Zeit"
      : " nach der stummen Zeit");
}

// Every day of the years von..bis as [jahr, monat, tag].
function tage(von, bis) {
  const liste = [];
  const d = new Date(0);
  d.setUTCFullYear(von, 0, 1);
  while (d.getUTCFullYear() <= bis) {
    liste.push([d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()]);
    d.setUTCDate(d.getUTCDate() + 1);
  }
  return liste;
}
const jahr9999 = tage(9999, 9999);
const jahre1900 = tage(1900, 2100);
const alle = tage(1, 9999);

// Each case: a name, how many conversions a run does, and the run.
const faelle = [
  ["einzeln 30.04.2272: nachJebeem", 10000, () => k.nachJebeem(2272, 4, 30)],
  ["einzeln 30.04.2272: geschlossen (JS)", 10000, () => geschlossen(2272, 4, 30)],
  ["einzeln 30.04.2272: @hebcal/core HDate", 10000,
   () => new HDate(new Date(2272, 3, 30)).toString()],
  ["einzeln 30.04.2272: jalaali-js toJalaali", 10000,
   () => jalaali.toJalaali(2272, 4, 30)],
  ["einzeln 01.01.2000: nachJebeem", 1000, () => k.nachJebeem(2000, 1, 1)],
  ["einzeln 31.12.9999: nachJebeem", 20, () => k.nachJebeem(9999, 12, 31)],
  ["Jahr 9999, 365 Tage: nachJebeemAlle", 1, () => k.nachJebeemAlle(jahr9999)],
  ["Jahr 9999, 365 Tage: nachJebeemBereich", 1,
   () => k.nachJebeemBereich("9999-01-01", "9999-12-31")],
  ["Jahr 9999, 365 Tage: geschlossen (JS)", 1,
   () => jahr9999.map((t) => geschlossen(...t))],
  ["1900-2100, 73.414 Tage: nachJebeemBereich", 1,
   () => k.nachJebeemBereich("1900-01-01", "2100-12-31")],
  ["1900-2100, 73.414 Tage: nachJebeemAlle", 1, () => k.nachJebeemAlle(jahre1900)],
  ["1900-2100, 73.414 Tage: geschlossen (JS)", 1,
   () => jahre1900.map((t) => geschlossen(...t))],
  ["1900-2100, 73.414 Tage: @hebcal/core HDate", 1,
   () => jahre1900.map(([j, m, t]) => new HDate(new Date(j, m - 1, t)).toString())],
  ["1900-2100, 73.414 Tage: jalaali-js toJalaali", 1,
   () => jahre1900.map((t) => jalaali.toJalaali(...t))],
  ["0001-9999, 3.652.059 Tage: nachJebeemBereich", 1,
   () => k.nachJebeemBereich("0001-01-01", "9999-12-31")],
  ["0001-9999, 3.652.059 Tage: geschlossen (JS)", 1,
   () => alle.map((t) => geschlossen(...t))],
];

// The closed form checked once against the package, so that the race is fair.
for (const t of [[2272, 4, 30], [2270, 12, 17], [1, 1, 1], [9999, 12, 31]]) {
  if (geschlossen(...t) !== k.nachJebeem(...t).text) {
    throw new Error("Die geschlossene Form weicht ab: " + t.join("-"));
  }
}
const zeiten = faelle.map(() => []);
for (let d = 0; d < durchgaenge; ++d) {
  faelle.forEach(([, n, lauf], i) => {
    lauf();  // warm
    const anfang = process.hrtime.bigint();
    for (let r = 0; r < n; ++r) lauf();
    zeiten[i].push(Number(process.hrtime.bigint() - anfang) / 1e6 / n);
  });
}
const median = (z) => z.sort((a, b) => a - b)[Math.floor(z.length / 2)];
console.log(`node ${process.version}, Median aus ${durchgaenge}:`);
faelle.forEach(([name], i) => {
  const ms = median(zeiten[i]);
  console.log("  " + name.padEnd(46) +
              (ms < 1 ? (ms * 1000).toFixed(2) + " µs" : ms.toFixed(1) + " ms"));
});
