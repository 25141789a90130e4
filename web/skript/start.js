// SPDX-License-Identifier: MIT
// Puts the page's parts together once the calendar library has loaded:
// the page's script begins here, and takes in the other parts through their
// imports.

import { anlegen, ausBase64, instanziieren } from "../../npm/kern.mjs";
import { adresseFolgen } from "./adresse.js";
import { blattAnlegen } from "./blatt.js";
import { dateiAnlegen } from "./datei.js";
import { entpacken } from "./entpacken.js";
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

// `kalender` is the calendar as npm/kern.mjs gives it, the npm package's.
function starten(kalender) {
  const blatt = blattAnlegen(kalender);
  const rueckwaerts = rueckwaertsAnlegen(kalender);
  const datei = dateiAnlegen(kalender);
  const vorwaerts = vorwaertsAnlegen(kalender, blatt, datei, rueckwaerts);
  adresseFolgen(vorwaerts.ausAdresse, rueckwaerts.ausAdresse);
  formularVerbinden(feld.vorwaerts, vorwaerts.umrechnen);
  formularVerbinden(feld.rueckwaerts, rueckwaerts.umrechnen);
  document.body.dataset.bereit = "ja";
  performance.mark("bereit");  // the first conversion is possible from now
}

function nichtGeladen() {
  melden(feld.meldung1, feld.jebeemText,
         "Die Umrechnung ließ sich in diesem Browser nicht laden.", []);
}

// The module, gzipped in base64 before this script (seite.html), is the
// one name this script takes from outside its modules. Unpacked and
// compiled at once, so that the page is ready when its script has run;
// where a browser compiles no module of this size on its main thread, in
// the background.
(() => {
  let bytes;
  try {
    bytes = entpacken(ausBase64(jebeemWasm));
  } catch {
    nichtGeladen();
    return;
  }
  let kalender;
  try {
    kalender = anlegen(new WebAssembly.Module(bytes));
  } catch {
    instanziieren(bytes).then(starten, nichtGeladen);
    return;
  }
  starten(kalender);
})();
