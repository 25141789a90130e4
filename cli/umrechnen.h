// SPDX-License-Identifier: MIT
// What jebeem does with its inputs: one output line per input, in order.
//
//   using namespace jebeem;
//   std::string aus, fehler;
//   const std::string_view zeilen[] = {"2272-04-30", "quatsch", "heute"};
//   const Heute heute = [] { return TDate{135492}; };
//   umrechnen(zeilen, Richtung::vorwaerts, heute, {"Zeile", 1}, aus, fehler);
//   aus == "6. Vriha'vriha 524 nach der stummen Zeit\n"
//          "\n"
//          "1. Nargo'nargo 524 nach der Stummen Zeit\n"
//   fehler == "jebeem: Zeile 2: 'quatsch' ist kein Datum der Form "
//             "JJJJ-MM-TT oder TT.MM.JJJJ.\n"
//
// Gregorian inputs of one call share one walk each way from the tie day
// (see jebeem::nach_jebeem for many days), so a batch costs the steps to
// its farthest day on either side, not one walk per input. An input that
// cannot be converted gives an empty output line and a message; a blank
// input gives an empty line.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/jebeem.h"
#include "cli/format.h"

namespace jebeem {

enum class Richtung { vorwaerts, rueckwaerts };

// Where the inputs of one call come from, for messages: lines of standard
// input are named "Zeile <n>: ", counted from `erste`; arguments (an empty
// `wort`) are only quoted.
struct Quelle {
  std::string_view wort;
  std::size_t erste = 1;
};

// Today's serial, asked only when an input names a day by "heute",
// "gestern" or "morgen". May throw Fehler when today cannot be found.
using Heute = std::function<TDate()>;

// Converts `eingaben` (blanks around each are ignored), appends one line
// per input to `aus` and "jebeem: [<Quelle>: ]<Meldung>\n" per refused
// input to `fehler`. A blank input is refused only from the arguments
// (`quelle.wort` empty). True when no input was refused. With `format`
// each day, forward or reverse, is written by it (format_anhaengen).
bool umrechnen(std::span<const std::string_view> eingaben, Richtung richtung,
               const Heute& heute, Quelle quelle, std::string& aus,
               std::string& fehler, const Format* format = nullptr);

// The Gregorian day of the J'ebeem date written in `eingabe`, read by
// lies_jebeem and converted by nach_gregorianisch; refused with the
// reader's sentence when it is no J'ebeem date, or as "'<eingabe>' ergibt
// einen Tag außerhalb von 01.01.0001 bis 31.12.9999.".
Gelesen<TDate> tag_aus_jebeem_text(std::string_view eingabe);

}  // namespace jebeem
