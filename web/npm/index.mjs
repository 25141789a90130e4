// SPDX-License-Identifier: MIT
// jebeem-kalender: the J'ebeem calendar, for JavaScript and TypeScript.
//
//   import laden from "jebeem-kalender";
//   const kalender = await laden();
//   kalender.nachJebeem(2272, 4, 30);
//   kalender.nachGregorianisch({ tag: 6, monat1: 3, monat2: 3, jahr: 524 });
//   kalender.monatsnamen;
import Modul from "./kalender.mjs";

// The answer of the WebAssembly side, or the error it names.
function ergebnis(antwort) {
  if (antwort.typ) throw new TypeError(antwort.typ);
  if (antwort.fehler) throw new RangeError(antwort.fehler);
  return antwort;
}

// Only numbers are numbers: anything else (a text "2272", say) goes on as
// NaN, which the WebAssembly side names as no whole number.
const zahl = (x) => (typeof x === "number" ? x : NaN);

export default async function laden() {
  const modul = await Modul();
  return Object.freeze({
    nachJebeem(jahr, monat, tag) {
      const e = ergebnis(modul.nachJebeem(zahl(jahr), zahl(monat), zahl(tag)));
      return { tag: e.tag, monat1: e.monat1, monat2: e.monat2, jahr: e.jahr,
               text: e.text };
    },
    nachGregorianisch(datum) {
      if (datum === null || typeof datum !== "object") {
        throw new TypeError("Erwartet wird ein J'ebeem-Datum " +
                            "{ tag, monat1, monat2, jahr }.");
      }
      const g = ergebnis(modul.nachGregorianisch(
          zahl(datum.tag), zahl(datum.monat1), zahl(datum.monat2),
          zahl(datum.jahr)));
      return { jahr: g.jahr, monat: g.monat, tag: g.tag };
    },
    monatsnamen: Object.freeze(modul.monatsnamen()),
  });
}
