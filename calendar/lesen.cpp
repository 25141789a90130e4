// SPDX-License-Identifier: MIT
#include "lesen.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace jebeem {

namespace {

[[noreturn]] void abweisen(std::string_view eingabe, std::string_view grund) {
  throw Fehler(zitiert(eingabe) + " " + std::string(grund));
}

bool gleich_ohne_gross_klein(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (klein(a[i]) != klein(b[i])) return false;
  }
  return true;
}

std::optional<int> namensposition(std::string_view name) {
  for (int i = 0; i < anzahl_namen; ++i) {
    if (gleich_ohne_gross_klein(name,
                                monatsnamen[static_cast<std::size_t>(i)])) {
      return i;
    }
  }
  return std::nullopt;
}

// `text` split at every `trenner`.
std::vector<std::string_view> teile(std::string_view text,
                                    std::string_view trenner) {
  std::vector<std::string_view> ergebnis;
  for (;;) {
    const std::size_t stelle = text.find(trenner);
    ergebnis.push_back(text.substr(0, stelle));
    if (stelle == std::string_view::npos) return ergebnis;
    text.remove_prefix(stelle + trenner.size());
  }
}

std::vector<std::string_view> woerter(std::string_view text) {
  std::vector<std::string_view> ergebnis;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t anfang = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > anfang) ergebnis.push_back(text.substr(anfang, i - anfang));
  }
  return ergebnis;
}

struct Tag {
  std::int64_t jahr, monat, tag;
};

// The numbers of "JJJJ-MM-TT", when `text` has that shape.
std::optional<Tag> iso_teile(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  const auto jahr = ziffern(text.substr(0, 4)),
             monat = ziffern(text.substr(5, 2)),
             tag = ziffern(text.substr(8, 2));
  if (!jahr || !monat || !tag) return std::nullopt;
  return Tag{*jahr, *monat, *tag};
}

// The numbers of "T.M.JJJJ", when `text` has that shape.
std::optional<Tag> tmj_teile(std::string_view text) {
  const std::vector<std::string_view> t = teile(text, ".");
  if (t.size() != 3 || t[0].size() > 2 || t[1].size() > 2 || t[2].size() != 4) {
    return std::nullopt;
  }
  const auto tag = ziffern(t[0]), monat = ziffern(t[1]), jahr = ziffern(t[2]);
  if (!jahr || !monat || !tag) return std::nullopt;
  return Tag{*jahr, *monat, *tag};
}

TDate serial_von(const Tag& t, std::string_view text) {
  return serial(t.jahr, t.monat, t.tag, zitiert(text));
}

}  // namespace

std::optional<std::int64_t> ganzzahl(std::string_view text,
                                     std::int64_t grenze) noexcept {
  bool negativ = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negativ = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::optional<std::int64_t> wert = ziffern(text, grenze);
  if (!wert) return std::nullopt;
  return negativ ? -*wert : *wert;
}

std::int64_t ganzzahl_im_bereich(std::string_view text, std::int64_t minimum,
                                 std::int64_t maximum) noexcept {
  const std::optional<std::int64_t> wert = ganzzahl(ohne_leerraum(text));
  return wert ? std::clamp(*wert, minimum, maximum) : minimum;
}

std::string_view ohne_leerraum(std::string_view text) noexcept {
  constexpr std::string_view leer = " \t\r\n\v\f";
  const std::size_t anfang = text.find_first_not_of(leer);
  if (anfang == std::string_view::npos) return {};
  return text.substr(anfang, text.find_last_not_of(leer) - anfang + 1);
}

std::string zitiert(std::string_view text) {
  std::string ergebnis = "'";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    ergebnis += (u < 0x20 || u == 0x7f) ? '?' : c;
  }
  ergebnis += '\'';
  return ergebnis;
}

TDate lies_gregorianisch(std::string_view text) {
  std::optional<Tag> t = iso_teile(text);
  if (!t) t = tmj_teile(text);
  if (!t) abweisen(text, "ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.");
  return serial_von(*t, text);
}

TDate lies_tmj(std::string_view text) {
  const std::optional<Tag> t = tmj_teile(text);
  if (!t) abweisen(text, "ist kein Datum der Form TT.MM.JJJJ.");
  return serial_von(*t, text);
}

TDate lies_datum(std::string_view text, TDate heute) {
  static constexpr std::pair<std::string_view, int> schluessel[] = {
      {"gestern", -1}, {"heute", 0}, {"morgen", 1}};
  for (const auto& [wort, tage] : schluessel) {
    if (gleich_ohne_gross_klein(text, wort)) {
      const TDate s = heute + tage;
      pruefe_serial(s, zitiert(text));
      return s;
    }
  }
  return lies_gregorianisch(text);
}

JebeemDatum lies_jebeem(std::string_view text) {
  static constexpr std::string_view form =
      "ist kein J'ebeem-Datum der Form \"6. Vriha'vriha 524 nach der "
      "stummen Zeit\".";
  static constexpr std::string_view nachsatz[] = {"nach", "der", "stummen",
                                                  "Zeit"};
  const std::vector<std::string_view> w = woerter(text);
  if (w.size() != 3 && w.size() != 3 + std::size(nachsatz)) {
    abweisen(text, form);
  }
  for (std::size_t i = 3; i < w.size(); ++i) {
    if (!gleich_ohne_gross_klein(w[i], nachsatz[i - 3])) abweisen(text, form);
  }

  JebeemDatum d;
  // Day: "6."
  const std::string_view tag = w[0];
  if (tag.size() < 2 || tag.back() != '.') abweisen(text, form);
  const std::optional<std::int64_t> tagzahl =
      ziffern(tag.substr(0, tag.size() - 1));
  if (!tagzahl) abweisen(text, form);
  if (*tagzahl < 1 || *tagzahl > tage_je_monat) {
    abweisen(text, "nennt einen Tag außerhalb von 1 bis 15.");
  }
  d.tag = static_cast<std::int32_t>(*tagzahl);

  // Month: "Vriha'vriha", the apostrophe also as word processors write it,
  // U+2019 or U+02BC in UTF-8.
  const std::string_view monat = w[1];
  std::size_t apostroph = std::string_view::npos, breite = 0;
  for (const std::string_view zeichen : {"'", "\xE2\x80\x99", "\xCA\xBC"}) {
    const std::size_t stelle = monat.find(zeichen);
    if (stelle < apostroph) {
      apostroph = stelle;
      breite = zeichen.size();
    }
  }
  if (apostroph == std::string_view::npos) abweisen(text, form);
  const std::optional<int> m1 = namensposition(monat.substr(0, apostroph));
  const std::optional<int> m2 =
      namensposition(monat.substr(apostroph + breite));
  if (!m1 || !m2) abweisen(text, "nennt keinen J'ebeem-Monat.");
  d.monat1 = *m1;
  d.monat2 = *m2;

  // Year: "524", "-17", "+3"
  const std::optional<std::int64_t> jahr = ganzzahl(w[2]);
  if (!jahr) abweisen(text, form);
  if (*jahr < std::numeric_limits<std::int32_t>::min() ||
      *jahr > std::numeric_limits<std::int32_t>::max()) {
    abweisen(text, "ergibt einen Tag außerhalb von " + bereichstext() + ".");
  }
  d.jahr = static_cast<std::int32_t>(*jahr);
  return d;
}

TDate lies_in_form(std::string_view text, const Datumsform& form) {
  const auto abweisen_ungueltig = [&] {
    abweisen(text, "ist kein gültiges Datum.");
  };
  if (form.trenner.empty()) abweisen_ungueltig();
  const std::vector<std::string_view> t = teile(text, form.trenner);
  if (t.size() != 3) abweisen_ungueltig();
  std::int64_t werte[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view zahl = ohne_leerraum(t[i]);
    const std::optional<std::int64_t> wert = ziffern(zahl);
    if (zahl.size() > 4 || !wert) abweisen_ungueltig();
    werte[static_cast<std::size_t>(form.reihenfolge[i])] = *wert;
  }
  // This reader knows one failure only, whatever the day's fault.
  try {
    return serial(werte[2], werte[1], werte[0]);
  } catch (const Fehler&) {
    abweisen_ungueltig();
  }
  return 0;  // not reached
}

}  // namespace jebeem
