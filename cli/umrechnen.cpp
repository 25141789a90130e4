// SPDX-License-Identifier: MIT
#include "umrechnen.h"

#include <optional>
#include <vector>

#include "lesen.h"

namespace jebeem {

Gelesen<TDate> rueckwaerts(std::string_view eingabe) {
  const Gelesen<JebeemDatum> d = lies_jebeem(eingabe);
  if (!d) return Abweisung{d.meldung()};
  // Exact in a double (see nach_gregorianisch).
  const auto s = static_cast<TDate>(static_cast<std::int64_t>(tiedatum) +
                                    tage_seit_tietag(*d));
  if (!im_bereich(s)) {
    return Abweisung{ausserhalb_satz(zitiert(eingabe), "ergibt einen Tag")};
  }
  return s;
}

namespace {

// One input as read: the text of its line (a reverse result, or the
// message when it was refused), and its day when it waits for the walk.
struct Zeile {
  std::string text;
  bool gut = true;
  std::optional<TDate> tag;
};

// Reads one input; the forward direction leaves the conversion to the
// shared walk.
Zeile lesen(std::string_view eingabe, Richtung richtung, const Heute& heute,
            Quelle quelle) {
  Zeile z;
  const std::string_view e = ohne_leerraum(eingabe);
  if (eingabe.size() > laengste_eingabe) {
    z.text = zitiert(eingabe) + " ist zu lang für ein Datum.";
  } else if (e.empty()) {
    if (quelle.wort.empty()) z.text = "Ein Argument ist leer.";
    z.gut = !quelle.wort.empty();
    return z;
  } else if (richtung == Richtung::rueckwaerts) {
    const Gelesen<TDate> s = rueckwaerts(e);
    z.text = s ? iso_text(*s) : s.meldung();
    z.gut = static_cast<bool>(s);
    return z;
  } else {
    Gelesen<TDate> s = Abweisung{};
    if (!tageswort(e)) {
      s = lies_gregorianisch(e);
    } else {
      try {
        s = lies_datum(e, heute());
      } catch (const Fehler& f) {  // today cannot be found
        s = Abweisung{f.what()};
      }
    }
    if (s) {
      z.tag = *s;
      return z;
    }
    z.text = s.meldung();
  }
  z.gut = false;
  return z;
}

void meldung_anhaengen(std::string& fehler, Quelle quelle, std::size_t i,
                       const std::string& text) {
  fehler += "jebeem: ";
  if (!quelle.wort.empty()) {
    fehler += quelle.wort;
    fehler += ' ';
    fehler += std::to_string(quelle.erste + i);
    fehler += ": ";
  }
  fehler += text;
  fehler += '\n';
}

}  // namespace

bool umrechnen(std::span<const std::string_view> eingaben, Richtung richtung,
               const Heute& heute, Quelle quelle, std::string& aus,
               std::string& fehler) {
  // Each input read first, then the days of the forward ones converted in
  // one shared walk.
  std::vector<Zeile> zeilen;
  zeilen.reserve(eingaben.size());
  std::vector<TDate> tage;
  for (const std::string_view eingabe : eingaben) {
    zeilen.push_back(lesen(eingabe, richtung, heute, quelle));
    if (zeilen.back().tag) tage.push_back(*zeilen.back().tag);
  }
  const std::vector<JebeemDatum> daten = jebeem_daten(tage, tiedatum);

  bool alle_gut = true;
  std::size_t gewandert = 0;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Zeile& z = zeilen[i];
    if (z.tag) {
      ergebnistext_anhaengen(aus, *z.tag, tiedatum, daten[gewandert++]);
    } else if (z.gut) {
      aus += z.text;
    } else {
      meldung_anhaengen(fehler, quelle, i, z.text);
      alle_gut = false;
    }
    aus += '\n';
  }
  return alle_gut;
}

}  // namespace jebeem
