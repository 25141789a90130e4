// SPDX-License-Identifier: MIT
// Puts the page's parts together once the calendar library has loaded.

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
  const vorwaerts = vorwaertsAnlegen(modul, blatt, dateiAnlegen(modul));
  adresseFolgen(vorwaerts.ausAdresse, rueckwaerts.ausAdresse);
  formularVerbinden(feld.vorwaerts, vorwaerts.umrechnen);
  formularVerbinden(feld.rueckwaerts, rueckwaerts.umrechnen);
  document.body.dataset.bereit = "ja";
  performance.mark("bereit");  // the first conversion is possible from now
}

jebeemLaden.then(starten, () => {
  melden(feld.meldung1, feld.jebeemText,
         "Die Umrechnung ließ sich in diesem Browser nicht laden.");
});
