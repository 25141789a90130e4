// SPDX-License-Identifier: MIT
// A day as an argument names it, on the command line (DATUM) and in the
// wiki's templates alike: the words "heute", "gestern" and "morgen", or a
// Gregorian day as lies_gregorianisch reads it; and the messages for an
// argument with nothing in it and for one too long to be read.
//
//   using namespace jebeem;
//   *tageswort("\u200Eheute\u200E") == 0
//   *tageswort(" Gestern ") == -1
//   !tageswort("übermorgen")
//   *lies_datum("morgen", 135992) == 135993
//   *lies_datum("2272-04-30", 135000) == 135992
//   leeres_argument(" ") == "Ein Argument enthält nur Leerraum."
//   zu_lang(std::string(1025, '1')).ends_with(" ist zu lang für ein Datum.")
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/lesen.h"

namespace jebeem {

// The message for an argument with nothing in it once its blanks are gone:
// "Ein Argument ist leer." when `text` is empty, else "Ein Argument
// enthält nur Leerraum.".
std::string leeres_argument(std::string_view text);

// Inputs longer than this are refused without being read; valid ones are
// far shorter.
inline constexpr std::size_t laengste_eingabe = 1024;

// The message for an input longer than laengste_eingabe: "'<text>' ist
// zu lang für ein Datum.", the text quoted as `weise` says.
std::string zu_lang(std::string_view text,
                    Zitierweise weise = Zitierweise::terminal);

// For "gestern", "heute" and "morgen" (in any case, formatting marks
// ignored, blanks around allowed) the days from today: -1, 0 or 1;
// nothing for any other text.
std::optional<int> tageswort(std::string_view text) noexcept;

// A DATUM: "heute" is the day `heute`, "gestern" the day before, "morgen"
// the day after (in any case); anything else as lies_gregorianisch.
// Precondition: `heute` passes im_bereich.
Gelesen<TDate> lies_datum(std::string_view text, TDate heute);

}  // namespace jebeem
