// SPDX-License-Identifier: MIT
// The download under the forward result: the J'ebeem calendar as a
// Fantasy-Calendar file with the day shown as its current date, made by
// the library as `jebeem --fantasy-calendar` makes it, as a Blob.

import { feld, melden } from "./felder.js";

export function dateiAnlegen(modul) {
  let tag = null;  // the Gregorian day shown, {jahr, monat, tag}
  let adresse = "";  // the last file's blob: address, freed with the next

  feld.fantasy.addEventListener("click", () => {
    if (!tag) return;
    const e = modul.fantasyKalender(tag.jahr, tag.monat, tag.tag);
    if (e.fehler) {
      melden(feld.meldung1, feld.jebeemText, e.fehler, []);
      return;
    }
    if (adresse) URL.revokeObjectURL(adresse);
    adresse = URL.createObjectURL(
      new Blob([e.text], { type: "application/json" }));
    const link = document.createElement("a");
    link.href = adresse;
    link.download = "jebeem-kalender.json";
    document.body.append(link);
    link.click();
    link.remove();
  });

  return {
    zeigen(e) {
      tag = { jahr: e.gjahr, monat: e.gmonat, tag: e.gtag };
      feld.datei.hidden = false;
    },
    verbergen() {
      tag = null;
      feld.datei.hidden = true;
    },
  };
}
