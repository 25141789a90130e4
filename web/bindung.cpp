// SPDX-License-Identifier: MIT
// The window's commands as the page sees them, bound with embind.
//
//   const m = await JebeemModul();
//   m.vorwaerts(2272, 4, 30)   // or m.vorwaertsText("30.4.2272")
//     // {fehler: "", text: "6. Vriha'vriha 524 nach der stummen Zeit",
//     //  tag: "6", monat1: 3, monat2: 3, jahr: 524,
//     //  gjahr: 2272, gmonat: 4, gtag: 30}
//   m.rueckwaerts("6", 3, 3, "524")
//     // {fehler: "", jahr: 2272, monat: 4, tag: 30, jahrFeld: 524}
//   m.fantasyKalender(2272, 4, 30)
//     // {fehler: "", text: the file jebeem --fantasy-calendar writes}
//   m.texte().titel   // "Datum nach J'ebeem-Datum", as the windows' caption
//   m.texte()["Button1.zugangsname"]   // "Gregorianischen Tag umrechnen"
//
// The page's year picker spans every year the serials reach (jahrMin to
// jahrMax), so every day converts there and back to itself; a year text
// that is no whole number in that range is refused with a message. Its date
// settings are the German order with ".", under which the tie day always
// reads; the page writes the Gregorian result in the browser's own form.
//
// Nothing here throws into JavaScript: a value the commands refuse comes
// back with its German sentence in `fehler` and every other field 0 or "".
#include <emscripten/bind.h>

#include <string>

#include "calendar/lesen.h"
#include "frontend/befehle.h"
#include "frontend/fantasykalender.h"
#include "frontend/fensterplan.h"

namespace {

constexpr jebeem::Jahresbereich seitenjahre = jebeem::seiten_jahre;

struct VorwaertsErgebnis {
  std::string fehler;
  std::string text;
  std::string tag;  // the day list's item to select
  int monat1 = 0, monat2 = 0, jahr = 0;
  int gjahr = 0, gmonat = 0, gtag = 0;  // the Gregorian day converted
};

struct RueckwaertsErgebnis {
  std::string fehler;
  int jahr = 0, monat = 0, tag = 0;
  int jahrFeld = 0;  // the year as read, for the year field
};

// The Gregorian day `tag` in the J'ebeem calendar, with the picker values
// to preset.
VorwaertsErgebnis vorwaerts_tag(const jebeem::GregorianischesDatum& tag) {
  VorwaertsErgebnis e;
  try {
    const jebeem::Vorwaerts v =
        jebeem::vorwaerts(tag, jebeem::Datumsform{}, seitenjahre);
    e.text = v.ergebnis.text;
    e.tag =
        jebeem::tagesliste()[static_cast<std::size_t>(v.picker.tag_position)];
    e.monat1 = v.picker.monat1;
    e.monat2 = v.picker.monat2;
    e.jahr = v.picker.jahr;
    e.gjahr = tag.jahr;
    e.gmonat = tag.monat;
    e.gtag = tag.tag;
  } catch (const jebeem::Fehler& f) {
    e = {};
    e.fehler = f.what();
  }
  return e;
}

// The Gregorian day jahr-monat-tag, as a link gives it.
VorwaertsErgebnis vorwaerts(int jahr, int monat, int tag) {
  return vorwaerts_tag({jahr, monat, tag});
}

// A Gregorian day as typed or pasted ("30.04.2272", "30.4.2272",
// "2272-04-30", "٣٠٫٠٤٫٢٢٧٢", blanks around), read as `jebeem` and the
// window read it, in the J'ebeem calendar; a text that is no day gets the
// reader's sentence, for people to read.
VorwaertsErgebnis vorwaerts_text(const std::string& text) {
  const jebeem::Gelesen<jebeem::TDate> s =
      jebeem::lies_gregorianisch(text, jebeem::Zitierweise::lesbar);
  if (!s) {
    VorwaertsErgebnis e;
    e.fehler = s.meldung();
    return e;
  }
  return vorwaerts_tag(jebeem::gregorianisch(*s));
}

// The pickers' J'ebeem date (the day list's text, the two name positions,
// -1 for none, and the year field's text, in digits of any script) back to
// its Gregorian day.
RueckwaertsErgebnis rueckwaerts(const std::string& tag, int monat1, int monat2,
                                const std::string& jahr) {
  RueckwaertsErgebnis e;
  try {
    const jebeem::Rueckwaerts r = jebeem::rueckwaerts(
        {tag, monat1, monat2, jebeem::mit_ascii_ziffern(jahr)},
        jebeem::Datumsform{}, seitenjahre);
    const jebeem::GregorianischesDatum g = jebeem::gregorianisch(r.tag);
    e.jahr = g.jahr;
    e.monat = g.monat;
    e.tag = g.tag;
    e.jahrFeld = r.datum.jahr;
  } catch (const jebeem::Fehler& f) {
    e = {};
    e.fehler = f.what();
  }
  return e;
}

// A J'ebeem date typed or pasted as text, as `jebeem -r` reads it but in
// digits of any script, for the pickers: {fehler, tag, monat1, monat2,
// jahr}.
emscripten::val lies(const std::string& text) {
  emscripten::val e = emscripten::val::object();
  const jebeem::Gelesen<jebeem::JebeemDatum> d = jebeem::lies_jebeem(
      jebeem::ohne_leerraum(jebeem::mit_ascii_ziffern(text)),
      jebeem::Zitierweise::lesbar);
  e.set("fehler", d.meldung());
  if (d) {
    e.set("tag", std::to_string(d->tag));
    e.set("monat1", d->monat1);
    e.set("monat2", d->monat2);
    e.set("jahr", d->jahr);
  }
  return e;
}

// The month sheet: the J'ebeem month `versatz` months from the one of the
// given date, {titel, tag, monat1, monat2, jahr, tage, ausserhalb}, with
// tage the 15 days as {jahr, monat, tag} or null outside
// 01.01.0001..31.12.9999, and `ausserhalb` the note for those.
emscripten::val monatsblatt(int tag, int monat1, int monat2, int jahr,
                            int versatz) {
  emscripten::val blatt = emscripten::val::object();
  jebeem::JebeemDatum d{tag, monat1, monat2, jahr};
  if (!d.namen_gueltig()) return emscripten::val::null();
  if (versatz != 0) d = jebeem::anderer_monat(d, versatz);
  blatt.set("titel", jebeem::monatstitel(d));
  blatt.set("ausserhalb", jebeem::ausserhalb_text());
  blatt.set("monat1", d.monat1);
  blatt.set("monat2", d.monat2);
  blatt.set("jahr", d.jahr);
  emscripten::val tage = emscripten::val::array();
  for (const std::optional<jebeem::TDate>& s : jebeem::monatstage(d)) {
    if (!s) {
      tage.call<void>("push", emscripten::val::null());
      continue;
    }
    tage.call<void>("push", jebeem::gregorianisch(*s));
  }
  blatt.set("tage", tage);
  return blatt;
}

emscripten::val tagesliste() {
  emscripten::val liste = emscripten::val::array();
  for (const std::string& tag : jebeem::tagesliste())
    liste.call<void>("push", tag);
  return liste;
}

// The J'ebeem calendar as a Fantasy-Calendar file with the Gregorian day
// jahr-monat-tag as its current date, as `jebeem --fantasy-calendar`
// writes it: {fehler, text}.
emscripten::val fantasy_kalender(int jahr, int monat, int tag) {
  emscripten::val e = emscripten::val::object();
  try {
    e.set("text", jebeem::fantasy_kalender(jebeem::serial(jahr, monat, tag)));
    e.set("fehler", std::string());
  } catch (const jebeem::Fehler& f) {
    e.set("text", std::string());
    e.set("fehler", std::string(f.what()));
  }
  return e;
}

std::string monatsname(int position) {
  if (position < 0 || position >= jebeem::anzahl_namen) return {};
  return std::string(jebeem::monatsnamen[static_cast<std::size_t>(position)]);
}

std::string kleingeschrieben(int position) {
  if (position < 0 || position >= jebeem::anzahl_namen) return {};
  return jebeem::kleingeschrieben(position);
}

// The texts the page shares with the windows: the caption (titel), the
// credit message (abspann), the menu's name (menue), and each control's
// text and name for screen readers as "<name>.text" and
// "<name>.zugangsname", where it has one. The page's build puts them into
// the page.
emscripten::val texte() {
  emscripten::val t = emscripten::val::object();
  t.set("titel", std::string(fensterplan::titel));
  t.set("abspann", std::string(fensterplan::abspann));
  t.set("menue", std::string(fensterplan::menue));
  for (const fensterplan::Steuerelement& s : fensterplan::steuerelemente) {
    const std::string name(s.name);
    if (!s.text.empty()) t.set(name + ".text", std::string(s.text));
    if (!s.zugangsname.empty()) {
      t.set(name + ".zugangsname", std::string(s.zugangsname));
    }
  }
  return t;
}

}  // namespace

EMSCRIPTEN_BINDINGS(jebeem) {
  using namespace emscripten;
  // A Gregorian day reaches the page as {jahr, monat, tag}.
  value_object<jebeem::GregorianischesDatum>("GregorianischesDatum")
      .field("jahr", &jebeem::GregorianischesDatum::jahr)
      .field("monat", &jebeem::GregorianischesDatum::monat)
      .field("tag", &jebeem::GregorianischesDatum::tag);
  value_object<VorwaertsErgebnis>("VorwaertsErgebnis")
      .field("fehler", &VorwaertsErgebnis::fehler)
      .field("text", &VorwaertsErgebnis::text)
      .field("tag", &VorwaertsErgebnis::tag)
      .field("monat1", &VorwaertsErgebnis::monat1)
      .field("monat2", &VorwaertsErgebnis::monat2)
      .field("jahr", &VorwaertsErgebnis::jahr)
      .field("gjahr", &VorwaertsErgebnis::gjahr)
      .field("gmonat", &VorwaertsErgebnis::gmonat)
      .field("gtag", &VorwaertsErgebnis::gtag);
  value_object<RueckwaertsErgebnis>("RueckwaertsErgebnis")
      .field("fehler", &RueckwaertsErgebnis::fehler)
      .field("jahr", &RueckwaertsErgebnis::jahr)
      .field("monat", &RueckwaertsErgebnis::monat)
      .field("tag", &RueckwaertsErgebnis::tag)
      .field("jahrFeld", &RueckwaertsErgebnis::jahrFeld);
  function("vorwaerts", &vorwaerts);
  function("vorwaertsText", &vorwaerts_text);
  function("rueckwaerts", &rueckwaerts);
  function("tagesliste", &tagesliste);
  function("lies", &lies);
  function("monatsblatt", &monatsblatt);
  function("fantasyKalender", &fantasy_kalender);
  function("monatsname", &monatsname);
  function("kleingeschrieben", &kleingeschrieben);
  function("texte", &texte);
  constant("anzahlNamen", jebeem::anzahl_namen);
  constant("jahrMin", seitenjahre.minimum);
  constant("jahrMax", seitenjahre.maximum);
}
