// SPDX-License-Identifier: MIT
// jebeem's --format: a line of its own per day, in the spirit of
// `date +FORMAT`, for scripts, status bars and the desktop clocks.
//
//   using namespace jebeem;
//   const Format f = format_lesen("%K|%G").oder_werfen();
//   std::string aus;
//   format_anhaengen(aus, f, TDate{135992},
//                    nach_jebeem(TDate{135992}, tiedatum).datum);
//   aus == "6. Vriha'vriha 524|30.04.2272"
//   format_lesen("%q").meldung() ==
//       "Im Format '%q' gibt es %q nicht; es gibt %J %K %d %m %Y %G %F %n %t
//       %%."
#pragma once

#include <string>
#include <string_view>

#include "calendar/jebeem.h"
#include "calendar/lesen.h"

namespace jebeem {

// A format as given, checked: every % starts one of the directives below.
struct Format {
  std::string text;
};

// The directives, for --help and the man page: "%J" and what it gives.
struct Formatangabe {
  char zeichen;
  std::string_view hilfe;
};
inline constexpr Formatangabe formatangaben[] = {
    {'J', "das ganze J'ebeem-Datum, wie jebeem es sonst schreibt"},
    {'K', "kurz, ohne \"nach der stummen Zeit\": 6. Vriha'vriha 524"},
    {'d', "der Tag im J'ebeem-Monat, 1 bis 15"},
    {'m', "der Name des J'ebeem-Monats, Vriha'vriha"},
    {'Y', "das J'ebeem-Jahr, 524"},
    {'G', "der gregorianische Tag als TT.MM.JJJJ"},
    {'F', "der gregorianische Tag als JJJJ-MM-TT"},
    {'n', "ein Zeilenwechsel"},
    {'t', "ein Tabulator"},
    {'%', "das Zeichen %"},
};

// `text` checked; refused with the sentence for the user when a % starts
// no directive.
Gelesen<Format> format_lesen(std::string_view text);

// Appends the day `s` (its J'ebeem date `d`) written by `f`.
void format_anhaengen(std::string& aus, const Format& f, TDate s,
                      const JebeemDatum& d);

}  // namespace jebeem
