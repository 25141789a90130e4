// SPDX-License-Identifier: MIT
#include "befehle.h"

#include <algorithm>

namespace jebeem {

const std::array<std::string, tage_je_monat>& tagesliste() {
  static const auto liste = [] {
    std::array<std::string, tage_je_monat> l;
    for (std::size_t i = 0; i < l.size(); ++i) l[i] = std::to_string(i + 1);
    return l;
  }();
  return liste;
}

Vorwaerts vorwaerts(TDate gewaehlt, const Datumsform& einstellungen,
                    Jahresbereich jahre) {
  const TDate e = lies_in_form(tiedatum_text, einstellungen);
  Vorwaerts v{nach_jebeem(gewaehlt, e), {}};
  const JebeemDatum& d = v.ergebnis.datum;
  v.picker = {d.tag - 1, d.monat1, d.monat2,
              std::clamp(d.jahr, jahre.minimum, jahre.maximum)};
  return v;
}

Rueckwaerts rueckwaerts(const Pickerstand& stand,
                        const Datumsform& einstellungen, Jahresbereich jahre) {
  JebeemDatum d;
  d.monat1 = stand.monat1;
  d.monat2 = stand.monat2;
  if (d.monat1 < 0 || d.monat1 >= anzahl_namen || d.monat2 < 0 ||
      d.monat2 >= anzahl_namen) {
    throw Fehler(
        "Bitte beide Teile des Monatsnamens auswählen, den ersten und den "
        "zweiten.");
  }
  const auto tag = ganzzahl(stand.tag);
  if (!tag || *tag < 1 || *tag > tage_je_monat) {
    throw Fehler("Bitte einen J'ebeem-Tag von 1 bis 15 auswählen.");
  }
  d.tag = static_cast<std::int32_t>(*tag);
  const TDate e = lies_in_form(tiedatum_text, einstellungen);
  d.jahr = static_cast<std::int32_t>(
      ganzzahl_im_bereich(stand.jahr, jahre.minimum, jahre.maximum));
  return {d, nach_gregorianisch(d, e)};
}

}  // namespace jebeem
