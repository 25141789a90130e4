#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The npm package as its users get it: installed from the tarball into
# empty projects and used from node's own test runner (import and
# require), Jest and Vitest with their defaults, node without WebAssembly,
# bundles by esbuild, rollup, webpack and vite, and the TypeScript compiler
# under node16, nodenext, bundler and commonjs.
# The tools come from npm, for this test only, at the versions locked in
# werkzeuge/package-lock.json, installed there beforehand (npm ci --prefix
# tests/web/werkzeuge, which scripts/test.sh runs before the first build);
# the test itself runs offline.
#   tests/web/npm_test.sh jebeem-kalender-VERSION.tgz
set -euo pipefail
paket=$(realpath "$1")
hier=$(dirname "$(realpath "$0")")
werkzeuge=$hier/werkzeuge/node_modules
if [ ! -x "$werkzeuge/.bin/tsc" ] || [ ! -x "$werkzeuge/.bin/jest" ] ||
   [ ! -x "$werkzeuge/.bin/vitest" ]; then
  echo "FEHLER: Die Testwerkzeuge fehlen; zuerst" \
       "'npm ci --prefix tests/web/werkzeuge' ausführen." >&2
  exit 1
fi
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner"
npm init -y >/dev/null
npm pkg set type=module
npm install --offline --no-audit --no-fund --loglevel=error "$paket" >/dev/null

# The calls as the README shows them, on the published days of
# tests/bekannte_tage.tsv.
cp "$hier/../bekannte_tage.tsv" .
cat >kalender.test.mjs <<'JS'
import test from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import laden, * as k from "jebeem-kalender";

test("laden() gives the one calendar the import holds", async () => {
  const a = await laden();
  assert.equal(a, await laden());
  assert.equal(a.nachJebeem, k.nachJebeem);
});

test("nachJebeem with numbers, {jahr, monat, tag}, a Date, a text", () => {
  const erwartet = {
    tag: 6, monat1: 3, monat2: 3, jahr: 524, monat: "Vriha'vriha",
    text: "6. Vriha'vriha 524 nach der stummen Zeit",
    gregorianisch: { jahr: 2272, monat: 4, tag: 30 } };
  for (const aufruf of [
    () => k.nachJebeem(2272, 4, 30),
    () => k.nachJebeem({ jahr: 2272, monat: 4, tag: 30 }),
    () => k.nachJebeem(new Date(2272, 3, 30, 23, 59)),
    () => k.nachJebeem("2272-04-30"),
    () => k.nachJebeem(" 30.4.2272 "),
  ]) {
    assert.deepEqual(aufruf(), erwartet);
  }
  assert.equal(k.nachJebeem(2270, 12, 17).text,
               "1. Nargo'nargo 524 nach der Stummen Zeit");
});

test("the known days, one by one and as a batch", () => {
  const zeilen = readFileSync("bekannte_tage.tsv", "utf8").split("\n")
    .filter((z) => /^\d{4}-\d{2}-\d{2}\t/.test(z)).map((z) => z.split("\t"));
  assert.ok(zeilen.length > 10);
  const alle = k.nachJebeemAlle(zeilen.map(([iso]) => iso));
  zeilen.forEach(([iso, felder, text], i) => {
    const [tag, monat1, monat2, jahr] = felder.split(" ").map(Number);
    assert.equal(k.nachJebeem(iso).text, text, iso);
    assert.equal(alle[i].text, text, iso);
    assert.deepEqual([alle[i].tag, alle[i].monat1, alle[i].monat2, alle[i].jahr],
                     [tag, monat1, monat2, jahr], iso);
    const [j, m, t] = iso.split("-").map(Number);
    assert.deepEqual(alle[i].gregorianisch, { jahr: j, monat: m, tag: t });
    assert.deepEqual(k.nachGregorianisch(alle[i]), { jahr: j, monat: m, tag: t });
  });
});

test("nachJebeemBereich: every day in order, as the single call", () => {
  const jahr = k.nachJebeemBereich("9999-01-01", { jahr: 9999, monat: 12, tag: 31 });
  assert.equal(jahr.length, 365);
  assert.deepEqual(jahr[0], k.nachJebeem(9999, 1, 1));
  assert.deepEqual(jahr[364], k.nachJebeem(9999, 12, 31));
  const tie = k.nachJebeemBereich("2270-12-16", "2270-12-18");
  assert.deepEqual(tie.map((e) => e.text), [
    "15. Noctro'noctro 523 nach der stummen Zeit",
    "1. Nargo'nargo 524 nach der Stummen Zeit",
    "2. Nargo'nargo 524 nach der stummen Zeit"]);
  assert.deepEqual(k.nachJebeemBereich("2272-01-02", "2272-01-01"), []);
});

test("ausJebeemText reads as jebeem -r", () => {
  assert.deepEqual(k.ausJebeemText("6. Vriha'vriha 524"), {
    tag: 6, monat1: 3, monat2: 3, jahr: 524, monat: "Vriha'vriha",
    gregorianisch: { jahr: 2272, monat: 4, tag: 30 } });
  assert.equal(k.ausJebeemText("1. Nargo'nargo 524 nach der Stummen Zeit")
    .gregorianisch.jahr, 2270);
});

test("ausJebeemText: a date out of range has no Gregorian day; a year " +
     "beyond 32 bits is out of range as in jebeem -r", () => {
  for (const jahr of [9999, 2147483647, -2147483648]) {
    const d = k.ausJebeemText("1. Nargo'nargo " + jahr);
    assert.equal(d.jahr, jahr);
    assert.equal(d.gregorianisch, null);
  }
  for (const jahr of ["2147483648", "-2147483649", "99999999999999999999"]) {
    const text = "1. Nargo'nargo " + jahr;
    assert.throws(() => k.ausJebeemText(text), {
      name: "RangeError", code: "AUSSERHALB",
      message: "'" + text + "' ergibt einen Tag außerhalb von 01.01.0001 " +
        "bis 31.12.9999." });
  }
});

test("monatsblatt: the month of a date, months on, the range's ends", () => {
  const vriha = { tag: 6, monat1: 3, monat2: 3, jahr: 524 };
  const b = k.monatsblatt(vriha);
  assert.equal(b.titel, "Vriha'vriha 524");
  assert.deepEqual(b.tage[5], { jahr: 2272, monat: 4, tag: 30 });
  assert.equal(b.tage.length, 15);
  // 17.12.2270, the tie day, is 1. Nargo'nargo 524: 33 months before.
  const nargo = k.monatsblatt(vriha, -33);
  assert.equal(nargo.titel, "Nargo'nargo 524");
  assert.deepEqual(nargo.tage[0], { jahr: 2270, monat: 12, tag: 17 });
  // The last month: 31.12.9999 is its 4th day, the rest lies beyond.
  const letzter = { tag: 5, monat1: 9, monat2: 8, jahr: 2405 };
  const ende = k.monatsblatt(letzter);
  assert.equal(ende.titel, "Noctro'thalar 2405");
  assert.deepEqual(ende.tage[3], { jahr: 9999, monat: 12, tag: 31 });
  assert.deepEqual(ende.tage.slice(4), Array(11).fill(null));
  assert.equal(ende.ausserhalb, "außerhalb von 01.01.0001 bis 31.12.9999");
  const erster = { tag: 11, monat1: 2, monat2: 7, jahr: -29 };
  const anfang = k.monatsblatt(erster);
  assert.equal(anfang.titel, "Menkha'haerth -29");
  assert.deepEqual(anfang.tage[10], { jahr: 1, monat: 1, tag: 1 });
  assert.equal(anfang.tage[9], null);
  const ganz = "Der Monat liegt ganz außerhalb von 01.01.0001 bis 31.12.9999.";
  const wer = { tag: 1, monat1: 0, monat2: 0, jahr: 524 };
  for (const [aufruf, name, code, message] of [
    [() => k.monatsblatt(letzter, 1), "RangeError", "AUSSERHALB", ganz],
    [() => k.monatsblatt(erster, -1), "RangeError", "AUSSERHALB", ganz],
    // Offsets that a 32-bit count would wrap round into the range.
    [() => k.monatsblatt(wer, 2 ** 32 + 1), "RangeError", "AUSSERHALB", ganz],
    [() => k.monatsblatt(wer, 2 ** 31), "RangeError", "AUSSERHALB", ganz],
    [() => k.monatsblatt(wer, 1e12), "RangeError", "AUSSERHALB", ganz],
    [() => k.monatsblatt(wer, -1e12), "RangeError", "AUSSERHALB", ganz],
    [() => k.monatsblatt({ ...wer, jahr: 1e10 }), "RangeError", "AUSSERHALB",
     ganz],
    [() => k.monatsblatt({ ...wer, jahr: 2 ** 32 + 524 }), "RangeError",
     "AUSSERHALB", ganz],
    [() => k.monatsblatt(wer, NaN), "TypeError", "KEINE_GANZE_ZAHL",
     "versatz muss eine ganze Zahl sein."],
    [() => k.monatsblatt(wer, Infinity), "TypeError", "KEINE_GANZE_ZAHL",
     "versatz muss eine ganze Zahl sein."],
    [() => k.monatsblatt(wer, 0.5), "TypeError", "KEINE_GANZE_ZAHL",
     "versatz muss eine ganze Zahl sein."],
    [() => k.monatsblatt(wer, "1"), "TypeError", "KEINE_GANZE_ZAHL",
     "versatz muss eine ganze Zahl sein."],
    [() => k.monatsblatt({ ...wer, jahr: NaN }), "TypeError",
     "KEINE_GANZE_ZAHL", "jahr muss eine ganze Zahl sein."],
    [() => k.monatsblatt({ tag: 6, monat1: 3, monat2: 3 }), "TypeError",
     "KEINE_GANZE_ZAHL", "jahr muss eine ganze Zahl sein."],
    [() => k.monatsblatt({ ...wer, tag: 99 }), "RangeError",
     "KEIN_JEBEEM_DATUM",
     "Ein J'ebeem-Datum hat einen Tag von 1 bis 15 und Namen an den Stellen 0 bis 9."],
    [() => k.monatsblatt({ ...wer, monat2: 10 }), "RangeError",
     "KEIN_JEBEEM_DATUM",
     "Ein J'ebeem-Datum hat einen Tag von 1 bis 15 und Namen an den Stellen 0 bis 9."],
    [() => k.monatsblatt("6. Vriha'vriha 524"), "TypeError", "FALSCHER_TYP",
     "Erwartet wird ein J'ebeem-Datum { tag, monat1, monat2, jahr }."],
    [() => k.monatsblatt(null), "TypeError", "FALSCHER_TYP",
     "Erwartet wird ein J'ebeem-Datum { tag, monat1, monat2, jahr }."],
    [() => k.monatsblatt(), "TypeError", "FALSCHER_TYP",
     "Erwartet wird ein J'ebeem-Datum { tag, monat1, monat2, jahr }."],
  ]) {
    assert.throws(aufruf, { name, code, message });
  }
});

test("monatsnamen", () => {
  assert.deepEqual(k.monatsnamen,
    ["Nargo", "Deihu", "Menkha", "Vriha", "Auethn",
     "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"]);
  assert.ok(Object.isFrozen(k.monatsnamen));
});

test("RangeError with a code and the German sentence", () => {
  const faelle = [
    [() => k.nachJebeem(2023, 2, 29), "KEIN_DATUM",
     "Der Tag ist kein gültiges Datum."],
    [() => k.nachJebeem("31.04.2272"), "KEIN_DATUM",
     "'31.04.2272' ist kein gültiges Datum."],
    [() => k.nachJebeem(new Date(NaN)), "KEIN_DATUM",
     "Das Date-Objekt enthält keinen Zeitpunkt."],
    [() => k.nachJebeem(10000, 1, 1), "AUSSERHALB",
     "Der Tag liegt außerhalb von 01.01.0001 bis 31.12.9999."],
    [() => k.nachJebeem(1e300, 1, 1), "AUSSERHALB",
     "Der Tag liegt außerhalb von 01.01.0001 bis 31.12.9999."],
    [() => k.nachGregorianisch({ tag: 5, monat1: 9, monat2: 8, jahr: 2405 }),
     "AUSSERHALB",
     "Das J'ebeem-Datum liegt außerhalb von 01.01.0001 bis 31.12.9999."],
    [() => k.nachGregorianisch({ tag: 6, monat1: 3, monat2: 3, jahr: 2 ** 31 }),
     "AUSSERHALB",
     "Das J'ebeem-Datum liegt außerhalb von 01.01.0001 bis 31.12.9999."],
    [() => k.nachGregorianisch({ tag: 16, monat1: 0, monat2: 0, jahr: 524 }),
     "KEIN_JEBEEM_DATUM",
     "Ein J'ebeem-Datum hat einen Tag von 1 bis 15 und Namen an den Stellen 0 bis 9."],
    [() => k.ausJebeemText("6. Vriha'xx 524"), "KEIN_JEBEEM_DATUM",
     "'6. Vriha'xx 524' nennt keinen J'ebeem-Monat."],
  ];
  for (const [aufruf, code, message] of faelle) {
    assert.throws(aufruf, { name: "RangeError", code, message });
  }
  assert.throws(() => k.nachJebeemAlle(["2020-01-01", "2023-02-29"]),
                { name: "RangeError", code: "KEIN_DATUM", index: 1 });
});

test("TypeError for what is no whole number, no text or no day at all", () => {
  for (const aufruf of [
    () => k.nachJebeem(2272.5, 4, 30),
    () => k.nachJebeem("2272", 4, 30),
    () => k.nachJebeem(NaN, 4, 30),
    () => k.nachGregorianisch({ tag: 6, monat1: 3, monat2: 3 }),
  ]) {
    assert.throws(aufruf, { name: "TypeError", code: "KEINE_GANZE_ZAHL" });
  }
  assert.throws(() => k.ausJebeemText(524),
                { name: "TypeError", code: "KEIN_TEXT" });
  // An argument of a kind the function does not take: its own code, and
  // a sentence that says what it takes.
  const tag = "Erwartet wird ein gregorianischer Tag: jahr, monat, tag, " +
    "ein Date oder ein Text.";
  for (const [aufruf, message] of [
    [() => k.nachJebeem(), tag],
    [() => k.nachJebeem(null), tag],
    [() => k.nachJebeem(true), tag],
    [() => k.nachJebeemAlle([null]), tag],
    [() => k.nachJebeemBereich(undefined, "2272-04-30"), tag],
    [() => k.nachGregorianisch(null),
     "Erwartet wird ein J'ebeem-Datum { tag, monat1, monat2, jahr }."],
    [() => k.nachJebeemAlle("2272-04-30"),
     "nachJebeemAlle erwartet eine Liste von Tagen."],
    // An object that passes as a Date without being one.
    [() => k.nachJebeem(Object.create(Date.prototype)),
     "Das Objekt gibt sich als Date aus, ist aber keines."],
    [() => k.nachJebeemAlle([Object.create(Date.prototype)]),
     "Das Objekt gibt sich als Date aus, ist aber keines."],
  ]) {
    assert.throws(aufruf, { name: "TypeError", code: "FALSCHER_TYP", message });
  }
});

test("the words for today are the command line's, not the package's", () => {
  // (no clock in the calendar: a Date says which day the caller means)
  for (const wort of ["heute", "gestern", "morgen"]) {
    assert.throws(() => k.nachJebeem(wort),
                  { name: "RangeError", code: "KEIN_DATUM" });
  }
  const jetzt = new Date();
  assert.equal(k.nachJebeem(jetzt).gregorianisch.tag, jetzt.getDate());
});
JS
node --test kalender.test.mjs

# require(), synchronously, and the same answers.
node -e '
const k = require("jebeem-kalender");
const e = k.nachJebeem(2272, 4, 30);
if (e.text !== "6. Vriha'"'"'vriha 524 nach der stummen Zeit") process.exit(1);
k.laden().then((a) => { if (a.nachJebeem !== k.nachJebeem) process.exit(2); });
'

# A first batch so large that the module's memory grows under it, in a
# fresh process (import and require): the answers, no detached buffer.
cat >gross.mjs <<'JS'
import { nachJebeemAlle, nachJebeemBereich } from "jebeem-kalender";
const tage = [];
for (let i = 0; i < 500000; i++) tage.push([2272, 4, 30]);
const a = nachJebeemAlle(tage);
if (a.length !== 500000 || a[499999].text !==
    "6. Vriha'vriha 524 nach der stummen Zeit") process.exit(1);
if (nachJebeemBereich("0001-01-01", "9999-12-31").length !== 3652059) {
  process.exit(2);
}
JS
node gross.mjs
node -e '
const k = require("jebeem-kalender");
const tage = [];
for (let i = 0; i < 500000; i++) tage.push("2272-04-30");
const a = k.nachJebeemAlle(tage);
if (a.length !== 500000 || a[0].jahr !== 524 || a[499999].tag !== 6) {
  process.exit(1);
}
'

# Without WebAssembly a German sentence, not a ReferenceError.
if meldung=$(node --jitless -e 'import("jebeem-kalender").catch((f) => {
      console.log(f.message); process.exit(3); })' 2>&1); then
  echo "FEHLER: ohne WebAssembly geladen" >&2
  exit 1
fi
case $meldung in
  *"braucht WebAssembly"*) ;;
  *) echo "FEHLER: ohne WebAssembly: $meldung" >&2; exit 1 ;;
esac

# Bundled by esbuild (Debian's): no path of this machine in the bundle,
# and an import that is never called leaves nothing behind.
echo 'import { nachJebeem } from "jebeem-kalender"; console.log(nachJebeem(2272, 4, 30).text);' >buendel.mjs
esbuild buendel.mjs --bundle --format=esm --platform=neutral \
  --log-level=warning --outfile=aus.mjs
[ "$(node aus.mjs)" = "6. Vriha'vriha 524 nach der stummen Zeit" ]
if grep -q "$ordner\|file://" aus.mjs; then
  echo "FEHLER: ein Pfad dieser Maschine im Bündel" >&2
  exit 1
fi
echo 'import { nachJebeem } from "jebeem-kalender"; console.log("leer");' >leer.mjs
esbuild leer.mjs --bundle --format=esm --platform=neutral --minify \
  --log-level=warning --outfile=leer-aus.mjs
if [ "$(stat -c %s leer-aus.mjs)" -gt 200 ]; then
  echo "FEHLER: ein ungenutzter Import bleibt im Bündel" \
       "($(stat -c %s leer-aus.mjs) Bytes)" >&2
  exit 1
fi

# Bundled for the browser by rollup, webpack and vite as their users set
# them up: each bundle runs and holds no path of this machine.
echo 'import { nachJebeem } from "jebeem-kalender"; console.log(nachJebeem(2272, 4, 30).text);' >haupt.mjs
cat >buendeln.mjs <<'JS'
import { pathToFileURL } from "node:url";
const w = (pfad) => pathToFileURL(process.argv[2] + "/" + pfad).href;
const { rollup } = await import(w("rollup/dist/es/rollup.js"));
const { nodeResolve } = await import(w("@rollup/plugin-node-resolve/dist/es/index.js"));
const r = await rollup({ input: "haupt.mjs", plugins: [nodeResolve({ browser: true })] });
await r.write({ file: "aus/rollup.mjs", format: "es" });
const webpack = (await import(w("webpack/lib/index.js"))).default;
await new Promise((fertig, fehler) => webpack({
  mode: "production", entry: "./haupt.mjs", target: ["web", "es2022"],
  experiments: { outputModule: true },
  output: { path: process.cwd() + "/aus", filename: "webpack.mjs", module: true },
}, (f, stats) => (f || stats.hasErrors() ? fehler(f || stats.toString()) : fertig())));
const { build } = await import(w("vite/dist/node/index.js"));
await build({ root: process.cwd(), logLevel: "silent", configFile: false,
  build: { outDir: "aus/vite", emptyOutDir: true, target: "es2022", minify: true,
           lib: { entry: "haupt.mjs", formats: ["es"], fileName: "vite" } } });
JS
node buendeln.mjs "$werkzeuge"
for b in aus/rollup.mjs aus/webpack.mjs aus/vite/vite.js; do
  [ "$(node "$b")" = "6. Vriha'vriha 524 nach der stummen Zeit" ] ||
    { echo "FEHLER: $b rechnet nicht" >&2; exit 1; }
  if grep -q "$ordner\|file://" "$b"; then
    echo "FEHLER: ein Pfad dieser Maschine in $b" >&2
    exit 1
  fi
done

export PATH=$werkzeuge/.bin:$PATH

# Jest and Vitest as they come, without any setting.
mkdir jest vitest
cat >jest/kalender.test.js <<'JS'
const { nachJebeem, nachJebeemAlle } = require("jebeem-kalender");
test("jest", () => {
  expect(nachJebeem(2272, 4, 30).text).toBe("6. Vriha'vriha 524 nach der stummen Zeit");
  expect(nachJebeemAlle(["2272-04-30"])[0].jahr).toBe(524);
});
JS
(cd jest && echo '{"name":"j","type":"commonjs"}' >package.json &&
   ln -s ../node_modules node_modules && jest --ci --silent 2>&1 | tail -n 5)
cat >vitest/kalender.test.js <<'JS'
import { nachJebeem } from "jebeem-kalender";
test("vitest", () => {
  expect(nachJebeem(2272, 4, 30).text).toBe("6. Vriha'vriha 524 nach der stummen Zeit");
});
JS
(cd vitest && echo '{"name":"v","type":"module"}' >package.json &&
   ln -s ../node_modules node_modules && vitest run --globals 2>&1 | tail -n 6)

# The types under every module setting a project meets.
cat >probe.ts <<'TS'
import laden, { type Kalender, type JebeemDatum, type JebeemFehler,
  nachJebeem, nachJebeemAlle, ausJebeemText } from "jebeem-kalender";

const kalender: Kalender = await laden();
const d: JebeemDatum = kalender.nachJebeem(2272, 4, 30);
const text: string = nachJebeem(new Date()).text;
const monat: string = nachJebeem("2272-04-30").monat;
const g: { jahr: number; monat: number; tag: number } =
  kalender.nachGregorianisch(d);
const alle: number = nachJebeemAlle([[2272, 4, 30], "2272-05-01"]).length;
const r = ausJebeemText("6. Vriha'vriha 524").gregorianisch?.jahr;
const name: string | undefined = kalender.monatsnamen[0];
try { nachJebeem(2023, 2, 29); } catch (f) {
  const c: JebeemFehler["code"] = (f as JebeemFehler).code;
  const falsch: JebeemFehler["code"] = "FALSCHER_TYP";
  console.log(c === falsch);
}
console.log(text, monat, g, alle, r, name);
TS
for modul in nodenext node16; do
  tsc --strict --noEmit --module $modul --moduleResolution $modul \
    --target es2022 probe.ts
done
tsc --strict --noEmit --module esnext --moduleResolution bundler \
  --target es2022 probe.ts
mkdir cjs
cat >cjs/probe.cts <<'TS'
import { nachJebeem, type JebeemErgebnis } from "jebeem-kalender";
const e: JebeemErgebnis = nachJebeem(2272, 4, 30);
console.log(e.text);
TS
tsc --strict --module commonjs --moduleResolution node10 --target es2020 \
  --outDir cjs/aus cjs/probe.cts
tsc --strict --module node16 --moduleResolution node16 --target es2020 \
  --outDir cjs/aus16 cjs/probe.cts
[ "$(node cjs/aus/probe.cjs)" = "6. Vriha'vriha 524 nach der stummen Zeit" ]
[ "$(node cjs/aus16/probe.cjs)" = "6. Vriha'vriha 524 nach der stummen Zeit" ]
# A wrong use fails the compiler.
echo 'import { nachJebeem } from "jebeem-kalender"; nachJebeem("1", 2, 3);' >falsch.ts
if tsc --strict --noEmit --module nodenext --moduleResolution nodenext \
    --target es2022 falsch.ts >/dev/null; then
  echo "FEHLER: tsc nahm einen Text als Jahr an" >&2
  exit 1
fi
echo "npm-Paket in Ordnung"
