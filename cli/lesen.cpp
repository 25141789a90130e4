// SPDX-License-Identifier: MIT
#include "lesen.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "ziffern.h"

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

// The value of `text` if it is one to nine ASCII digits.
std::optional<int> zahl(std::string_view text) {
  if (text.size() > 9) return std::nullopt;
  const std::optional<std::int64_t> wert = ziffern(text);
  if (!wert) return std::nullopt;
  return static_cast<int>(*wert);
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

}  // namespace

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
  std::optional<int> jahr, monat, tag;
  const std::size_t punkt1 = text.find('.');
  const std::size_t punkt2 =
      punkt1 == std::string_view::npos ? punkt1 : text.find('.', punkt1 + 1);
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    jahr = zahl(text.substr(0, 4));
    monat = zahl(text.substr(5, 2));
    tag = zahl(text.substr(8, 2));
  } else if (punkt2 != std::string_view::npos && punkt1 >= 1 && punkt1 <= 2 &&
             punkt2 - punkt1 - 1 >= 1 && punkt2 - punkt1 - 1 <= 2 &&
             text.size() - punkt2 - 1 == 4) {
    // The German form: day and month with one or two digits.
    tag = zahl(text.substr(0, punkt1));
    monat = zahl(text.substr(punkt1 + 1, punkt2 - punkt1 - 1));
    jahr = zahl(text.substr(punkt2 + 1));
  }
  if (!jahr || !monat || !tag) {
    abweisen(text, "ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ");
  }
  if (*jahr == 0) {
    abweisen(text, "liegt außerhalb von 0001-01-01 bis 9999-12-31");
  }
  const std::chrono::year_month_day ymd{
      std::chrono::year{*jahr},
      std::chrono::month{static_cast<unsigned>(*monat)},
      std::chrono::day{static_cast<unsigned>(*tag)}};
  if (!ymd.ok()) abweisen(text, "ist kein gültiges Datum");
  return serial(ymd);
}

TDate lies_datum(std::string_view text, TDate heute) {
  static constexpr std::pair<std::string_view, int> schluessel[] = {
      {"gestern", -1}, {"heute", 0}, {"morgen", 1}};
  for (const auto& [wort, tage] : schluessel) {
    if (gleich_ohne_gross_klein(text, wort)) {
      const TDate s = heute + tage;
      if (s < erster_tag || s > letzter_tag) {
        abweisen(text, "liegt außerhalb von 0001-01-01 bis 9999-12-31");
      }
      return s;
    }
  }
  return lies_gregorianisch(text);
}

std::string_view ohne_leerraum(std::string_view text) {
  constexpr std::string_view leer = " \t\r\n\v\f";
  const std::size_t anfang = text.find_first_not_of(leer);
  if (anfang == std::string_view::npos) return {};
  return text.substr(anfang, text.find_last_not_of(leer) - anfang + 1);
}

JebeemDatum lies_jebeem(std::string_view text) {
  static constexpr std::string_view form =
      "ist kein J'ebeem-Datum der Form \"6. Vriha'vriha 524 nach der "
      "stummen Zeit\"";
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
  const std::optional<int> tagzahl = zahl(tag.substr(0, tag.size() - 1));
  if (!tagzahl) abweisen(text, form);
  if (*tagzahl < 1 || *tagzahl > tage_je_monat) {
    abweisen(text, "nennt einen Tag außerhalb von 1 bis 15");
  }
  d.tag = *tagzahl;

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
  if (!m1 || !m2) abweisen(text, "nennt keinen J'ebeem-Monat");
  d.monat1 = *m1;
  d.monat2 = *m2;

  // Year: "524", "-17", "+3"
  std::string_view jahr = w[2];
  bool negativ = false;
  if (!jahr.empty() && (jahr[0] == '-' || jahr[0] == '+')) {
    negativ = jahr[0] == '-';
    jahr.remove_prefix(1);
  }
  while (jahr.size() > 1 && jahr[0] == '0') jahr.remove_prefix(1);
  if (!ziffern(jahr)) abweisen(text, form);
  const std::optional<int> jahrzahl = zahl(jahr);
  if (!jahrzahl) {
    abweisen(text, "liegt außerhalb von 0001-01-01 bis 9999-12-31");
  }
  d.jahr = negativ ? -*jahrzahl : *jahrzahl;
  return d;
}

std::string iso_text(TDate s) {
  const std::chrono::year_month_day ymd = gregorianisch(s);
  char puffer[16];
  std::snprintf(
      puffer, sizeof puffer, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return puffer;
}

}  // namespace jebeem
