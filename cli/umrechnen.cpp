// SPDX-License-Identifier: MIT
#include "umrechnen.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "lesen.h"

namespace jebeem {

std::optional<TDate> rueckwaerts(std::string_view eingabe,
                                 std::string& fehler) {
  const std::optional<JebeemDatum> d = lies_jebeem(eingabe, fehler);
  if (!d) return std::nullopt;
  try {
    return nach_gregorianisch(*d, tiedatum);
  } catch (const Fehler&) {
    fehler = zitiert(eingabe) + " ergibt einen Tag außerhalb von " +
             bereichstext() + ".";
    return std::nullopt;
  }
}

TDate rueckwaerts(std::string_view eingabe) {
  std::string fehler;
  const std::optional<TDate> s = rueckwaerts(eingabe, fehler);
  if (!s) throw Fehler(fehler);
  return *s;
}

bool umrechnen(std::span<const std::string_view> eingaben, Richtung richtung,
               const Heute& heute, Quelle quelle, std::string& aus,
               std::string& fehler) {
  // Each input read first: its result text (a reverse one), or its error,
  // or the place of its day among those waiting for the shared walk. Bad
  // inputs are the common case in some files, so the readers report them
  // without throwing.
  struct Zeile {
    std::string text;
    bool gut = true;
    std::size_t tag = SIZE_MAX;
  };
  std::vector<Zeile> zeilen(eingaben.size());
  std::vector<TDate> tage;
  for (std::size_t i = 0; i < eingaben.size(); ++i) {
    Zeile& z = zeilen[i];
    const std::string_view e = ohne_leerraum(eingaben[i]);
    std::optional<TDate> s;
    if (eingaben[i].size() > laengste_eingabe) {
      z.text = zitiert(eingaben[i]) + " ist zu lang für ein Datum.";
    } else if (e.empty()) {
      if (quelle.wort.empty()) z.text = "Ein Argument ist leer.";
    } else if (richtung == Richtung::rueckwaerts) {
      s = rueckwaerts(e, z.text);
      if (s) z.text = iso_text(*s);
    } else if (tageswort(e)) {
      try {
        s = lies_datum(e, heute());
      } catch (const Fehler& f) {
        z.text = f.what();
      }
    } else {
      s = lies_gregorianisch(e, z.text);
    }
    if (s && richtung == Richtung::vorwaerts) {
      tage.push_back(*s);
      z.tag = tage.size() - 1;
    }
    z.gut = s || (e.empty() && z.text.empty());
  }
  const std::vector<JebeemDatum> daten = jebeem_daten(tage, tiedatum);

  bool alle_gut = true;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Zeile& z = zeilen[i];
    if (z.tag != SIZE_MAX) {
      ergebnistext_anhaengen(aus, tage[z.tag], tiedatum, daten[z.tag]);
    } else if (z.gut) {
      aus += z.text;
    } else {
      fehler += "jebeem: ";
      if (!quelle.wort.empty()) {
        fehler += quelle.wort;
        fehler += ' ';
        fehler += std::to_string(quelle.erste + i);
        fehler += ": ";
      }
      fehler += z.text;
      fehler += '\n';
      alle_gut = false;
    }
    aus += '\n';
  }
  return alle_gut;
}

std::string monatsblatt(const JebeemDatum& d, bool hervorheben) {
  static constexpr const char* wochentage[] = {
      "Sonntag",    "Montag",  "Dienstag", "Mittwoch",
      "Donnerstag", "Freitag", "Samstag"};
  std::string blatt = monatstitel(d) + '\n';
  const auto tage = monatstage(d);
  for (std::int32_t t = 1; t <= tage_je_monat; ++t) {
    const std::optional<TDate> s = tage[static_cast<std::size_t>(t - 1)];
    char zeile[96];
    if (!s) {
      std::snprintf(zeile, sizeof zeile, "%s%2d.  außerhalb von %s",
                    t == d.tag ? "> " : "  ", static_cast<int>(t),
                    bereichstext().c_str());
    } else {
      const auto ymd = gregorianisch(*s);
      const std::chrono::weekday wt{std::chrono::sys_days{ymd}};
      std::snprintf(zeile, sizeof zeile, "%s%2d.  %02u.%02u.%04d  %s",
                    t == d.tag ? "> " : "  ", static_cast<int>(t),
                    static_cast<unsigned>(ymd.day()),
                    static_cast<unsigned>(ymd.month()),
                    static_cast<int>(ymd.year()), wochentage[wt.c_encoding()]);
    }
    if (t == d.tag && hervorheben) {
      blatt += "\x1b[7m";
      blatt += zeile;
      blatt += "\x1b[0m\n";
    } else {
      blatt += zeile;
      blatt += '\n';
    }
  }
  return blatt;
}

}  // namespace jebeem
