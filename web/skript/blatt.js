// SPDX-License-Identifier: MIT
// The month sheet under the forward result: the 15 days of a J'ebeem month
// with their Gregorian days, and arrows to the months before and after.

import { ansagen, feld } from "./felder.js";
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
    // The converted day, marked for the eye by the style sheet and for the
    // ear by a word of its own (screen readers pass over aria-current).
    if (markiert && versatz === 0 && i + 1 === Number(d.tag)) {
      tr.setAttribute("aria-current", "date");
      const wort = document.createElement("span");
      wort.className = "unsichtbar";
      wort.textContent = " umgerechneter Tag";
      tr.firstChild.append(wort);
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

  // An arrow says the month it brings, the focus staying on it.
  function blaettern(versatz) {
    if (!blattmonat) return;
    zeigen(blattmonat, versatz, false);
    ansagen(feld.blattTitel.textContent);
  }
  feld.blattZurueck.addEventListener("click", () => blaettern(-1));
  feld.blattVor.addEventListener("click", () => blaettern(1));
  return {
    zeigen,
    verbergen() { feld.blatt.hidden = true; },
  };
}
