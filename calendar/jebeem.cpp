// SPDX-License-Identifier: MIT
#include "jebeem.h"

#include <cmath>

namespace jebeem {

std::string kleingeschrieben(int position) {
  std::string name(monatsnamen[static_cast<std::size_t>(position)]);
  for (char& c : name) c = klein(c);
  return name;
}

std::string datumstext(const JebeemDatum& d) {
  if (d.monat1 < 0 || d.monat1 >= anzahl_namen || d.monat2 < 0 ||
      d.monat2 >= anzahl_namen) {
    throw Fehler("Der Monat " + std::to_string(d.monat1) + "/" +
                 std::to_string(d.monat2) + " hat keinen Namen");
  }
  std::string text = std::to_string(d.tag);
  text += ". ";
  text += monatsnamen[static_cast<std::size_t>(d.monat1)];
  text += '\'';
  text += kleingeschrieben(d.monat2);
  text += ' ';
  text += std::to_string(d.jahr);
  text += " nach der stummen Zeit";
  return text;
}

Ergebnis nach_jebeem(TDate s, TDate e) {
  pruefe_serial(s);
  pruefe_serial(e);
  // Both lie in the serial range, so the distance fits in 32 bits.
  const auto tage = static_cast<std::int32_t>(s - e);

  Ergebnis ergebnis{tie_jebeem, {}};
  if (tage == 0) {
    ergebnis.text = tietag_text;
    return ergebnis;
  }
  // Walked in local copies; unrolled, the walk costs little more than
  // counting its steps.
  JebeemDatum d = ergebnis.datum;
  if (tage > 0) {
#pragma GCC unroll 4
    for (std::int32_t i = 0; i < tage; ++i) {
      d = naechster_tag(d);
    }
  } else {
#pragma GCC unroll 4
    for (std::int32_t i = 0; i < -tage; ++i) {
      d = vorheriger_tag(d);
    }
  }
  ergebnis.datum = d;
  ergebnis.text = datumstext(d);
  return ergebnis;
}

TDate nach_gregorianisch(const JebeemDatum& d, TDate e) {
  if (!std::isfinite(e) || std::trunc(e) < erster_tag ||
      std::trunc(e) > letzter_tag) {
    throw Fehler(
        "Das Bezugsdatum liegt außerhalb von 01.01.0001 bis "
        "31.12.9999");
  }
  // 64 bits hold every sum of 32-bit fields with these factors.
  const std::int64_t abstand =
      (std::int64_t{d.tag} - 1) + std::int64_t{tage_je_monat} * d.monat2 +
      std::int64_t{tage_je_erstem_teil} * d.monat1 +
      std::int64_t{tage_je_jahr} * (std::int64_t{d.jahr} - tiejahr);
  // |s| < 2^53, so the double holds it exactly.
  const auto s =
      static_cast<TDate>(static_cast<std::int64_t>(std::trunc(e)) + abstand);
  if (s < erster_tag || s > letzter_tag) {
    throw Fehler(
        "Das J'ebeem-Datum liegt außerhalb von 01.01.0001 bis "
        "31.12.9999");
  }
  return s;
}

}  // namespace jebeem
