// SPDX-License-Identifier: MIT
// A J'ebeem year as an iCalendar file (RFC 5545), for any calendar app.
//
//   using namespace jebeem;
//   const Kalenderdatei k = kalenderdatei(524, "20261215T090000Z", "1.0.0");
//   k.text.starts_with("BEGIN:VCALENDAR\r\n")
//   k.tage == 1500  // all-day events, one a day
//
// Each day of the year is one all-day event whose SUMMARY is its J'ebeem
// date as jebeem prints it; DTSTART and DTEND are dates. 31.12.9999 is the
// one exception: an all-day event ends on the next day, which no date can
// name (left off, readers such as khal add it themselves and fail), and
// khal cannot turn a floating time on that day into its zone's; so that
// day's event is the instant 09:00 UTC (DURATION PT0S), which is on the
// 31st from UTC-9 to UTC+14. The UID is
// made from the Gregorian day alone, so that a calendar app importing the file
// again updates its events instead of doubling them. Lines end in CRLF and are
// folded at 75 octets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace jebeem {

struct Kalenderdatei {
  std::string text;         // the file; empty when no day lies in range
  std::size_t tage = 0;     // the events in it
  std::size_t fehlend = 0;  // days outside 01.01.0001..31.12.9999, left out
};

// The year `jahr`; `zeitstempel` is the DTSTAMP of every event (UTC,
// "JJJJMMTTTHHMMSSZ"), `version` the program's version for PRODID (any
// text; written as an iCalendar TEXT value).
Kalenderdatei kalenderdatei(std::int32_t jahr, std::string_view zeitstempel,
                            std::string_view version);

}  // namespace jebeem
