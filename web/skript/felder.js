// SPDX-License-Identifier: MIT
// The page's controls by role, and the two ways a section answers: a result
// or a message.

const $ = (id) => document.getElementById(id);
export const feld = {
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

export function option(text, wert) {
  const o = document.createElement("option");
  o.textContent = text;
  o.value = String(wert);
  return o;
}

// The fields a message of each section is tied to while it stands.
const gebunden = new Map();

// `feld` no longer tied to a message, or tied to the message `meldung`:
// marked invalid and pointing to it (aria-errormessage), so that a screen
// reader coming back to the field says the error. (Named in its
// description too, it would be said twice.)
function binden(f, meldung) {
  if (meldung) {
    f.setAttribute("aria-invalid", "true");
    f.setAttribute("aria-errormessage", meldung.id);
  } else {
    f.removeAttribute("aria-invalid");
    f.removeAttribute("aria-errormessage");
  }
}
function loesen(meldung) {
  for (const f of gebunden.get(meldung) || []) binden(f, null);
  gebunden.delete(meldung);
  meldung.replaceChildren();
}

// Says `text` once through the page's status region: a new element each
// time, so that the same text again is said again and an earlier one that
// is still being read gives way.
export function ansagen(text) {
  feld.ansage.replaceChildren();
  if (!text) return;
  const p = document.createElement("p");
  p.textContent = text;
  feld.ansage.append(p);
}

// An error goes to the alert under its own button, in view, tied to the
// fields it is about (`felder`), and takes the place of that section's old
// result, which would otherwise stand there as if it were the answer. Each
// error is a new alert, so that screen readers say it when it replaces
// another and when the same comes again. A result clears its message.
export function melden(meldung, ergebnis, text, felder) {
  ansagen("");
  ergebnis.value = "";
  loesen(meldung);
  // The box itself is the new alert: one inserted into a box not shown
  // before would go unsaid.
  const alarm = document.createElement("p");
  alarm.className = "meldung";
  alarm.setAttribute("role", "alert");
  alarm.textContent = text;
  meldung.append(alarm);
  gebunden.set(meldung, felder);
  for (const f of felder) binden(f, meldung);
  meldung.scrollIntoView({ block: "nearest" });
}
export function zeigen(meldung, ergebnis, text) {
  loesen(meldung);
  ergebnis.value = text;
  ansagen(text);
}
