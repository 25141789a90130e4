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

// What one input gives besides a day for the walk: the text of its line
// (a reverse result), or the message when it was refused.
struct Text {
  std::string text;
  bool gut = true;
};

// Reads one input: its day for the shared walk in `tag`, or its text.
Text lesen(std::string_view eingabe, Richtung richtung, const Heute& heute,
           Quelle quelle, std::optional<TDate>& tag) {
  const std::string_view e = ohne_leerraum(eingabe);
  if (eingabe.size() > laengste_eingabe) {
    return {zitiert(eingabe) + " ist zu lang für ein Datum.", false};
  }
  if (e.empty()) {
    if (quelle.wort.empty()) return {"Ein Argument ist leer.", false};
    return {};
  }
  if (richtung == Richtung::rueckwaerts) {
    const Gelesen<TDate> s = rueckwaerts(e);
    return s ? Text{iso_text(*s)} : Text{s.meldung(), false};
  }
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
  if (!s) return {s.meldung(), false};
  tag = *s;
  return {};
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
  // one shared walk. A file holds mostly days: each line keeps only the
  // place of its day, or kein_tag and a text of its own in `texte`.
  constexpr std::uint32_t kein_tag = UINT32_MAX;
  std::vector<std::uint32_t> tag_von(eingaben.size());
  std::vector<TDate> tage;
  tage.reserve(eingaben.size());
  std::vector<Text> texte;
  for (std::size_t i = 0; i < eingaben.size(); ++i) {
    std::optional<TDate> tag;
    Text t = lesen(eingaben[i], richtung, heute, quelle, tag);
    if (tag) {
      tag_von[i] = static_cast<std::uint32_t>(tage.size());
      tage.push_back(*tag);
    } else {
      tag_von[i] = kein_tag;
      texte.push_back(std::move(t));
    }
  }
  const std::vector<JebeemDatum> daten = jebeem_daten(tage, tiedatum);

  bool alle_gut = true;
  auto text = texte.begin();
  for (std::size_t i = 0; i < eingaben.size(); ++i) {
    if (const std::uint32_t k = tag_von[i]; k != kein_tag) {
      ergebnistext_anhaengen(aus, tage[k], tiedatum, daten[k]);
    } else if (text->gut) {
      aus += (text++)->text;
    } else {
      meldung_anhaengen(fehler, quelle, i, (text++)->text);
      alle_gut = false;
    }
    aus += '\n';
  }
  return alle_gut;
}

}  // namespace jebeem
