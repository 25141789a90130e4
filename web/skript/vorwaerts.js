// SPDX-License-Identifier: MIT
// The forward section: a Gregorian day to its J'ebeem date, with the month
// sheet, "Heute", and the J'ebeem section's pickers preset to the result.

function vorwaertsAnlegen(modul, blatt, rueckwaerts) {
  function fehler(text) {
    blatt.verbergen();
    melden(feld.meldung1, feld.jebeemText, text);
  }

  function umrechnen(merken = true) {
    const wert = feld.gregorianisch.value;  // "JJJJ-MM-TT" or ""
    const teile = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(wert);
    if (!teile) {
      // The browser hands out no text of a day it cannot read.
      fehler(feld.gregorianisch.validity.badInput
               ? "Dieser Tag ist unvollständig oder steht in keinem Kalender."
               : "Bitte einen gregorianischen Tag eingeben.");
      return;
    }
    const e = modul.vorwaerts(Number(teile[1]), Number(teile[2]),
                              Number(teile[3]));
    if (e.fehler) {
      fehler(e.fehler);
      return;
    }
    pickerSetzen(e);
    rueckwaerts.leeren();
    zeigen(feld.meldung1, feld.jebeemText, e.text);
    blatt.zeigen(e, 0, true);
    if (merken) adresseMerken("#" + wert);
  }

  // Today, the user's local calendar day.
  feld.heute.addEventListener("click", () => {
    const jetzt = new Date();
    const zwei = (n) => String(n).padStart(2, "0");
    feld.gregorianisch.value = String(jetzt.getFullYear()).padStart(4, "0") +
      "-" + zwei(jetzt.getMonth() + 1) + "-" + zwei(jetzt.getDate());
    umrechnen();
  });

  // A day from the address ("JJJJ-MM-TT" and its parts).
  function ausAdresse(anker, t) {
    feld.gregorianisch.value = anker;
    if (feld.gregorianisch.value === anker) {
      umrechnen(false);
      return;
    }
    // A day the field refuses: said in the library's words.
    const e = modul.vorwaerts(Number(t[1]), Number(t[2]), Number(t[3]));
    fehler(e.fehler ||
           "Dieser Tag ist unvollständig oder steht in keinem Kalender.");
  }

  return { umrechnen, ausAdresse };
}
