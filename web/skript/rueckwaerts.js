// SPDX-License-Identifier: MIT
// The reverse section: a J'ebeem date, from the pickers or typed as text,
// to its Gregorian day.

import { adresseMerken } from "./adresse.js";
import { feld, melden, option, zeigen } from "./felder.js";
import { gregorianischerText } from "./text.js";

// The day list and the two lists of name parts, as the library has them.
function listenFuellen(modul) {
  for (const t of modul.tagesliste()) feld.tag.append(option(t, t));
  for (let i = 0; i < modul.anzahlNamen; ++i) {
    feld.monat1.append(option(modul.monatsname(i), i));
    feld.monat2.append(option(modul.kleingeschrieben(i), i));
  }
}

export function rueckwaertsAnlegen(modul) {
  listenFuellen(modul);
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
    const d = modul.lies(text);
    if (d.fehler) {
      melden(feld.meldung2, feld.gregorianischText, d.fehler, [feld.eingabe]);
      return false;
    }
    pickerSetzen(d);
    feld.eingabe.value = "";
    return true;
  }

  function umrechnen(merken = true) {
    if (!textUebernehmen()) return;
    const name = (liste) => liste.value === "" ? -1 : Number(liste.value);
    const g = modul.rueckwaerts(feld.tag.value, name(feld.monat1),
                                name(feld.monat2), feld.jahr.value);
    if (g.fehler) {
      melden(feld.meldung2, feld.gregorianischText, g.fehler, picker);
      return;
    }
    feld.jahr.value = String(g.jahrFeld);
    zeigen(feld.meldung2, feld.gregorianischText,
           gregorianischerText(g.jahr, g.monat, g.tag));
    if (merken) {
      adresseMerken("#j=" + [feld.tag.value, feld.monat1.value,
                             feld.monat2.value, g.jahrFeld].join("."));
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
