#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The npm package as its users get it: installed from the tarball into an
# empty project, used from node's own test runner, and checked by the
# TypeScript compiler (from the npm registry, for this test only, at the
# version locked in werkzeuge/package-lock.json) against its types.
#   tests/web/npm_test.sh jebeem-kalender-VERSION.tgz
set -euo pipefail
paket=$(realpath "$1")
werkzeuge=$(dirname "$(realpath "$0")")/werkzeuge
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner"
npm init -y >/dev/null
npm pkg set type=module
npm install --no-audit --no-fund --loglevel=error "$paket" >/dev/null

cat >kalender.test.mjs <<'JS'
import test from "node:test";
import assert from "node:assert/strict";
import laden from "jebeem-kalender";

const kalender = await laden();

test("nachJebeem", () => {
  assert.deepEqual(kalender.nachJebeem(2272, 4, 30), {
    tag: 6, monat1: 3, monat2: 3, jahr: 524,
    text: "6. Vriha'vriha 524 nach der stummen Zeit" });
  assert.equal(kalender.nachJebeem(2270, 12, 17).text,
               "1. Nargo'nargo 524 nach der Stummen Zeit");
  assert.deepEqual(kalender.nachJebeem(1, 1, 1),
    { tag: 11, monat1: 2, monat2: 7, jahr: -29,
      text: "11. Menkha'haerth -29 nach der stummen Zeit" });
});

test("nachGregorianisch", () => {
  assert.deepEqual(
    kalender.nachGregorianisch({ tag: 6, monat1: 3, monat2: 3, jahr: 524 }),
    { jahr: 2272, monat: 4, tag: 30 });
  assert.deepEqual(
    kalender.nachGregorianisch({ tag: 4, monat1: 9, monat2: 8, jahr: 2405 }),
    { jahr: 9999, monat: 12, tag: 31 });
});

test("monatsnamen", () => {
  assert.deepEqual(kalender.monatsnamen,
    ["Nargo", "Deihu", "Menkha", "Vriha", "Auethn",
     "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"]);
  assert.ok(Object.isFrozen(kalender.monatsnamen));
});

test("RangeError with the German sentence", () => {
  const faelle = [
    [() => kalender.nachJebeem(2023, 2, 29), "Der Tag ist kein gültiges Datum."],
    [() => kalender.nachJebeem(10000, 1, 1),
     "Der Tag liegt außerhalb von 01.01.0001 bis 31.12.9999."],
    [() => kalender.nachJebeem(1e300, 1, 1),
     "Der Tag liegt außerhalb von 01.01.0001 bis 31.12.9999."],
    [() => kalender.nachGregorianisch({ tag: 5, monat1: 9, monat2: 8, jahr: 2405 }),
     "Das J'ebeem-Datum liegt außerhalb von 01.01.0001 bis 31.12.9999."],
    [() => kalender.nachGregorianisch({ tag: 6, monat1: 3, monat2: 3, jahr: 2 ** 31 }),
     "Das J'ebeem-Datum liegt außerhalb von 01.01.0001 bis 31.12.9999."],
    [() => kalender.nachGregorianisch({ tag: 16, monat1: 0, monat2: 0, jahr: 524 }),
     "Ein J'ebeem-Datum hat einen Tag von 1 bis 15 und Namen an den Stellen 0 bis 9."],
    [() => kalender.nachGregorianisch({ tag: 1, monat1: -1, monat2: 0, jahr: 524 }),
     "Ein J'ebeem-Datum hat einen Tag von 1 bis 15 und Namen an den Stellen 0 bis 9."],
  ];
  for (const [aufruf, meldung] of faelle) {
    assert.throws(aufruf, { name: "RangeError", message: meldung });
  }
});

test("TypeError for what is no whole number", () => {
  for (const aufruf of [
    () => kalender.nachJebeem(2272.5, 4, 30),
    () => kalender.nachJebeem("2272", 4, 30),
    () => kalender.nachJebeem(NaN, 4, 30),
    () => kalender.nachGregorianisch({ tag: 6, monat1: 3, monat2: 3 }),
    () => kalender.nachGregorianisch(null),
  ]) {
    assert.throws(aufruf, TypeError);
  }
});
JS
node --test kalender.test.mjs

mkdir werkzeuge
cp "$werkzeuge/package.json" "$werkzeuge/package-lock.json" werkzeuge/
npm ci --prefix werkzeuge --no-audit --no-fund --loglevel=error >/dev/null
export PATH=$PWD/werkzeuge/node_modules/.bin:$PATH
cat >probe.ts <<'TS'
import laden, { type Kalender, type JebeemDatum } from "jebeem-kalender";

const kalender: Kalender = await laden();
const d: JebeemDatum = kalender.nachJebeem(2272, 4, 30);
const text: string = kalender.nachJebeem(2272, 4, 30).text;
const g: { jahr: number; monat: number; tag: number } =
  kalender.nachGregorianisch(d);
const name: string | undefined = kalender.monatsnamen[0];
console.log(text, g, name);
TS
tsc --strict --noEmit --module nodenext --moduleResolution nodenext \
  --target es2022 probe.ts
# A wrong use fails the compiler.
echo 'import laden from "jebeem-kalender"; (await laden()).nachJebeem("1", 2, 3);' >falsch.ts
if tsc --strict --noEmit --module nodenext --moduleResolution nodenext \
    --target es2022 falsch.ts >/dev/null; then
  echo "FEHLER: tsc nahm einen Text als Jahr an" >&2
  exit 1
fi
echo "npm-Paket in Ordnung"
