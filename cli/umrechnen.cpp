// SPDX-License-Identifier: MIT
#include "cli/umrechnen.h"

#include <charconv>
#include <iterator>
#include <optional>
#include <vector>

#include "calendar/lesen.h"
#include "frontend/argument.h"

namespace jebeem {

Gelesen<TDate> tag_aus_jebeem_text(std::string_view eingabe) {
  Gelesen<JebeemDatum> d = lies_jebeem(eingabe);
  if (!d) return Abweisung{std::move(d).meldung()};
  try {
    return nach_gregorianisch(*d, tiedatum);
  } catch (const Fehler&) {  // from the tie day, only a day out of range
    return Abweisung{ausserhalb_satz(zitiert(eingabe), "ergibt einen Tag")};
  }
}

namespace {

// What one input gives besides a day for the walk: the text of its line
// (a reverse result), or the message when it was refused.
struct Text {
  std::string text;
  bool gut = true;
};

// "heute", "gestern" or "morgen" read against today, asked now.
Gelesen<TDate> heute_lesen(std::string_view wort, const Heute& heute) {
  try {
    return lies_datum(wort, heute());
  } catch (const Fehler& f) {  // today cannot be found
    return Abweisung{f.what()};
  }
}

// Reads one input: its day for the shared walk in `tag`, or its text.
// With `als_tag` a reverse result is a day for the walk too.
Text eingabe_lesen(std::string_view eingabe, Richtung richtung,
                   const Heute& heute, Quelle quelle, bool als_tag,
                   std::optional<TDate>& tag) {
  const std::string_view e = ohne_leerraum(eingabe);
  if (eingabe.size() > laengste_eingabe) {
    return {zu_lang(eingabe), false};
  }
  if (e.empty()) {
    if (quelle.wort.empty()) return {leeres_argument(eingabe), false};
    return {};
  }
  if (richtung == Richtung::rueckwaerts) {
    Gelesen<TDate> s = tag_aus_jebeem_text(e);
    if (!s) return {std::move(s).meldung(), false};
    if (!als_tag) return {iso_text(*s)};
    tag = *s;
    return {};
  }
  Gelesen<TDate> s =
      tageswort(e) ? heute_lesen(e, heute) : lies_gregorianisch(e);
  if (!s) return {std::move(s).meldung(), false};
  tag = *s;
  return {};
}

void meldung_anhaengen(std::string& fehler, Quelle quelle, std::size_t i,
                       const std::string& text) {
  fehler += "jebeem: ";
  if (!quelle.wort.empty()) {
    fehler += quelle.wort;
    fehler += ' ';
    char nummer[24];
    fehler.append(nummer, std::to_chars(std::begin(nummer), std::end(nummer),
                                        quelle.erste + i)
                              .ptr);
    fehler += ": ";
  }
  fehler += text;
  fehler += '\n';
}

}  // namespace

bool umrechnen(std::span<const std::string_view> eingaben, Richtung richtung,
               const Heute& heute, Quelle quelle, std::string& aus,
               std::string& fehler, const Format* format) {
  // Each input read first, its message written at once, then the days of
  // the forward ones converted in one shared walk. A file holds mostly
  // days: each line keeps only the place of its day, or a mark and, for a
  // reverse result, a text of its own in `texte`.
  constexpr std::uint32_t text = UINT32_MAX, abgewiesen = UINT32_MAX - 1;
  std::vector<std::uint32_t> tag_von(eingaben.size());
  std::vector<TDate> tage;
  tage.reserve(eingaben.size());
  std::vector<std::string> texte;
  bool alle_gut = true;
  for (std::size_t i = 0; i < eingaben.size(); ++i) {
    std::optional<TDate> tag;
    Text t = eingabe_lesen(eingaben[i], richtung, heute, quelle,
                           format != nullptr, tag);
    if (tag) {
      tag_von[i] = static_cast<std::uint32_t>(tage.size());
      tage.push_back(*tag);
    } else if (t.gut) {
      tag_von[i] = text;
      texte.push_back(std::move(t.text));
    } else {
      tag_von[i] = abgewiesen;
      meldung_anhaengen(fehler, quelle, i, t.text);
      alle_gut = false;
    }
  }
  const std::vector<JebeemDatum> daten = jebeem_daten(tage, tiedatum);

  auto naechster_text = texte.begin();
  for (const std::uint32_t k : tag_von) {
    if (k < abgewiesen && format) {
      format_anhaengen(aus, *format, tage[k], daten[k]);
    } else if (k < abgewiesen) {
      ergebnistext_anhaengen(aus, tage[k], tiedatum, daten[k]);
    } else if (k == text) {
      aus += *naechster_text++;
    }
    aus += '\n';
  }
  return alle_gut;
}

}  // namespace jebeem
