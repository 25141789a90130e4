// SPDX-License-Identifier: MIT
#include "cli/kalenderdatei.h"

#include <vector>

#include "calendar/jebeem.h"
#include "calendar/utf8.h"

namespace jebeem {

namespace {

// `text` as an iCalendar TEXT value.
std::string als_text(std::string_view text) {
  std::string ergebnis;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') ergebnis += '\\';
    if (c == '\n') {
      ergebnis += "\\n";
      continue;
    }
    ergebnis += c;
  }
  return ergebnis;
}

// Appends the content line `zeile`, folded so that no line holds more
// than 75 octets, never inside a UTF-8 character, each ended with CRLF.
void zeile(std::string& aus, std::string_view zeile) {
  std::size_t platz = 75;
  while (zeile.size() > platz) {
    const std::size_t schnitt = zeichenanfang(zeile, platz);
    aus += zeile.substr(0, schnitt);
    aus += "\r\n ";
    zeile.remove_prefix(schnitt);
    platz = 74;  // after the leading blank
  }
  aus += zeile;
  aus += "\r\n";
}

// "JJJJMMTT".
std::string datum(TDate s) {
  std::string iso = iso_text(s);
  return iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2);
}

}  // namespace

Kalenderdatei kalenderdatei(std::int32_t jahr, std::string_view zeitstempel,
                            std::string_view version) {
  Kalenderdatei k;
  const std::int64_t erster =
      static_cast<std::int64_t>(tiedatum) +
      std::int64_t{tage_je_jahr} * (std::int64_t{jahr} - tiejahr);
  std::vector<TDate> tage;
  for (std::int64_t s = erster; s < erster + tage_je_jahr; ++s) {
    if (im_bereich(static_cast<TDate>(s))) {
      tage.push_back(static_cast<TDate>(s));
    } else {
      ++k.fehlend;
    }
  }
  k.tage = tage.size();
  if (tage.empty()) return k;

  const std::vector<Ergebnis> ergebnisse = nach_jebeem(tage, tiedatum);
  std::string& aus = k.text;
  zeile(aus, "BEGIN:VCALENDAR");
  zeile(aus, "VERSION:2.0");
  zeile(aus, "PRODID:-//J'ebeem-Datum//jebeem " + als_text(version) + "//DE");
  zeile(aus, "CALSCALE:GREGORIAN");
  zeile(aus, "X-WR-CALNAME:" + als_text("J'ebeem-Jahr " + std::to_string(jahr) +
                                        " nach der stummen Zeit"));
  for (std::size_t i = 0; i < tage.size(); ++i) {
    const std::string tag = datum(tage[i]);
    zeile(aus, "BEGIN:VEVENT");
    zeile(aus, "UID:jebeem-" + tag + "@jebeem-datum.invalid");
    zeile(aus, "DTSTAMP:" + std::string(zeitstempel));
    if (tage[i] < letzter_tag) {
      zeile(aus, "DTSTART;VALUE=DATE:" + tag);
      zeile(aus, "DTEND;VALUE=DATE:" + datum(tage[i] + 1));
    } else {
      // No date names the day after 31.12.9999, which an all-day event
      // ends on (or that readers add when DTEND is left off), and a
      // calendar that turns a floating time into its zone's leaves the
      // year 9999 on that day. So this day is one instant, 09:00 UTC: the
      // 31st from UTC-9 to UTC+14 (there 23:00, the latest zone on earth).
      zeile(aus, "DTSTART:" + tag + "T090000Z");
      zeile(aus, "DURATION:PT0S");
    }
    zeile(aus, "SUMMARY:" + als_text(ergebnisse[i].text));
    zeile(aus, "TRANSP:TRANSPARENT");
    zeile(aus, "END:VEVENT");
  }
  zeile(aus, "END:VCALENDAR");
  return k;
}

}  // namespace jebeem
