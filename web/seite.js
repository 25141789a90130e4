// SPDX-License-Identifier: MIT
// The page's behaviour: the two "umrechnen" buttons over the calendar
// library (JebeemModul, WebAssembly), as the desktop window has them.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const feld = {
    gregorianisch: $("gregorianisch"),
    umrechnen1: $("umrechnen1"),
    jebeemText: $("jebeem-text"),
    tag: $("tag"),
    monat1: $("monat1"),
    monat2: $("monat2"),
    jahr: $("jahr"),
    umrechnen2: $("umrechnen2"),
    gregorianischText: $("gregorianisch-text"),
    meldung: $("meldung"),
    ansage: $("ansage"),
  };
  const JAHR_MIN = 0;
  const JAHR_MAX = 2405;

  function option(text, wert) {
    const o = document.createElement("option");
    o.textContent = text;
    o.value = String(wert);
    return o;
  }

  // Errors go to the alert region, results to the polite one; a new
  // result clears an old error and the other way round.
  function melden(text) {
    feld.ansage.textContent = "";
    feld.meldung.textContent = text;
  }
  function ansagen(text) {
    feld.meldung.textContent = "";
    feld.ansage.textContent = text;
  }

  // The year field: a typed number outside 0..2405 becomes the nearest
  // bound, anything that is no whole number becomes 0.
  function jahrWert() {
    const text = feld.jahr.value.trim();
    if (!/^[+-]?\d+$/.test(text)) return JAHR_MIN;
    const zahl = Number(text);
    return Math.min(JAHR_MAX, Math.max(JAHR_MIN, zahl));
  }
  function jahrBereinigen() {
    feld.jahr.value = String(jahrWert());
  }

  const datumsformat = new Intl.DateTimeFormat(navigator.language, {
    day: "2-digit",
    month: "2-digit",
    year: "numeric",
    timeZone: "UTC",
  });
  function gregorianischerText(jahr, monat, tag) {
    // setUTCFullYear, since Date.UTC maps the years 0..99 to 1900..1999.
    const d = new Date(0);
    d.setUTCFullYear(jahr, monat - 1, tag);
    return datumsformat.format(d);
  }

  function starten(modul) {
    for (let t = 1; t <= 15; ++t) feld.tag.append(option(String(t), t));
    for (let i = 0; i < modul.anzahlNamen; ++i) {
      feld.monat1.append(option(modul.monatsname(i), i));
      feld.monat2.append(option(modul.kleingeschrieben(i), i));
    }

    feld.umrechnen1.addEventListener("click", () => {
      const wert = feld.gregorianisch.value;  // "JJJJ-MM-TT" or ""
      const teile = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(wert);
      if (!teile) {
        melden("Bitte einen gregorianischen Tag einstellen.");
        return;
      }
      const e = modul.nachJebeem(Number(teile[1]), Number(teile[2]),
                                 Number(teile[3]));
      if (e.fehler) {
        melden(e.fehler);
        return;
      }
      feld.jebeemText.value = e.text;
      feld.tag.value = String(e.tag);
      feld.monat1.value = String(e.monat1);
      feld.monat2.value = String(e.monat2);
      // Pulled into the field's range, as the window's year field does.
      feld.jahr.value = String(Math.min(JAHR_MAX, Math.max(JAHR_MIN, e.jahr)));
      feld.gregorianischText.value = "";
      ansagen(e.text);
    });

    feld.umrechnen2.addEventListener("click", () => {
      jahrBereinigen();
      if (feld.monat1.value === "" || feld.monat2.value === "") {
        melden("Bitte beide Teile des Monatsnamens auswählen, den ersten " +
               "und den zweiten.");
        return;
      }
      const g = modul.nachGregorianisch(Number(feld.tag.value),
                                        Number(feld.monat1.value),
                                        Number(feld.monat2.value),
                                        jahrWert());
      if (g.fehler) {
        melden(g.fehler);
        return;
      }
      const text = gregorianischerText(g.jahr, g.monat, g.tag);
      feld.gregorianischText.value = text;
      ansagen(text);
    });

    feld.jahr.addEventListener("blur", jahrBereinigen);
    feld.jahr.addEventListener("change", jahrBereinigen);
    document.body.dataset.bereit = "ja";
  }

  JebeemModul().then(starten, () => {
    melden("Die Umrechnung ließ sich in diesem Browser nicht laden.");
  });
})();
