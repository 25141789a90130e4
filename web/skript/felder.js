// SPDX-License-Identifier: MIT
// The page's controls by role, and the two ways a section answers: a result
// or a message.

const $ = (id) => document.getElementById(id);
const feld = {
  vorwaerts: $("vorwaerts"),
  gregorianisch: $("gregorianisch"),
  kalender: $("kalender"),
  kalenderwahl: $("kalenderwahl"),
  heute: $("heute"),
  meldung1: $("meldung1"),
  datei: $("datei"),
  fantasy: $("fantasy"),
  blatt: $("blatt"),
  blattTitel: $("blatt-titel"),
  blattZeilen: document.querySelector("#blatt-tabelle tbody"),
  blattZurueck: $("blatt-zurueck"),
  blattVor: $("blatt-vor"),
  eingabe: $("jebeem-eingabe"),
  jebeemText: $("jebeem-text"),
  rueckwaerts: $("rueckwaerts"),
  tag: $("tag"),
  monat1: $("monat1"),
  monat2: $("monat2"),
  jahr: $("jahr"),
  meldung2: $("meldung2"),
  gregorianischText: $("gregorianisch-text"),
  ansage: $("ansage"),
};

function option(text, wert) {
  const o = document.createElement("option");
  o.textContent = text;
  o.value = String(wert);
  return o;
}

// An error goes to the alert region under its own button, in view, and
// takes the place of that section's old result, which would otherwise
// stand there as if it were the answer. A result clears its message.
function melden(meldung, ergebnis, text) {
  feld.ansage.textContent = "";
  ergebnis.value = "";
  meldung.textContent = text;
  meldung.scrollIntoView({ block: "nearest" });
}
function zeigen(meldung, ergebnis, text) {
  meldung.textContent = "";
  ergebnis.value = text;
  feld.ansage.textContent = text;
}
