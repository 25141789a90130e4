// SPDX-License-Identifier: MIT
// The calendar library as the page sees it, bound with embind.
//
//   const m = await JebeemModul();
//   m.nachJebeem(2272, 4, 30)
//     // {fehler: "", text: "6. Vriha'vriha 524 nach der stummen Zeit",
//     //  tag: 6, monat1: 3, monat2: 3, jahr: 524}
//   m.nachGregorianisch(6, 3, 3, 524)
//     // {fehler: "", jahr: 2272, monat: 4, tag: 30}
//
// Nothing here throws into JavaScript: a value the library refuses comes
// back with its German message in `fehler` and every other field 0 or "".
#include <emscripten/bind.h>

#include <chrono>
#include <string>

#include "jebeem.h"

namespace {

struct JebeemErgebnis {
  std::string fehler;
  std::string text;
  int tag = 0, monat1 = 0, monat2 = 0, jahr = 0;
};

struct GregorianischesErgebnis {
  std::string fehler;
  int jahr = 0, monat = 0, tag = 0;
};

std::string mit_punkt(const char* meldung) {
  std::string text = meldung;
  if (text.empty() || text.back() != '.') text += '.';
  return text;
}

// The Gregorian day jahr-monat-tag (as the date field gives it) in the
// J'ebeem calendar, walked from the tie day.
JebeemErgebnis nachJebeem(int jahr, int monat, int tag) {
  JebeemErgebnis e;
  try {
    using namespace std::chrono;
    // Checked before the narrowing into chrono's fields.
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1 ||
        tag > 31) {
      throw jebeem::Fehler(
          "Der Tag ist kein gültiges Datum zwischen 01.01.0001 und "
          "31.12.9999");
    }
    const jebeem::TDate s =
        jebeem::serial(year{jahr} / month{static_cast<unsigned>(monat)} /
                       day{static_cast<unsigned>(tag)});
    const jebeem::Ergebnis r = jebeem::nach_jebeem(s, jebeem::tiedatum);
    e.text = r.text;
    e.tag = r.datum.tag;
    e.monat1 = r.datum.monat1;
    e.monat2 = r.datum.monat2;
    e.jahr = r.datum.jahr;
  } catch (const jebeem::Fehler& f) {
    e = {};
    e.fehler = mit_punkt(f.what());
  }
  return e;
}

// A J'ebeem date back to its Gregorian day, by the one sum.
GregorianischesErgebnis nachGregorianisch(int tag, int monat1, int monat2,
                                          int jahr) {
  GregorianischesErgebnis e;
  try {
    const jebeem::TDate s = jebeem::nach_gregorianisch(
        jebeem::JebeemDatum{tag, monat1, monat2, jahr}, jebeem::tiedatum);
    const std::chrono::year_month_day ymd = jebeem::gregorianisch(s);
    e.jahr = static_cast<int>(ymd.year());
    e.monat = static_cast<int>(static_cast<unsigned>(ymd.month()));
    e.tag = static_cast<int>(static_cast<unsigned>(ymd.day()));
  } catch (const jebeem::Fehler& f) {
    e = {};
    e.fehler = mit_punkt(f.what());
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

}  // namespace

EMSCRIPTEN_BINDINGS(jebeem) {
  using namespace emscripten;
  value_object<JebeemErgebnis>("JebeemErgebnis")
      .field("fehler", &JebeemErgebnis::fehler)
      .field("text", &JebeemErgebnis::text)
      .field("tag", &JebeemErgebnis::tag)
      .field("monat1", &JebeemErgebnis::monat1)
      .field("monat2", &JebeemErgebnis::monat2)
      .field("jahr", &JebeemErgebnis::jahr);
  value_object<GregorianischesErgebnis>("GregorianischesErgebnis")
      .field("fehler", &GregorianischesErgebnis::fehler)
      .field("jahr", &GregorianischesErgebnis::jahr)
      .field("monat", &GregorianischesErgebnis::monat)
      .field("tag", &GregorianischesErgebnis::tag);
  function("nachJebeem", &nachJebeem);
  function("nachGregorianisch", &nachGregorianisch);
  function("monatsname", &monatsname);
  function("kleingeschrieben", &kleingeschrieben);
  constant("anzahlNamen", jebeem::anzahl_namen);
}
