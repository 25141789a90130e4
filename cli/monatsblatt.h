// SPDX-License-Identifier: MIT
// The month sheet of `jebeem -m`.
//
//   using namespace jebeem;
//   const std::string blatt = monatsblatt({6, 3, 3, 524}, false);
//   blatt.starts_with("Vriha'vriha 524\n   1.  25.04.2272  Donnerstag\n")
//   blatt.find(">  6.  30.04.2272  Dienstag\n") != std::string::npos
#pragma once

#include <string>

#include "calendar/jebeem.h"

namespace jebeem {

// The J'ebeem month that holds `d`: a title line with the month's name and
// year, then its 15 days, each with its Gregorian day (TT.MM.JJJJ) and
// weekday, or the note that it lies outside 01.01.0001 to 31.12.9999. The
// line of `d` itself starts with "> "; with `hervorheben` it is also shown
// in reverse video. Throws Fehler when a name position lies outside 0..9.
std::string monatsblatt(const JebeemDatum& d, bool hervorheben);

}  // namespace jebeem
