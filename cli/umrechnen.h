// SPDX-License-Identifier: MIT
// What jebeem does with its inputs: one output line per input, in order.
//
//   std::vector<std::string> zeilen = {"2272-04-30", "quatsch", "heute"};
//   umrechnen(zeilen, Richtung::vorwaerts, heute, std::cout, std::cerr);
//
// Gregorian inputs of one call share one walk each way from the tie day
// (see jebeem::nach_jebeem for many days), so a batch costs the steps to
// its farthest day on either side, not one walk per input. An input that
// cannot be converted gives an empty output line and "jebeem: <Meldung>"
// on the error stream; a blank input gives an empty line and no message.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "jebeem.h"

namespace jebeem {

enum class Richtung { vorwaerts, rueckwaerts };

// Converts `eingaben` (blanks around each are ignored) and writes the
// results to `aus`; `heute` is the day that "heute" names. True when no
// input failed.
bool umrechnen(std::span<const std::string> eingaben, Richtung richtung,
               TDate heute, std::ostream& aus, std::ostream& fehler);

// The month sheet: the J'ebeem month that holds `d`, a title line with the
// month's name and year, then its 15 days, each with its Gregorian day
// (TT.MM.JJJJ) and weekday, or the note that it lies outside 01.01.0001 to
// 31.12.9999. The line of `d` itself starts with "> "; with `hervorheben`
// it is also shown in reverse video.
std::string monatsblatt(const JebeemDatum& d, bool hervorheben);

}  // namespace jebeem
