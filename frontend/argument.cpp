// SPDX-License-Identifier: MIT
#include "frontend/argument.h"

#include <iterator>
#include <utility>

#include "calendar/utf8.h"
#include "calendar/zitat.h"

namespace jebeem {

std::string leeres_argument(std::string_view text) {
  return text.empty() ? "Ein Argument ist leer."
                      : "Ein Argument enthält nur Leerraum.";
}

std::optional<int> tageswort(std::string_view text) noexcept {
  static constexpr std::pair<std::string_view, int> woerter[] = {
      {"gestern", -1}, {"heute", 0}, {"morgen", 1}};
  // The word's letters, read as a day is: formatting marks passed over
  // wherever they stand, blanks around it.
  char buchstaben[7];
  std::size_t n = 0;
  bool hinter_wort = false;
  while (!text.empty()) {
    const auto b = static_cast<unsigned char>(text[0]);
    const std::optional<Zeichen> z = utf8_zeichen(text);
    if (!z) return std::nullopt;
    text.remove_prefix(z->laenge);
    if (b >= 0x80 && ist_formatzeichen(z->code)) continue;
    if (ist_leerraum(z->code)) {
      hinter_wort = n > 0;
      continue;
    }
    if (b >= 0x80 || hinter_wort || n == std::size(buchstaben)) {
      return std::nullopt;
    }
    buchstaben[n++] = static_cast<char>(b);
  }
  const std::string_view wort(buchstaben, n);
  for (const auto& [name, tage] : woerter) {
    if (gleich_ohne_gross_klein(wort, name)) return tage;
  }
  return std::nullopt;
}

Gelesen<TDate> lies_datum(std::string_view text, TDate heute) {
  if (const std::optional<int> tage = tageswort(text)) {
    // Today is a whole day in range, so only the range can fail.
    const TDate s = heute + *tage;
    if (!im_bereich(s))
      return Abweisung{ausserhalb_satz(zitiert(text), "liegt")};
    return s;
  }
  return lies_gregorianisch(text);
}

std::string zu_lang(std::string_view text, Zitierweise weise) {
  return zitiert(text, weise) + " ist zu lang für ein Datum.";
}

}  // namespace jebeem
