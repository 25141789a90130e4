// SPDX-License-Identifier: MIT
// The reverse section: a J'ebeem date, from the pickers or typed as text,
// to its Gregorian day.

import { adresseMerken } from "./adresse.js";
import { feld, melden, option, zeigen } from "./felder.js";
import { gregorianischerText } from "./text.js";
import { versuchen } from "./versuch.js";

// The day list and the two lists of name parts, as the library has them.
function listenFuellen(kalender) {
  for (const t of kalender.tage) feld.tag.append(option(t, t));
  kalender.monatsnamen.forEach((name, i) => {
    feld.monat1.append(option(name, i));
    feld.monat2.append(option(kalender.kleineNamen[i], i));
  });
}

export function rueckwaertsAnlegen(kalender) {
  listenFuellen(kalender);
  // What an error of the pickers' date is tied to.
  const picker = [feld.tag, feld.monat1, feld.monat2, feld.jahr];

  // Whether the text field holds a date typed after the pickers were last
  // set: then it, not the pickers, is what the button converts.
  let textOffen = false;
  feld.eingabe.addEventListener("input", () => { textOffen = true; });
  for (const f of [feld.tag, feld.monat1, feld.monat2, feld.jahr]) {
    for (const art of ["input", "change"]) {
      f.addEventListener(art, () => { textOffen = false; });
    }
  }

  // The pickers set to `d` ({tag, monat1, monat2, jahr}).
  function pickerSetzen(d) {
    textOffen = false;
    feld.tag.value = String(d.tag);
    feld.monat1.value = String(d.monat1);
    feld.monat2.value = String(d.monat2);
    feld.jahr.value = String(d.jahr);
  }

  // Enter in the text field, or the button after typing there: the date
  // typed or pasted there sets the pickers first (false when it is no
  // date). Otherwise the pickers hold the date.
  function textUebernehmen() {
    const text = textOffen || document.activeElement === feld.eingabe
      ? feld.eingabe.value.trim() : "";
    if (!text) return true;
    const d = versuchen(() => kalender.ausJebeemText(text));
    if (d.fehler) {
      melden(feld.meldung2, feld.gregorianischText, d.fehler, [feld.eingabe]);
      return false;
    }
    pickerSetzen(d.wert);
    feld.eingabe.value = "";
    return true;
  }

  function umrechnen(merken = true) {
    if (!textUebernehmen()) return;
    const name = (liste) => liste.value === "" ? -1 : Number(liste.value);
    const a = versuchen(() => kalender.ausFeldern({
      tag: feld.tag.value, monat1: name(feld.monat1),
      monat2: name(feld.monat2), jahr: feld.jahr.value }));
    if (a.fehler) {
      melden(feld.meldung2, feld.gregorianischText, a.fehler, picker);
      return;
    }
    const g = a.wert;
    feld.jahr.value = String(g.jebeem.jahr);
    zeigen(feld.meldung2, feld.gregorianischText,
           gregorianischerText(g.jahr, g.monat, g.tag));
    if (merken) {
      adresseMerken("#j=" + [feld.tag.value, feld.monat1.value,
                             feld.monat2.value, g.jebeem.jahr].join("."));
    }
  }

  // A J'ebeem date from the address, or null for a broken link `anker`.
  function ausAdresse(d, anker) {
    feld.eingabe.value = "";
    if (!d) {
      melden(feld.meldung2, feld.gregorianischText, "'#" + anker +
             "' ist kein J'ebeem-Datum der Form #j=Tag.Teil.Teil.Jahr, " +
             "z. B. #j=6.3.3.524.", picker);
      return;
    }
    pickerSetzen(d);
    umrechnen(false);
  }

  // A forward result `d` ({tag, monat1, monat2, jahr}): the pickers preset
  // to it, and this section's old answer gone, since a forward result
  // stands alone.
  function voreinstellen(d) {
    pickerSetzen(d);
    zeigen(feld.meldung2, feld.gregorianischText, "");
  }

  return { umrechnen, ausAdresse, voreinstellen };
}
