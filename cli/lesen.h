// SPDX-License-Identifier: MIT
// Reading and writing dates as text, for the command line.
//
// Gregorian days are read in two forms, "YYYY-MM-DD" exactly and
// "D.M.YYYY" with one or two digits for day and month (ASCII digits,
// four-digit year 0001..9999), and written as "YYYY-MM-DD"; a DATUM may
// also be "heute", "gestern" or "morgen". J'ebeem dates are read as the
// calendar writes them, "6. Vriha'vriha 524 nach der stummen Zeit": the
// suffix may be left off, names and suffix are read in any case, the year
// may be negative, and the apostrophe may be the typographic ’ or ʼ.
//
// The readers throw Fehler with a German sentence that names the input.
#pragma once

#include <string>
#include <string_view>

#include "jebeem.h"

namespace jebeem {

// The serial of a Gregorian day written "YYYY-MM-DD" or "D.M.YYYY".
TDate lies_gregorianisch(std::string_view text);

// A DATUM: "heute" is the day `heute`, "gestern" the day before, "morgen"
// the day after (in any case); anything else as lies_gregorianisch.
// Precondition: `heute` is a whole-day serial in range.
TDate lies_datum(std::string_view text, TDate heute);

// `text` without blanks, tabs and line ends around it.
std::string_view ohne_leerraum(std::string_view text);

// A J'ebeem date as written by datumstext (or the tie day's fixed text).
// The day must be 1..15 and the year must fit in 32 bits.
JebeemDatum lies_jebeem(std::string_view text);

// "YYYY-MM-DD". Precondition: `s` is a whole-day serial in range.
std::string iso_text(TDate s);

// `text` in single quotes, control characters shown as "?", for messages.
std::string zitiert(std::string_view text);

}  // namespace jebeem
