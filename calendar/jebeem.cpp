// SPDX-License-Identifier: MIT
#include "calendar/jebeem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calendar/gang.h"

namespace jebeem {

namespace {

// The names in lower case, made once.
const std::array<std::string, anzahl_namen>& kleine_namen() {
  static const auto namen = [] {
    std::array<std::string, anzahl_namen> n;
    for (std::size_t i = 0; i < n.size(); ++i) {
      n[i] = monatsnamen[i];
      for (char& c : n[i]) c = klein(c);
    }
    return n;
  }();
  return namen;
}

// The hundred month names with the blank before the year, "Vriha'vriha ",
// made at compile time, so that a date text is a few copies of known
// length: a file of a million days writes a million of them.
struct Monatsname {
  std::array<char, 16> text{};
  std::size_t laenge = 0;
};
constexpr auto monatsnamen_mit_blank = [] {
  std::array<Monatsname, anzahl_namen * anzahl_namen> tabelle{};
  for (std::size_t m1 = 0; m1 < anzahl_namen; ++m1) {
    for (std::size_t m2 = 0; m2 < anzahl_namen; ++m2) {
      Monatsname& n = tabelle[m1 * anzahl_namen + m2];
      for (const char c : monatsnamen[m1]) n.text[n.laenge++] = c;
      n.text[n.laenge++] = '\'';
      for (const char c : monatsnamen[m2]) n.text[n.laenge++] = klein(c);
      n.text[n.laenge++] = ' ';
    }
  }
  return tabelle;
}();

// Writes the month's two names, a blank and the year, "Vriha'vriha 524",
// at `p` and gives the end. Precondition: both name positions lie in 0..9
// and 28 bytes are free at `p`.
char* monatsname_schreiben(char* p, const JebeemDatum& d) noexcept {
  const Monatsname& n = monatsnamen_mit_blank[static_cast<std::size_t>(
      d.monat1 * anzahl_namen + d.monat2)];
  std::copy(n.text.begin(), n.text.end(), p);  // fixed length: one move
  return std::to_chars(p + n.laenge, p + n.laenge + 12, d.jahr).ptr;
}

void namen_pruefen(const JebeemDatum& d) {
  if (!d.namen_gueltig()) {
    throw Fehler("Der Monat " + std::to_string(d.monat1) + "/" +
                 std::to_string(d.monat2) + " hat keinen Namen.");
  }
}

}  // namespace

std::string kleingeschrieben(int position) {
  return kleine_namen()[static_cast<std::size_t>(position)];
}

void datumstext_anhaengen(std::string& aus, const JebeemDatum& d) {
  namen_pruefen(d);
  static constexpr std::string_view zusatz = " nach der stummen Zeit";
  char text[12 + 2 + 16 + 12 + zusatz.size()];
  char* p = std::to_chars(std::begin(text), std::begin(text) + 12, d.tag).ptr;
  *p++ = '.';
  *p++ = ' ';
  p = monatsname_schreiben(p, d);
  p = std::copy(zusatz.begin(), zusatz.end(), p);
  aus.append(text, static_cast<std::size_t>(p - text));
}

std::string datumstext(const JebeemDatum& d) {
  std::string text;
  datumstext_anhaengen(text, d);
  return text;
}

void ergebnistext_anhaengen(std::string& aus, TDate s, TDate tie,
                            const JebeemDatum& d) {
  if (s == tie) {
    aus += tietag_text;
  } else {
    datumstext_anhaengen(aus, d);
  }
}

std::string monatstitel(const JebeemDatum& d) {
  namen_pruefen(d);
  char text[16 + 12];
  return std::string(text, monatsname_schreiben(text, d));
}

std::string monatsname(const JebeemDatum& d) {
  namen_pruefen(d);
  const Monatsname& n = monatsnamen_mit_blank[static_cast<std::size_t>(
      d.monat1 * anzahl_namen + d.monat2)];
  return std::string(n.text.data(), n.laenge - 1);  // without the blank
}

std::array<std::optional<TDate>, tage_je_monat> monatstage(
    const JebeemDatum& d) {
  JebeemDatum erster = d;
  erster.tag = 1;
  // Exact in a double: |s| < 2^53 (see nach_gregorianisch).
  const auto s = static_cast<TDate>(static_cast<std::int64_t>(tiedatum) +
                                    tage_seit_tietag(erster));
  std::array<std::optional<TDate>, tage_je_monat> tage;
  for (std::size_t k = 0; k < tage.size(); ++k) {
    if (im_bereich(s + static_cast<TDate>(k)))
      tage[k] = s + static_cast<TDate>(k);
  }
  return tage;
}

JebeemDatum anderer_monat(const JebeemDatum& d, int monate) noexcept {
  constexpr std::int64_t monate_je_jahr = anzahl_namen * anzahl_namen;
  const std::int64_t monat = std::int64_t{d.jahr} * monate_je_jahr +
                             anzahl_namen * d.monat1 + d.monat2 + monate;
  const std::int64_t jahr = abgerundet_geteilt(monat, monate_je_jahr);
  const std::int64_t rest = abgerundeter_rest(monat, monate_je_jahr);
  return {1, static_cast<std::int32_t>(rest / 10),
          static_cast<std::int32_t>(rest % 10),
          static_cast<std::int32_t>(jahr)};
}

Ergebnis nach_jebeem(TDate s, TDate tie) {
  pruefe_serial(s);
  pruefe_serial(tie);
  Ergebnis r{gang::gehen(tie_jebeem, gang::abstand(tie, s)), {}};
  ergebnistext_anhaengen(r.text, s, tie, r.datum);
  return r;
}

std::vector<JebeemDatum> jebeem_daten(std::span<const TDate> tage, TDate tie) {
  gang::Ungezaehlt ungezaehlt;
  return gang::jebeem_daten(tage, tie, ungezaehlt);
}

std::vector<Ergebnis> nach_jebeem(std::span<const TDate> tage, TDate tie) {
  const std::vector<JebeemDatum> daten = jebeem_daten(tage, tie);
  std::vector<Ergebnis> ergebnisse(tage.size());
  for (std::size_t i = 0; i < tage.size(); ++i) {
    ergebnisse[i].datum = daten[i];
    ergebnistext_anhaengen(ergebnisse[i].text, tage[i], tie, daten[i]);
  }
  return ergebnisse;
}

TDate nach_gregorianisch(const JebeemDatum& d, TDate tie) {
  pruefe_serial(std::trunc(tie), "Das Bezugsdatum");
  // The farthest sum of 32-bit fields and a serial stays below 2^53, so the
  // double holds it exactly.
  static_assert((std::int64_t{1} << 31) * (1 + tage_je_monat +
                                           tage_je_erstem_teil + tage_je_jahr) +
                    std::int64_t{tage_je_jahr} * tiejahr + letzter_tag <
                exakt_bis);
  const auto s = static_cast<TDate>(static_cast<std::int64_t>(std::trunc(tie)) +
                                    tage_seit_tietag(d));
  pruefe_serial(s, "Das J'ebeem-Datum");
  return s;
}

}  // namespace jebeem
