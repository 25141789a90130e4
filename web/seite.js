// SPDX-License-Identifier: MIT
// The page's behaviour: the two "umrechnen" commands over the calendar
// library (JebeemModul, WebAssembly), as the desktop window has them.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const feld = {
    vorwaerts: $("vorwaerts"),
    gregorianisch: $("gregorianisch"),
    heute: $("heute"),
    meldung1: $("meldung1"),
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

  // Digits of every script (Arabic-Indic, Persian, Devanagari, full-width,
  // ...) as ASCII digits, and a typographic minus as "-": a number typed
  // with the keyboard the browser's language brings reads as typed.
  function ascii(text) {
    return text.replace(/\p{Nd}/gu, (ziffer) => {
      const c = ziffer.codePointAt(0);
      // Digits come in runs of ten from zero; find where this run starts.
      let anfang = c;
      while (anfang > 0 && /\p{Nd}/u.test(String.fromCodePoint(anfang - 1)) &&
             c - (anfang - 1) < 10) {
        --anfang;
      }
      return String(c - anfang);
    }).replace(/[\u2212\u2012\u2013\uFE63\uFF0D]/g, "-");
  }

  // The Gregorian result in the browser's language and digits, but always
  // in the Gregorian calendar and with the year in four digits.
  const sprache = navigator.language;
  const datumsformat = new Intl.DateTimeFormat(sprache, {
    calendar: "gregory",
    day: "2-digit",
    month: "2-digit",
    year: "numeric",
    timeZone: "UTC",
  });
  const ziffern = new Intl.NumberFormat(sprache, { useGrouping: false });
  const wochentag = new Intl.DateTimeFormat(sprache, {
    calendar: "gregory",
    weekday: "long",
    timeZone: "UTC",
  });
  // setUTCFullYear, since Date.UTC maps the years 0..99 to 1900..1999.
  function utc(jahr, monat, tag) {
    const d = new Date(0);
    d.setUTCFullYear(jahr, monat - 1, tag);
    return d;
  }
  function gregorianischerText(jahr, monat, tag) {
    return datumsformat.formatToParts(utc(jahr, monat, tag)).map((teil) => {
      if (teil.type !== "year") return teil.value;
      return ziffern.format(0).repeat(Math.max(0, 4 - String(jahr).length)) +
             teil.value;
    }).join("");
  }

  function starten(modul) {
    for (const t of modul.tagesliste()) feld.tag.append(option(t, t));
    for (let i = 0; i < modul.anzahlNamen; ++i) {
      feld.monat1.append(option(modul.monatsname(i), i));
      feld.monat2.append(option(modul.kleingeschrieben(i), i));
    }

    // The address keeps the last conversion ("#2272-04-30" forward,
    // "#j=6.3.3.524" back), so that a link, a reload, back and forward
    // show it again.
    function adresse(anker) {
      if (location.hash !== anker) history.pushState(null, "", anker);
    }

    // The month sheet of the J'ebeem month `versatz` months from `d`.
    let blattmonat = null;
    function blattZeigen(d, versatz, markiert) {
      const b = modul.monatsblatt(Number(d.tag), d.monat1, d.monat2, d.jahr,
                                  versatz);
      if (!b) return;
      blattmonat = { tag: 1, monat1: b.monat1, monat2: b.monat2, jahr: b.jahr };
      feld.blattTitel.textContent = b.titel;
      feld.blattZeilen.replaceChildren(...b.tage.map((t, i) => {
        const zeile = document.createElement("tr");
        const zellen = t
          ? [String(i + 1) + ".", gregorianischerText(t.jahr, t.monat, t.tag),
             wochentag.format(utc(t.jahr, t.monat, t.tag))]
          : [String(i + 1) + ".", b.ausserhalb, ""];
        for (const text of zellen) {
          const zelle = document.createElement("td");
          zelle.textContent = text;
          zeile.append(zelle);
        }
        if (markiert && versatz === 0 && i + 1 === Number(d.tag)) {
          zeile.setAttribute("aria-current", "date");
        }
        return zeile;
      }));
      // No way on past the ends of the range: the first or last day of the
      // month shown is missing there.
      feld.blattZurueck.disabled = b.tage[0] === null;
      feld.blattVor.disabled = b.tage[b.tage.length - 1] === null;
      feld.blatt.hidden = false;
    }
    feld.blattZurueck.addEventListener("click", () => {
      if (blattmonat) blattZeigen(blattmonat, -1, false);
    });
    feld.blattVor.addEventListener("click", () => {
      if (blattmonat) blattZeigen(blattmonat, 1, false);
    });

    function pickerSetzen(d) {
      feld.tag.value = String(d.tag);
      feld.monat1.value = String(d.monat1);
      feld.monat2.value = String(d.monat2);
      feld.jahr.value = String(d.jahr);
    }

    function vorwaerts(merken = true) {
      const wert = feld.gregorianisch.value;  // "JJJJ-MM-TT" or ""
      const teile = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(wert);
      if (!teile) {
        // The browser hands out no text of a day it cannot read.
        feld.blatt.hidden = true;
        melden(feld.meldung1, feld.jebeemText,
               feld.gregorianisch.validity.badInput
                 ? "Dieser Tag ist unvollständig oder steht in keinem " +
                   "Kalender."
                 : "Bitte einen gregorianischen Tag eingeben.");
        return;
      }
      const e = modul.vorwaerts(Number(teile[1]), Number(teile[2]),
                                Number(teile[3]));
      if (e.fehler) {
        feld.blatt.hidden = true;
        melden(feld.meldung1, feld.jebeemText, e.fehler);
        return;
      }
      pickerSetzen(e);
      feld.meldung2.textContent = "";
      feld.gregorianischText.value = "";
      zeigen(feld.meldung1, feld.jebeemText, e.text);
      blattZeigen(e, 0, true);
      if (merken) adresse("#" + wert);
    }

    function rueckwaerts(merken = true) {
      // Enter in the text field: the date typed or pasted there sets the
      // pickers first. Otherwise the pickers hold the date.
      const text = document.activeElement === feld.eingabe
        ? ascii(feld.eingabe.value).trim() : "";
      if (text) {
        const d = modul.lies(text);
        if (d.fehler) {
          melden(feld.meldung2, feld.gregorianischText, d.fehler);
          return;
        }
        pickerSetzen(d);
        feld.eingabe.value = "";
      }
      const name = (liste) => liste.value === "" ? -1 : Number(liste.value);
      const g = modul.rueckwaerts(feld.tag.value, name(feld.monat1),
                                  name(feld.monat2), ascii(feld.jahr.value));
      if (g.fehler) {
        melden(feld.meldung2, feld.gregorianischText, g.fehler);
        return;
      }
      feld.jahr.value = String(g.jahrFeld);
      zeigen(feld.meldung2, feld.gregorianischText,
             gregorianischerText(g.jahr, g.monat, g.tag));
      if (merken) {
        adresse("#j=" + [feld.tag.value, feld.monat1.value, feld.monat2.value,
                         g.jahrFeld].join("."));
      }
    }

    // Today, the user's local calendar day.
    feld.heute.addEventListener("click", () => {
      const jetzt = new Date();
      const zwei = (n) => String(n).padStart(2, "0");
      feld.gregorianisch.value = String(jetzt.getFullYear()).padStart(4, "0") +
        "-" + zwei(jetzt.getMonth() + 1) + "-" + zwei(jetzt.getDate());
      vorwaerts();
    });

    // An address that names a conversion shows it; any other is ignored.
    function ausAdresse() {
      const anker = decodeURIComponent(location.hash.slice(1));
      let t;
      if ((t = /^(\d{4})-(\d{2})-(\d{2})$/.exec(anker))) {
        feld.gregorianisch.value = anker;
        if (feld.gregorianisch.value === anker) {
          vorwaerts(false);
        } else {
          // A day the field refuses: said in the library's words.
          const e = modul.vorwaerts(Number(t[1]), Number(t[2]), Number(t[3]));
          feld.blatt.hidden = true;
          melden(feld.meldung1, feld.jebeemText, e.fehler ||
                 "Dieser Tag ist unvollständig oder steht in keinem Kalender.");
        }
      } else if ((t = /^j=(\d{1,2})\.(\d)\.(\d)\.(-?\d{1,4})$/.exec(anker))) {
        if (Number(t[1]) < 1 || Number(t[1]) > 15) return;
        pickerSetzen({ tag: t[1], monat1: t[2], monat2: t[3], jahr: t[4] });
        feld.eingabe.value = "";
        rueckwaerts(false);
      }
    }
    window.addEventListener("popstate", ausAdresse);
    ausAdresse();

    // Each section is a form: its button, and Enter in any of its fields
    // and lists, converts.
    for (const [form, befehl] of [[feld.vorwaerts, vorwaerts],
                                  [feld.rueckwaerts, rueckwaerts]]) {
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
    document.body.dataset.bereit = "ja";
  }

  JebeemModul().then(starten, () => {
    melden(feld.meldung1, feld.jebeemText,
           "Die Umrechnung ließ sich in diesem Browser nicht laden.");
  });
})();
