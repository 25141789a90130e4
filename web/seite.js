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
    for (const t of modul.tagesliste()) feld.tag.append(option(t, t));
    for (let i = 0; i < modul.anzahlNamen; ++i) {
      feld.monat1.append(option(modul.monatsname(i), i));
      feld.monat2.append(option(modul.kleingeschrieben(i), i));
    }
    feld.jahr.min = String(modul.jahrMin);
    feld.jahr.max = String(modul.jahrMax);

    // The year field shows the year as the reverse command reads it.
    function jahrBereinigen() {
      feld.jahr.value = String(modul.jahrFeld(feld.jahr.value));
    }

    feld.umrechnen1.addEventListener("click", () => {
      const wert = feld.gregorianisch.value;  // "JJJJ-MM-TT" or ""
      const teile = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(wert);
      if (!teile) {
        melden("Bitte einen gregorianischen Tag einstellen.");
        return;
      }
      const e = modul.vorwaerts(Number(teile[1]), Number(teile[2]),
                                Number(teile[3]));
      if (e.fehler) {
        melden(e.fehler);
        return;
      }
      feld.jebeemText.value = e.text;
      feld.tag.value = e.tag;
      feld.monat1.value = String(e.monat1);
      feld.monat2.value = String(e.monat2);
      feld.jahr.value = String(e.jahr);
      feld.gregorianischText.value = "";
      ansagen(e.text);
    });

    feld.umrechnen2.addEventListener("click", () => {
      jahrBereinigen();
      const name = (liste) => liste.value === "" ? -1 : Number(liste.value);
      const g = modul.rueckwaerts(feld.tag.value, name(feld.monat1),
                                  name(feld.monat2), feld.jahr.value);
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
