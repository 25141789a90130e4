// SPDX-License-Identifier: MIT
// The month sheet under the forward result: the 15 days of a J'ebeem month
// with their Gregorian days, and arrows to the months before and after.

import { feld } from "./felder.js";
import { gregorianischerText, wochentagText } from "./text.js";

export function blattAnlegen(kalender) {
  let blattmonat = null;  // the month shown, as {tag, monat1, monat2, jahr}

  function zeile(d, versatz, markiert, t, i, ausserhalb) {
    const tr = document.createElement("tr");
    const zellen = t
      ? [String(i + 1) + ".", gregorianischerText(t.jahr, t.monat, t.tag),
         wochentagText(t.jahr, t.monat, t.tag)]
      : [String(i + 1) + ".", ausserhalb, ""];
    for (const text of zellen) {
      const zelle = document.createElement("td");
      zelle.textContent = text;
      tr.append(zelle);
    }
    if (markiert && versatz === 0 && i + 1 === Number(d.tag)) {
      tr.setAttribute("aria-current", "date");
    }
    return tr;
  }

  // The J'ebeem month `versatz` months from the one of `d`; the day of `d`
  // marked when `markiert`.
  function zeigen(d, versatz, markiert) {
    const b = kalender.monatsblatt(d, versatz);
    if (!b) return;
    blattmonat = { tag: 1, monat1: b.monat1, monat2: b.monat2, jahr: b.jahr };
    feld.blattTitel.textContent = b.titel;
    feld.blattZeilen.replaceChildren(...b.tage.map(
      (t, i) => zeile(d, versatz, markiert, t, i, b.ausserhalb)));
    // No way on past the ends of the range: the first or last day of the
    // month shown is missing there.
    feld.blattZurueck.disabled = b.tage[0] === null;
    feld.blattVor.disabled = b.tage[b.tage.length - 1] === null;
    feld.blatt.hidden = false;
  }

  feld.blattZurueck.addEventListener("click", () => {
    if (blattmonat) zeigen(blattmonat, -1, false);
  });
  feld.blattVor.addEventListener("click", () => {
    if (blattmonat) zeigen(blattmonat, 1, false);
  });
  return {
    zeigen,
    verbergen() { feld.blatt.hidden = true; },
  };
}
