// SPDX-License-Identifier: MIT
// The J'ebeem calendar as a Fantasy-Calendar file: the JSON that
// Fantasy-Calendar imports and that Obsidian's Calendarium and Foundry's
// Calendaria read from it, with a given day as the current date.
//
//   using namespace jebeem;
//   const std::string datei = fantasy_kalender(135992);  // 30.04.2272
//   datei.starts_with("{\n  \"name\": \"J'ebeem-Kalender\",\n")
//   datei.find("\"year\": 524, \"timespan\": 33, \"day\": 6,") != datei.npos
//   datei == fantasy_kalender(135992)
//
// The year: the 100 months (`timespans`, type "month", 15 days, interval
// 1, no leap days) by name in the order the calendar runs, Nargo'nargo,
// Nargo'deihu, ... Noctro'noctro. The format needs a week; here it has 15
// days named "1" to "15", as long as a month: 1,500 days are 100 whole
// weeks, so every month and every year starts on the week's first day,
// each month is one row, and the column names the day of the month, in
// every tool whatever year it counts from. `first_day` 1 says that the
// year starts on that first day. Years are counted as jebeem counts them,
// year 0 included (`settings.year_zero_exists`), so that a day's `epoch`,
// Fantasy-Calendar's count of days, is 1500 year + 15 month index + day
// - 1; one era, "nach der stummen Zeit", holds them all. `dynamic_data`
// is the current date: year, month index 0..99 (`timespan`), day 1..15 and
// its epoch. `events` holds two yearly events on 1. Nargo'nargo,
// "Jahresbeginn" and "Jahrestag des Bezugstags" (the tie day, 17.12.2270 =
// 1. Nargo'nargo 524, named in its description), each by the conditions
// "month 0, day 1" alone, without a date of its own: a one-time event's
// year is what the importers count differently. The keys stand in one
// fixed order and nothing depends on the clock, so that the same day
// always gives the same bytes.
#pragma once

#include <string>

#include "calendar/serial.h"

namespace jebeem {

// The file, with the day `heute` as its current date; it ends with a line
// end. Throws Fehler unless `heute` passes im_bereich.
std::string fantasy_kalender(TDate heute);

}  // namespace jebeem
