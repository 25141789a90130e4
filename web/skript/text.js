// SPDX-License-Identifier: MIT
// Gregorian days written in the browser's language. (What is typed goes
// to the library as it stands: its reader takes digits of every script.)

// The browser's first language that is a valid language tag, else German:
// a system without a language (the C locale) hands WebKit "C", which Intl
// refuses.
function browsersprache() {
  for (const s of [...(navigator.languages || []), navigator.language]) {
    try {
      const tag = Intl.getCanonicalLocales(s)[0];
      if (tag) return tag;
    } catch {}  // no language tag: the next one
  }
  return "de";
}

// The Gregorian result in the browser's language and digits, but always
// in the Gregorian calendar and with the year in four digits. The formats
// are made on first use: making them costs some engines more than the
// rest of the page's start.
let formate = null;
function format() {
  if (formate) return formate;
  const sprache = browsersprache();
  formate = {
    datum: new Intl.DateTimeFormat(sprache, {
      calendar: "gregory",
      day: "2-digit",
      month: "2-digit",
      year: "numeric",
      timeZone: "UTC",
    }),
    ziffern: new Intl.NumberFormat(sprache, { useGrouping: false }),
    wochentag: new Intl.DateTimeFormat(sprache, {
      calendar: "gregory",
      weekday: "long",
      timeZone: "UTC",
    }),
  };
  return formate;
}
// setUTCFullYear, since Date.UTC maps the years 0..99 to 1900..1999.
function utc(jahr, monat, tag) {
  const d = new Date(0);
  d.setUTCFullYear(jahr, monat - 1, tag);
  return d;
}
export function gregorianischerText(jahr, monat, tag) {
  const f = format();
  return f.datum.formatToParts(utc(jahr, monat, tag)).map((teil) => {
    if (teil.type !== "year") return teil.value;
    return f.ziffern.format(0).repeat(Math.max(0, 4 - String(jahr).length)) +
           teil.value;
  }).join("");
}
// The day's weekday, written out in the browser's language.
export function wochentagText(jahr, monat, tag) {
  return format().wochentag.format(utc(jahr, monat, tag));
}
