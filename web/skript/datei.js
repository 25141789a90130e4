// SPDX-License-Identifier: MIT
// The download under the forward result: the J'ebeem calendar as a
// Fantasy-Calendar file with the day shown as its current date, made by
// the library as `jebeem --fantasy-calendar` makes it, as a Blob.

import { feld, melden } from "./felder.js";
import { versuchen } from "./versuch.js";

export function dateiAnlegen(kalender) {
  let tag = null;  // the Gregorian day shown, {jahr, monat, tag}
  let adresse = "";  // the last file's blob: address, freed with the next

  feld.fantasy.addEventListener("click", () => {
    if (!tag) return;
    const e = versuchen(() => kalender.fantasyKalender(tag));
    if (e.fehler) {
      melden(feld.meldung1, feld.jebeemText, e.fehler, []);
      return;
    }
    if (adresse) URL.revokeObjectURL(adresse);
    adresse = URL.createObjectURL(
      new Blob([e.wert], { type: "application/json" }));
    const link = document.createElement("a");
    link.href = adresse;
    link.download = "jebeem-kalender.json";
    document.body.append(link);
    link.click();
    link.remove();
  });

  return {
    zeigen(e) {
      tag = e.gregorianisch;
      feld.datei.hidden = false;
    },
    verbergen() {
      tag = null;
      feld.datei.hidden = true;
    },
  };
}
