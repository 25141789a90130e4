// SPDX-License-Identifier: MIT
// The calendar library for JavaScript: plain C functions over WebAssembly,
// for the glue in kern.mjs, which the npm package, the page and every
// other user of the module share.
//
// A call hands its texts over in the input buffer (jb_eingabe) and its
// lists of days in the number buffer (jb_zahlen); it returns 0 and leaves
// its answer, a JSON text, in the answer buffer (jb_antwort,
// jb_antwortlaenge), or returns the code of what it refused and leaves
// the German sentence there instead:
//
//   jb_nach_jebeem(2272, 4, 30) == 0
//     // answer {"tag":6,"monat1":3,"monat2":3,"jahr":524,
//     //  "monat":"Vriha'vriha","text":"6. Vriha'vriha 524 nach der
//     //  stummen Zeit","gregorianisch":{"jahr":2272,"monat":4,"tag":30}}
//   jb_nach_jebeem(2023, 2, 29) == kein_datum
//     // answer "Der Tag ist kein gültiges Datum."
//
// The batches (jb_liste, jb_bereich_*) write seven whole numbers a day
// into the number list (jb_liste_zahlen): tag, monat1, monat2, jahr, and
// the Gregorian jahr, monat, tag; and the day's text as a line into the
// answer. Numbers arrive as JavaScript numbers (doubles) and are checked
// here.
//
// Over 400 lines because this is the module's whole interface: every
// function JavaScript can call, one after the other, so that what crosses
// into WebAssembly is read in one place.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/jebeem.h"
#include "calendar/lesen.h"
#include "frontend/befehle.h"
#include "frontend/fantasykalender.h"
#include "frontend/fensterplan.h"

namespace {

// What a call refused; the glue names them (KEIN_DATUM, ...).
enum Code : int {
  gut = 0,
  kein_datum = 1,         // a Gregorian day that does not exist, or no day
  ausserhalb = 2,         // a day outside 01.01.0001..31.12.9999
  kein_jebeem_datum = 3,  // J'ebeem fields outside their ranges, or no date
  keine_ganze_zahl = 4,   // an argument that is no whole number
};

std::string eingabe;
std::vector<double> zahlen;
std::vector<std::int32_t> ausgabe;
std::string antwort;

int melden(Code code, std::string satz) {
  antwort = std::move(satz);
  return code;
}

// The code of a reader's or command's sentence: out of range when it says
// so, `sonst` otherwise.
Code code_von(const std::string& satz, Code sonst) {
  return satz.find(jebeem::ausserhalb_text()) != std::string::npos ? ausserhalb
                                                                   : sonst;
}

// `x` as a whole number, or false when it is none; values beyond the
// 64-bit range are pulled to its edge, which every check refuses.
bool ganz(double x, std::int64_t& wert) {
  if (!std::isfinite(x) || x != std::trunc(x)) return false;
  wert = x < -9.2e18  ? INT64_MIN
         : x > 9.2e18 ? INT64_MAX
                      : static_cast<std::int64_t>(x);
  return true;
}

int typfehler(const char* name) {
  return melden(keine_ganze_zahl,
                std::string(name) + " muss eine ganze Zahl sein.");
}

// `text` as a JSON string.
void json_text(std::string& aus, std::string_view text) {
  aus += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char hex[] = "0123456789abcdef";
      aus += "\\u00";
      aus += hex[(c >> 4) & 0xF];
      aus += hex[c & 0xF];
    } else {
      aus += c;
    }
  }
  aus += '"';
}

void json_feld(std::string& aus, const char* name, std::int64_t zahl) {
  aus += '"';
  aus += name;
  aus += "\":";
  aus += std::to_string(zahl);
  aus += ',';
}

void json_feld(std::string& aus, const char* name, std::string_view text) {
  aus += '"';
  aus += name;
  aus += "\":";
  json_text(aus, text);
  aus += ',';
}

// {"jahr":..,"monat":..,"tag":..} of the serial `s`.
void json_gregorianisch(std::string& aus, jebeem::TDate s) {
  const jebeem::GregorianischesDatum g = jebeem::gregorianisch(s);
  aus += '{';
  json_feld(aus, "jahr", g.jahr);
  json_feld(aus, "monat", g.monat);
  json_feld(aus, "tag", g.tag);
  aus.back() = '}';
}

// The J'ebeem date's fields, without the closing brace.
void json_jebeem(std::string& aus, const jebeem::JebeemDatum& d) {
  aus += '{';
  json_feld(aus, "tag", d.tag);
  json_feld(aus, "monat1", d.monat1);
  json_feld(aus, "monat2", d.monat2);
  json_feld(aus, "jahr", d.jahr);
  json_feld(aus, "monat", jebeem::monatsname(d));
}

// The answer of a forward conversion of the serial `s`, in range.
int vorwaerts(jebeem::TDate s) {
  const jebeem::Ergebnis r = jebeem::nach_jebeem(s, jebeem::tiedatum);
  antwort.clear();
  json_jebeem(antwort, r.datum);
  json_feld(antwort, "text", r.text);
  antwort += "\"gregorianisch\":";
  json_gregorianisch(antwort, s);
  antwort += '}';
  return gut;
}

// The Gregorian day jahr-monat-tag as a serial in `s`, or the code.
int tag_pruefen(double jahr, double monat, double tag, jebeem::TDate& s) {
  std::int64_t j = 0, m = 0, t = 0;
  if (!ganz(jahr, j)) return typfehler("jahr");
  if (!ganz(monat, m)) return typfehler("monat");
  if (!ganz(tag, t)) return typfehler("tag");
  const jebeem::Tagesbefund b = jebeem::tagesbefund(j, m, t);
  if (b != jebeem::Tagesbefund::gueltig) {
    return melden(
        b == jebeem::Tagesbefund::ausserhalb ? ausserhalb : kein_datum,
        jebeem::tagesbefund_satz(b, "Der Tag"));
  }
  s = jebeem::serial(j, m, t);
  return gut;
}

// Writes the batch's days `tage` and their dates `daten` out.
void batch_schreiben(const std::vector<jebeem::TDate>& tage,
                     const std::vector<jebeem::JebeemDatum>& daten) {
  ausgabe.resize(7 * tage.size());
  antwort.clear();
  antwort.reserve(48 * tage.size());
  std::int32_t* z = ausgabe.data();
  for (std::size_t i = 0; i < tage.size(); ++i) {
    const jebeem::JebeemDatum& d = daten[i];
    const jebeem::GregorianischesDatum g = jebeem::gregorianisch(tage[i]);
    *z++ = d.tag;
    *z++ = d.monat1;
    *z++ = d.monat2;
    *z++ = d.jahr;
    *z++ = g.jahr;
    *z++ = g.monat;
    *z++ = g.tag;
    jebeem::ergebnistext_anhaengen(antwort, tage[i], jebeem::tiedatum, d);
    antwort += '\n';
  }
}

// The range in walk: the next day to give, the last one, and its date.
struct Bereich {
  jebeem::TDate naechster = 0;
  jebeem::TDate letzter = -1;
  jebeem::JebeemDatum datum{};
} bereich;

}  // namespace

extern "C" {

// The input buffer, at least `laenge` bytes, for the text of the next call.
EMSCRIPTEN_KEEPALIVE char* jb_eingabe(int laenge) {
  eingabe.resize(static_cast<std::size_t>(laenge));
  return eingabe.data();
}

// The number buffer, at least `anzahl` numbers, for a list of days.
EMSCRIPTEN_KEEPALIVE double* jb_zahlen(int anzahl) {
  zahlen.resize(static_cast<std::size_t>(anzahl));
  return zahlen.data();
}

EMSCRIPTEN_KEEPALIVE const char* jb_antwort() { return antwort.data(); }
EMSCRIPTEN_KEEPALIVE int jb_antwortlaenge() {
  return static_cast<int>(antwort.size());
}
EMSCRIPTEN_KEEPALIVE const std::int32_t* jb_liste_zahlen() {
  return ausgabe.data();
}

// The Gregorian day jahr-monat-tag in the J'ebeem calendar.
EMSCRIPTEN_KEEPALIVE int jb_nach_jebeem(double jahr, double monat, double tag) {
  jebeem::TDate s = 0;
  const int code = tag_pruefen(jahr, monat, tag, s);
  return code != gut ? code : vorwaerts(s);
}

// A Gregorian day as typed or pasted, in the input buffer ("30.04.2272",
// "2272-04-30", "٣٠٫٠٤٫٢٢٧٢", blanks around), read as `jebeem` reads it.
EMSCRIPTEN_KEEPALIVE int jb_nach_jebeem_text() {
  const jebeem::Gelesen<jebeem::TDate> s =
      jebeem::lies_gregorianisch(eingabe, jebeem::Zitierweise::lesbar);
  if (!s) return melden(code_von(s.meldung(), kein_datum), s.meldung());
  return vorwaerts(*s);
}

// A J'ebeem date as its Gregorian day, {"jahr","monat","tag"}.
EMSCRIPTEN_KEEPALIVE int jb_nach_gregorianisch(double tag, double monat1,
                                               double monat2, double jahr) {
  std::int64_t t = 0, m1 = 0, m2 = 0, j = 0;
  if (!ganz(tag, t)) return typfehler("tag");
  if (!ganz(monat1, m1)) return typfehler("monat1");
  if (!ganz(monat2, m2)) return typfehler("monat2");
  if (!ganz(jahr, j)) return typfehler("jahr");
  const jebeem::JebeemDatum d{
      static_cast<std::int32_t>(t), static_cast<std::int32_t>(m1),
      static_cast<std::int32_t>(m2), static_cast<std::int32_t>(j)};
  if (t != d.tag || m1 != d.monat1 || m2 != d.monat2 ||
      !d.im_normalen_gebrauch()) {
    return melden(kein_jebeem_datum,
                  "Ein J'ebeem-Datum hat einen Tag von 1 bis 15 und Namen an "
                  "den Stellen 0 bis 9.");
  }
  try {
    // A year beyond 32 bits lies beyond the range, as the edge year does.
    jebeem::JebeemDatum g = d;
    if (j != d.jahr) g.jahr = j < 0 ? INT32_MIN : INT32_MAX;
    const jebeem::TDate s = jebeem::nach_gregorianisch(g, jebeem::tiedatum);
    antwort.clear();
    json_gregorianisch(antwort, s);
    return gut;
  } catch (const jebeem::Fehler& f) {
    return melden(ausserhalb, f.what());
  }
}

// The page's reverse command: its pickers, the day list's text and the
// year field's text (in digits of any script) in the input buffer,
// separated by a NUL, the two name positions (-1 for none); the Gregorian
// day with the date as read, {"jahr","monat","tag","jebeem":{...}}.
EMSCRIPTEN_KEEPALIVE int jb_aus_feldern(int monat1, int monat2) {
  const std::size_t trenner = eingabe.find('\0');
  const std::string tag = eingabe.substr(0, trenner);
  const std::string jahr =
      trenner == std::string::npos ? "" : eingabe.substr(trenner + 1);
  try {
    const jebeem::Rueckwaerts r = jebeem::rueckwaerts(
        {tag, monat1, monat2, jebeem::mit_ascii_ziffern(jahr)},
        jebeem::Datumsform{}, jebeem::seiten_jahre);
    antwort.clear();
    json_gregorianisch(antwort, r.tag);
    antwort.pop_back();
    antwort += ",\"jebeem\":";
    json_jebeem(antwort, r.datum);
    antwort.back() = '}';
    antwort += '}';
    return gut;
  } catch (const jebeem::Fehler& f) {
    const std::string satz = f.what();
    return melden(code_von(satz, kein_jebeem_datum), satz);
  }
}

// A J'ebeem date typed or pasted, in the input buffer, read as `jebeem -r`
// reads it: its fields and month name, and its Gregorian day or null
// outside 01.01.0001..31.12.9999.
EMSCRIPTEN_KEEPALIVE int jb_aus_jebeem_text() {
  const jebeem::Gelesen<jebeem::JebeemDatum> d = jebeem::lies_jebeem(
      jebeem::ohne_leerraum(eingabe), jebeem::Zitierweise::lesbar);
  // A year beyond 32 bits is read as out of range, as `jebeem -r` says.
  if (!d) return melden(code_von(d.meldung(), kein_jebeem_datum), d.meldung());
  antwort.clear();
  json_jebeem(antwort, *d);
  antwort += "\"gregorianisch\":";
  try {
    json_gregorianisch(antwort,
                       jebeem::nach_gregorianisch(*d, jebeem::tiedatum));
  } catch (const jebeem::Fehler&) {
    antwort += "null";
  }
  antwort += '}';
  return gut;
}

// The month sheet: the J'ebeem month `versatz` months from the one of the
// given date, {titel, monat1, monat2, jahr, ausserhalb, tage}, with tage
// the 15 days as {jahr, monat, tag} or null outside 01.01.0001..31.12.9999,
// and `ausserhalb` the note for those. Refuses fields that are no whole
// numbers or outside their ranges, and a month with no day in the range.
EMSCRIPTEN_KEEPALIVE int jb_monatsblatt(double tag, double monat1,
                                        double monat2, double jahr,
                                        double versatz) {
  std::int64_t t = 0, m1 = 0, m2 = 0, j = 0, v = 0;
  if (!ganz(tag, t)) return typfehler("tag");
  if (!ganz(monat1, m1)) return typfehler("monat1");
  if (!ganz(monat2, m2)) return typfehler("monat2");
  if (!ganz(jahr, j)) return typfehler("jahr");
  if (!ganz(versatz, v)) return typfehler("versatz");
  if (t < 1 || t > jebeem::tage_je_monat || m1 < 0 || m1 > 9 || m2 < 0 ||
      m2 > 9) {
    return melden(kein_jebeem_datum,
                  "Ein J'ebeem-Datum hat einen Tag von 1 bis 15 und Namen an "
                  "den Stellen 0 bis 9.");
  }
  // A year beyond 32 bits, or an offset farther than the range is long
  // (some 243,500 months), leads to a month wholly outside it.
  jebeem::JebeemDatum d{1, static_cast<std::int32_t>(m1),
                        static_cast<std::int32_t>(m2),
                        static_cast<std::int32_t>(j)};
  bool drin = false;
  if (j == d.jahr && v >= -10'000'000 && v <= 10'000'000) {
    d = jebeem::anderer_monat(d, static_cast<int>(v));
    for (const std::optional<jebeem::TDate>& s : jebeem::monatstage(d)) {
      drin = drin || s.has_value();
    }
  }
  if (!drin) {
    return melden(ausserhalb,
                  "Der Monat liegt ganz " + jebeem::ausserhalb_text() + ".");
  }
  antwort = "{";
  json_feld(antwort, "titel", jebeem::monatstitel(d));
  json_feld(antwort, "ausserhalb", jebeem::ausserhalb_text());
  json_feld(antwort, "monat1", d.monat1);
  json_feld(antwort, "monat2", d.monat2);
  json_feld(antwort, "jahr", d.jahr);
  antwort += "\"tage\":[";
  for (const std::optional<jebeem::TDate>& s : jebeem::monatstage(d)) {
    if (s) {
      json_gregorianisch(antwort, *s);
    } else {
      antwort += "null";
    }
    antwort += ',';
  }
  antwort.back() = ']';
  antwort += '}';
  return gut;
}

// The J'ebeem calendar as a Fantasy-Calendar file with the Gregorian day
// jahr-monat-tag as its current date, as `jebeem --fantasy-calendar`
// writes it; the answer is the file's text.
EMSCRIPTEN_KEEPALIVE int jb_fantasy_kalender(double jahr, double monat,
                                             double tag) {
  jebeem::TDate s = 0;
  const int code = tag_pruefen(jahr, monat, tag, s);
  if (code != gut) return code;
  antwort = jebeem::fantasy_kalender(s);
  return gut;
}

// What the module knows without being asked: {monatsnamen, klein (the
// names as the second part is written), monate (the hundred months' names,
// by 10 monat1 + monat2), tage (the day list's items), titel, abspann (the
// windows' caption and credit message)}.
EMSCRIPTEN_KEEPALIVE int jb_grunddaten() {
  antwort = "{\"monatsnamen\":[";
  for (const std::string_view name : jebeem::monatsnamen) {
    json_text(antwort, name);
    antwort += ',';
  }
  antwort.back() = ']';
  antwort += ",\"klein\":[";
  for (int i = 0; i < jebeem::anzahl_namen; ++i) {
    json_text(antwort, jebeem::kleingeschrieben(i));
    antwort += ',';
  }
  antwort.back() = ']';
  antwort += ",\"monate\":[";
  for (int m1 = 0; m1 < jebeem::anzahl_namen; ++m1) {
    for (int m2 = 0; m2 < jebeem::anzahl_namen; ++m2) {
      json_text(antwort, jebeem::monatsname({1, m1, m2, 0}));
      antwort += ',';
    }
  }
  antwort.back() = ']';
  antwort += ",\"tage\":[";
  for (const std::string& tag : jebeem::tagesliste()) {
    json_text(antwort, tag);
    antwort += ',';
  }
  antwort.back() = ']';
  antwort += ',';
  json_feld(antwort, "titel", fensterplan::titel);
  json_feld(antwort, "abspann", fensterplan::abspann);
  // The page's other window texts: the menu's name, each control's text
  // and name for screen readers, as "<name>.text" and "<name>.zugangsname".
  antwort += "\"fenster\":{";
  json_feld(antwort, "menue", fensterplan::menue);
  for (const fensterplan::Steuerelement& s : fensterplan::steuerelemente) {
    const std::string name(s.name);
    if (!s.text.empty()) json_feld(antwort, (name + ".text").c_str(), s.text);
    if (!s.zugangsname.empty()) {
      json_feld(antwort, (name + ".zugangsname").c_str(), s.zugangsname);
    }
  }
  antwort.back() = '}';
  antwort += '}';
  return gut;
}

// The `anzahl` Gregorian days in the number buffer (jahr, monat, tag each)
// in one shared walk; on a bad day its code, and its position in the
// number list's first entry.
EMSCRIPTEN_KEEPALIVE int jb_liste(int anzahl) {
  std::vector<jebeem::TDate> tage(static_cast<std::size_t>(anzahl));
  for (std::size_t i = 0; i < tage.size(); ++i) {
    const int code = tag_pruefen(zahlen[3 * i], zahlen[3 * i + 1],
                                 zahlen[3 * i + 2], tage[i]);
    if (code != gut) {
      ausgabe.assign(1, static_cast<std::int32_t>(i));
      return code;
    }
  }
  batch_schreiben(tage, jebeem::jebeem_daten(tage, jebeem::tiedatum));
  return gut;
}

// A range of days from the first to the last (the number buffer's two
// days, jahr, monat, tag each): its number of days as the answer, and the
// walk set to its first day; a bad day's code as jb_liste.
EMSCRIPTEN_KEEPALIVE int jb_bereich_anfang() {
  jebeem::TDate von = 0, bis = 0;
  for (int i = 0; i < 2; ++i) {
    const std::size_t k = static_cast<std::size_t>(3 * i);
    const int code = tag_pruefen(zahlen[k], zahlen[k + 1], zahlen[k + 2],
                                 i == 0 ? von : bis);
    if (code != gut) {
      ausgabe.assign(1, i);
      return code;
    }
  }
  bereich = {von, bis, jebeem::nach_jebeem(von, jebeem::tiedatum).datum};
  antwort = std::to_string(bis < von ? 0 : static_cast<long>(bis - von) + 1);
  return gut;
}

// The range's next days, at most `anzahl`, written out as jb_liste does;
// each is the step after the one before.
EMSCRIPTEN_KEEPALIVE int jb_bereich_weiter(int anzahl) {
  static std::vector<jebeem::TDate> tage;
  static std::vector<jebeem::JebeemDatum> daten;
  tage.clear();
  daten.clear();
  while (static_cast<int>(tage.size()) < anzahl &&
         bereich.naechster <= bereich.letzter) {
    tage.push_back(bereich.naechster);
    daten.push_back(bereich.datum);
    bereich.naechster += 1;
    bereich.datum = jebeem::naechster_tag(bereich.datum);
  }
  batch_schreiben(tage, daten);
  return static_cast<int>(tage.size());
}

}  // extern "C"
