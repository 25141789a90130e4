// SPDX-License-Identifier: MIT
#include "frontend/befehle.h"

#include <algorithm>
#include <utility>

namespace jebeem {

const std::array<std::string, tage_je_monat>& tagesliste() {
  static const auto liste = [] {
    std::array<std::string, tage_je_monat> l;
    for (std::size_t i = 0; i < l.size(); ++i) l[i] = std::to_string(i + 1);
    return l;
  }();
  return liste;
}

TDate tietag(const Datumsform& einstellungen) {
  Gelesen<TDate> tie = lies_in_form(tiedatum_text, einstellungen);
  if (!tie) throw Tiefehler(std::move(tie).meldung());
  return *tie;
}

namespace {

// `zahl` as a German text writes it, with a true minus sign.
std::string mit_vorzeichen(std::int32_t zahl) {
  return zahl < 0 ? "\u2212" + std::to_string(-std::int64_t{zahl})
                  : std::to_string(zahl);
}

std::int32_t jahr_lesen(std::string_view text, Jahresbereich jahre) {
  if (jahre.regel == Jahresregel::zum_bereich) {
    return static_cast<std::int32_t>(
        ganzzahl_im_bereich(text, jahre.minimum, jahre.maximum));
  }
  const std::optional<std::int64_t> jahr = ganzzahl(ohne_leerraum(text));
  if (!jahr || *jahr < jahre.minimum || *jahr > jahre.maximum) {
    throw Fehler("Bitte ein J'ebeem-Jahr von " + mit_vorzeichen(jahre.minimum) +
                 " bis " + mit_vorzeichen(jahre.maximum) + " eingeben.");
  }
  return static_cast<std::int32_t>(*jahr);
}

}  // namespace

Vorwaerts vorwaerts(TDate gewaehlt, const Datumsform& einstellungen,
                    Jahresbereich jahre) {
  const TDate tie = tietag(einstellungen);
  Vorwaerts v{nach_jebeem(gewaehlt, tie), {}};
  const JebeemDatum& d = v.ergebnis.datum;
  v.picker = {d.tag - 1, d.monat1, d.monat2,
              std::clamp(d.jahr, jahre.minimum, jahre.maximum)};
  return v;
}

Vorwaerts vorwaerts(const GregorianischesDatum& tag,
                    const Datumsform& einstellungen, Jahresbereich jahre) {
  return vorwaerts(serial(tag, "Der " + tmj_text(tag)), einstellungen, jahre);
}

Rueckwaerts rueckwaerts(const Pickerstand& stand,
                        const Datumsform& einstellungen, Jahresbereich jahre) {
  JebeemDatum d;
  d.monat1 = stand.monat1;
  d.monat2 = stand.monat2;
  if (!d.namen_gueltig()) {
    throw Fehler(
        "Bitte beide Teile des Monatsnamens auswählen, den ersten und den "
        "zweiten.");
  }
  const auto tag = ganzzahl(stand.tag);
  if (!tag || *tag < 1 || *tag > tage_je_monat) {
    throw Fehler("Bitte einen J'ebeem-Tag von 1 bis 15 auswählen.");
  }
  d.tag = static_cast<std::int32_t>(*tag);
  const TDate tie = tietag(einstellungen);
  d.jahr = jahr_lesen(stand.jahr, jahre);
  return {d, nach_gregorianisch(d, tie)};
}

}  // namespace jebeem
