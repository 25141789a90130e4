// SPDX-License-Identifier: MIT
// The forward section: a Gregorian day, typed as people write it, to its
// J'ebeem date, with the month sheet, "Heute", the browser's own calendar
// behind a button, and the J'ebeem section's pickers preset to the result.

import { adresseMerken } from "./adresse.js";
import { feld, melden, zeigen } from "./felder.js";
import { versuchen } from "./versuch.js";

// A day as the field shows it (TT.MM.JJJJ) and as the address keeps it
// (JJJJ-MM-TT).
const zwei = (n) => String(n).padStart(2, "0");
function tmj(jahr, monat, tag) {
  return zwei(tag) + "." + zwei(monat) + "." + String(jahr).padStart(4, "0");
}
function iso(jahr, monat, tag) {
  return String(jahr).padStart(4, "0") + "-" + zwei(monat) + "-" + zwei(tag);
}

// Whether the browser shows a date picker for showPicker(). WebKit's GTK
// and WPE ports have none, and no way to tell but their name: their button
// would do nothing.
function hatKalender(wahl) {
  const ua = navigator.userAgent;
  return wahl.type === "date" && typeof wahl.showPicker === "function" &&
    !(/AppleWebKit/.test(ua) && /X11|Linux/.test(ua) &&
      !/Chrome|Chromium|Android/.test(ua));
}

// The browser's date picker behind the "Kalender" button, where the browser
// has one, open at the field's day: its choice is written into the field,
// which stays the one entry.
function kalenderAnbieten(kalender) {
  const wahl = feld.kalenderwahl;
  if (!hatKalender(wahl)) return;
  feld.kalender.hidden = false;
  feld.kalender.addEventListener("click", () => {
    const e = versuchen(() => kalender.nachJebeem(feldText()));
    const g = e.fehler ? null : e.wert.gregorianisch;
    wahl.value = g ? iso(g.jahr, g.monat, g.tag) : "";
    try {
      wahl.showPicker();
    } catch {
      feld.kalender.hidden = true;  // refused here after all
    }
  });
  wahl.addEventListener("change", () => {
    const t = /^(\d{4})-(\d{2})-(\d{2})$/.exec(wahl.value);
    if (!t) return;
    feld.gregorianisch.value = tmj(t[1], t[2], t[3]);
    feld.gregorianisch.focus();
  });
}

// The field's text for the library's reader, which takes it as pasted:
// digits of any script, a phone's decimal comma, invisible marks.
function feldText() {
  return feld.gregorianisch.value.trim();
}

// `blatt` is the month sheet (blatt.js) and `datei` the download
// (datei.js) under the result, `rueckwaerts` the reverse section
// (rueckwaerts.js), which each result presets.
export function vorwaertsAnlegen(kalender, blatt, datei, rueckwaerts) {
  function fehler(text) {
    blatt.verbergen();
    datei.verbergen();
    melden(feld.meldung1, feld.jebeemText, text, [feld.gregorianisch]);
  }

  // The answer `a` of the library (versuch.js), shown or refused.
  function anzeigen(a, merken) {
    if (a.fehler) {
      fehler(a.fehler);
      return;
    }
    const e = a.wert;
    const g = e.gregorianisch;
    rueckwaerts.voreinstellen(e);
    zeigen(feld.meldung1, feld.jebeemText, e.text);
    blatt.zeigen(e, 0, true);
    datei.zeigen(e);
    if (merken) adresseMerken("#" + iso(g.jahr, g.monat, g.tag));
  }

  // The field read by the library's reader, as typed.
  function umrechnen() {
    const text = feldText();
    if (!text) {
      fehler("Bitte einen gregorianischen Tag eingeben.");
      return;
    }
    anzeigen(versuchen(() => kalender.nachJebeem(text)), true);
  }

  // Today, the user's local calendar day.
  feld.heute.addEventListener("click", () => {
    const jetzt = new Date();
    feld.gregorianisch.value =
      tmj(jetzt.getFullYear(), jetzt.getMonth() + 1, jetzt.getDate());
    umrechnen();
  });
  kalenderAnbieten(kalender);

  // A day from the address, "JJJJ-MM-TT" shown in the field as TT.MM.JJJJ,
  // anything else as it stands; read as if typed there, so that a broken
  // link is told as a day typed wrongly would be.
  function ausAdresse(anker) {
    const t = /^(\d{4})-(\d{2})-(\d{2})$/.exec(anker);
    feld.gregorianisch.value = t ? tmj(t[1], t[2], t[3]) : anker;
    anzeigen(versuchen(() => kalender.nachJebeem(feldText())), false);
  }

  return { umrechnen, ausAdresse };
}
