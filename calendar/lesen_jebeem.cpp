// SPDX-License-Identifier: MIT
// The J'ebeem reader: dates as datumstext writes them (the tie day's text
// among them), "6. Vriha'vriha 524 nach der stummen Zeit", as lesen.h
// describes.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/lesen.h"
#include "calendar/zahlen.h"
#include "calendar/zitat.h"

namespace jebeem {

namespace {

// The position 0..9 of the month name `name`, in any case.
std::optional<int> namensposition(std::string_view name) {
  for (int i = 0; i < anzahl_namen; ++i) {
    if (gleich_ohne_gross_klein(name,
                                monatsnamen[static_cast<std::size_t>(i)])) {
      return i;
    }
  }
  return std::nullopt;
}

// The words of `text`, its digits, minus signs and formatting marks as a
// Gregorian day takes them (written into `angeglichen` when any needs it).
std::vector<std::string_view> angeglichene_woerter(std::string_view text,
                                                   std::string& angeglichen) {
  if (std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80;
      })) {
    return woerter(text);
  }
  angleichen(angeglichen, text, Angleichung::jebeem);
  return woerter(angeglichen);
}

// Where the first apostrophe of `monat` stands and its width in bytes
// (npos when it has none).
std::pair<std::size_t, std::size_t> apostroph_finden(std::string_view monat) {
  std::size_t apostroph = std::string_view::npos, breite = 0;
  for (const std::string_view zeichen :
       {"'", "\xE2\x80\x99", "\xCA\xBC", "\xC2\xB4"}) {
    const std::size_t stelle = monat.find(zeichen);
    if (stelle < apostroph) {
      apostroph = stelle;
      breite = zeichen.size();
    }
  }
  return {apostroph, breite};
}

}  // namespace

Gelesen<JebeemDatum> lies_jebeem(std::string_view text, Zitierweise weise) {
  static constexpr std::string_view form =
      "ist kein J'ebeem-Datum der Form \"6. Vriha'vriha 524 nach der "
      "stummen Zeit\".";
  static constexpr std::string_view nachsatz[] = {"nach", "der", "stummen",
                                                  "Zeit"};
  // The refusal quotes the text as it came.
  std::string angeglichen;
  const std::vector<std::string_view> w =
      angeglichene_woerter(text, angeglichen);
  if (w.size() != 3 && w.size() != 3 + std::size(nachsatz)) {
    return abweisen(text, form, weise);
  }
  for (std::size_t i = 3; i < w.size(); ++i) {
    if (!gleich_ohne_gross_klein(w[i], nachsatz[i - 3]))
      return abweisen(text, form, weise);
  }

  JebeemDatum d;
  // Day: "6."
  const std::string_view tag = w[0];
  if (tag.size() < 2 || tag.back() != '.') return abweisen(text, form, weise);
  const std::optional<std::int64_t> tagzahl =
      ziffern(tag.substr(0, tag.size() - 1));
  if (!tagzahl) return abweisen(text, form, weise);
  if (*tagzahl < 1 || *tagzahl > tage_je_monat) {
    return abweisen(text, "nennt einen Tag außerhalb von 1 bis 15.", weise);
  }
  d.tag = static_cast<std::int32_t>(*tagzahl);

  // Month: "Vriha'vriha", the apostrophe also as word processors write it,
  // U+2019 or U+02BC, or as the acute accent U+00B4, in UTF-8.
  const std::string_view monat = w[1];
  const auto [apostroph, breite] = apostroph_finden(monat);
  if (apostroph == std::string_view::npos) return abweisen(text, form, weise);
  const std::optional<int> m1 = namensposition(monat.substr(0, apostroph));
  const std::optional<int> m2 =
      namensposition(monat.substr(apostroph + breite));
  if (!m1 || !m2) {
    return abweisen(text, "nennt keinen J'ebeem-Monat.", weise);
  }
  d.monat1 = *m1;
  d.monat2 = *m2;

  // Year: "524", "-17", "+3"
  const std::optional<std::int64_t> jahr = ganzzahl(w[2]);
  if (!jahr) return abweisen(text, form, weise);
  if (*jahr < std::numeric_limits<std::int32_t>::min() ||
      *jahr > std::numeric_limits<std::int32_t>::max()) {
    return Abweisung{ausserhalb_satz(zitiert(text, weise), "ergibt einen Tag")};
  }
  d.jahr = static_cast<std::int32_t>(*jahr);
  return d;
}

}  // namespace jebeem
