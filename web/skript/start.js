// SPDX-License-Identifier: MIT
// Puts the page's parts together once the calendar library has loaded:
// the page's script begins here, and takes in the other parts through their
// imports.

import { adresseFolgen } from "./adresse.js";
import { blattAnlegen } from "./blatt.js";
import { dateiAnlegen } from "./datei.js";
import { feld, melden } from "./felder.js";
import { rueckwaertsAnlegen } from "./rueckwaerts.js";
import { vorwaertsAnlegen } from "./vorwaerts.js";

// Each section is a form: its button, and Enter in any of its fields and
// lists, converts.
function formularVerbinden(form, befehl) {
  form.addEventListener("submit", (ereignis) => {
    ereignis.preventDefault();
    befehl();
  });
  for (const liste of form.querySelectorAll("select")) {
    liste.addEventListener("keydown", (ereignis) => {
      if (ereignis.key === "Enter") {
        ereignis.preventDefault();
        form.requestSubmit();
      }
    });
  }
}

function starten(modul) {
  const blatt = blattAnlegen(modul);
  const rueckwaerts = rueckwaertsAnlegen(modul);
  const datei = dateiAnlegen(modul);
  const vorwaerts = vorwaertsAnlegen(modul, blatt, datei, rueckwaerts);
  adresseFolgen(vorwaerts.ausAdresse, rueckwaerts.ausAdresse);
  formularVerbinden(feld.vorwaerts, vorwaerts.umrechnen);
  formularVerbinden(feld.rueckwaerts, rueckwaerts.umrechnen);
  document.body.dataset.bereit = "ja";
  performance.mark("bereit");  // the first conversion is possible from now
}

// The library's loading, which the page's head started while the rest of
// the page was still being read (seite.html), is the one name this script
// takes from outside its modules.
jebeemLaden.then(starten, () => {
  melden(feld.meldung1, feld.jebeemText,
         "Die Umrechnung ließ sich in diesem Browser nicht laden.", []);
});
