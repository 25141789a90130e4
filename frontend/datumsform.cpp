// SPDX-License-Identifier: MIT
#include "frontend/datumsform.h"

#include <cstdint>
#include <optional>

#include "calendar/zahlen.h"
#include "calendar/zitat.h"

namespace jebeem {

Gelesen<TDate> lies_in_form(std::string_view text, const Datumsform& form) {
  // This reader knows one failure only, whatever the day's fault.
  const Abweisung ungueltig{zitiert(text) + " ist kein gültiges Datum."};
  if (form.trenner.empty()) return ungueltig;
  const auto t = drei_teile(text, form.trenner);
  if (!t) return ungueltig;
  std::int64_t werte[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view zahl = ohne_leerraum((*t)[i]);
    const std::optional<std::int64_t> wert = ziffern(zahl);
    if (zahl.size() > 4 || !wert) return ungueltig;
    werte[static_cast<std::size_t>(form.reihenfolge[i])] = *wert;
  }
  if (tagesbefund(werte[2], werte[1], werte[0]) != Tagesbefund::gueltig) {
    return ungueltig;
  }
  return serial(werte[2], werte[1], werte[0]);
}

}  // namespace jebeem
