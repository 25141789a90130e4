// SPDX-License-Identifier: MIT
#include "umrechnen.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "lesen.h"

namespace jebeem {

namespace {

void melden(std::ostream& aus, std::ostream& fehler, const char* meldung) {
  // The empty line first, so that output and messages stay in order.
  aus << '\n';
  aus.flush();
  fehler << "jebeem: " << meldung << '\n';
}

std::string rueckwaerts(std::string_view eingabe) {
  const JebeemDatum d = lies_jebeem(eingabe);
  TDate s = 0;
  try {
    s = nach_gregorianisch(d, tiedatum);
  } catch (const Fehler&) {
    throw Fehler(zitiert(eingabe) + " ergibt einen Tag außerhalb von " +
                 bereichstext() + ".");
  }
  return iso_text(s);
}

}  // namespace

bool umrechnen(std::span<const std::string> eingaben, Richtung richtung,
               TDate heute, std::ostream& aus, std::ostream& fehler) {
  // Each input read first: its result text, or its error, or nothing yet
  // (a Gregorian day waiting for the shared walk).
  struct Zeile {
    std::optional<std::string> text;
    std::string fehler;
  };
  std::vector<Zeile> zeilen(eingaben.size());
  std::vector<TDate> tage;
  std::vector<std::size_t> tag_zeile;
  for (std::size_t i = 0; i < eingaben.size(); ++i) {
    const std::string_view e = ohne_leerraum(eingaben[i]);
    try {
      if (e.empty()) {
        zeilen[i].text = "";
      } else if (richtung == Richtung::rueckwaerts) {
        zeilen[i].text = rueckwaerts(e);
      } else {
        tage.push_back(lies_datum(e, heute));
        tag_zeile.push_back(i);
      }
    } catch (const Fehler& f) {
      zeilen[i].fehler = f.what();
    }
  }
  std::vector<Ergebnis> ergebnisse = nach_jebeem(tage, tiedatum);
  for (std::size_t k = 0; k < tage.size(); ++k) {
    zeilen[tag_zeile[k]].text = std::move(ergebnisse[k].text);
  }

  bool alle_gut = true;
  for (const Zeile& z : zeilen) {
    if (z.text) {
      aus << *z.text << '\n';
    } else {
      melden(aus, fehler, z.fehler.c_str());
      alle_gut = false;
    }
  }
  return alle_gut;
}

std::string monatsblatt(const JebeemDatum& d, bool hervorheben) {
  static constexpr const char* wochentage[] = {
      "Sonntag",    "Montag",  "Dienstag", "Mittwoch",
      "Donnerstag", "Freitag", "Samstag"};
  std::string blatt =
      std::string(monatsnamen[static_cast<std::size_t>(d.monat1)]) + '\'' +
      kleingeschrieben(d.monat2) + ' ' + std::to_string(d.jahr) + '\n';
  for (std::int32_t t = 1; t <= tage_je_monat; ++t) {
    JebeemDatum tag = d;
    tag.tag = t;
    // Exact in a double: |s| < 2^53.
    const auto s = static_cast<TDate>(static_cast<std::int64_t>(tiedatum) +
                                      tage_seit_tietag(tag));
    char zeile[96];
    if (!im_bereich(s)) {
      std::snprintf(zeile, sizeof zeile, "%s%2d.  außerhalb von %s",
                    t == d.tag ? "> " : "  ", static_cast<int>(t),
                    bereichstext().c_str());
    } else {
      const auto ymd = gregorianisch(s);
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
