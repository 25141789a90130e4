// SPDX-License-Identifier: MIT
// The calendar library for JavaScript, as the npm package jebeem-kalender
// hands it out (index.mjs wraps these and turns `fehler` into errors).
//
// Numbers arrive as JavaScript numbers (doubles) and are checked here:
// `typ` names an argument that is no whole number, `fehler` is the German
// sentence of a value the calendar refuses.
#include <emscripten/bind.h>

#include <cmath>
#include <string>

#include "calendar/jebeem.h"

namespace {

// `x` as a whole number, or nothing when it is none; values beyond the
// 64-bit range are pulled to its edge, which every check refuses.
bool ganz(double x, std::int64_t& wert) {
  if (!std::isfinite(x) || x != std::trunc(x)) return false;
  wert = x < -9.2e18  ? INT64_MIN
         : x > 9.2e18 ? INT64_MAX
                      : static_cast<std::int64_t>(x);
  return true;
}

emscripten::val antwort() { return emscripten::val::object(); }

emscripten::val typfehler(const char* name) {
  emscripten::val e = antwort();
  e.set("typ", std::string(name) + " muss eine ganze Zahl sein.");
  return e;
}

emscripten::val nachJebeem(double jahr, double monat, double tag) {
  std::int64_t j = 0, m = 0, t = 0;
  if (!ganz(jahr, j)) return typfehler("jahr");
  if (!ganz(monat, m)) return typfehler("monat");
  if (!ganz(tag, t)) return typfehler("tag");
  emscripten::val e = antwort();
  try {
    const jebeem::Ergebnis r =
        jebeem::nach_jebeem(jebeem::serial(j, m, t), jebeem::tiedatum);
    e.set("tag", r.datum.tag);
    e.set("monat1", r.datum.monat1);
    e.set("monat2", r.datum.monat2);
    e.set("jahr", r.datum.jahr);
    e.set("text", r.text);
  } catch (const jebeem::Fehler& f) {
    e.set("fehler", std::string(f.what()));
  }
  return e;
}

emscripten::val nachGregorianisch(double tag, double monat1, double monat2,
                                  double jahr) {
  std::int64_t t = 0, m1 = 0, m2 = 0, j = 0;
  if (!ganz(tag, t)) return typfehler("tag");
  if (!ganz(monat1, m1)) return typfehler("monat1");
  if (!ganz(monat2, m2)) return typfehler("monat2");
  if (!ganz(jahr, j)) return typfehler("jahr");
  emscripten::val e = antwort();
  const jebeem::JebeemDatum d{
      static_cast<std::int32_t>(t), static_cast<std::int32_t>(m1),
      static_cast<std::int32_t>(m2), static_cast<std::int32_t>(j)};
  if (t != d.tag || m1 != d.monat1 || m2 != d.monat2 ||
      !d.im_normalen_gebrauch()) {
    e.set("fehler", std::string("Ein J'ebeem-Datum hat einen Tag von 1 bis "
                                "15 und Namen an den Stellen 0 bis 9."));
    return e;
  }
  try {
    // A year beyond 32 bits lies beyond the range, as the edge year does.
    jebeem::JebeemDatum g = d;
    if (j != d.jahr) g.jahr = j < 0 ? INT32_MIN : INT32_MAX;
    const jebeem::GregorianischesDatum datum =
        jebeem::gregorianisch(jebeem::nach_gregorianisch(g, jebeem::tiedatum));
    e.set("jahr", datum.jahr);
    e.set("monat", datum.monat);
    e.set("tag", datum.tag);
  } catch (const jebeem::Fehler& f) {
    e.set("fehler", std::string(f.what()));
  }
  return e;
}

emscripten::val monatsnamen() {
  emscripten::val namen = emscripten::val::array();
  for (const std::string_view name : jebeem::monatsnamen) {
    namen.call<void>("push", std::string(name));
  }
  return namen;
}

}  // namespace

EMSCRIPTEN_BINDINGS(jebeem_kalender) {
  emscripten::function("nachJebeem", &nachJebeem);
  emscripten::function("nachGregorianisch", &nachGregorianisch);
  emscripten::function("monatsnamen", &monatsnamen);
}
