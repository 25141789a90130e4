// SPDX-License-Identifier: MIT
// Reading dates from text: the one reader of Gregorian and J'ebeem days,
// over the numbers and blanks of zahlen.h and the quotes of zitat.h,
// which it includes. Texts are UTF-8.
//
//   using namespace jebeem;
//   *lies_gregorianisch("2272-04-30") == 135992
//   *lies_gregorianisch("30.4.2272") == 135992
//   *lies_gregorianisch("\u200E30.\u200E04.\u200E2272") == 135992
//   *lies_gregorianisch("٣٠٫٠٤٫٢٢٧٢") == 135992
//   *lies_gregorianisch("３０．０４．２２７２") == 135992
//   lies_gregorianisch("30.2.2272").meldung() ==
//       "'30.2.2272' ist kein gültiges Datum."
//   lies_gregorianisch("1.1.10000").meldung() ==
//       "'1.1.10000' liegt außerhalb von 01.01.0001 bis 31.12.9999."
//   lies_gregorianisch("\u200B").meldung() ==
//       "'\\xE2\\x80\\x8B' ist kein Datum der Form "
//       "JJJJ-MM-TT oder TT.MM.JJJJ."
//   lies_gregorianisch("\u200B", Zitierweise::lesbar).meldung() ==
//       "'‹U+200B›' ist kein Datum der Form "
//       "JJJJ-MM-TT oder TT.MM.JJJJ."
//   *lies_jebeem("6. Vriha'vriha 524") == JebeemDatum{6, 3, 3, 524}
//   *lies_jebeem("٦. Vriha'vriha \u2212٢٩") == JebeemDatum{6, 3, 3, -29}
//
// Gregorian days are read as "JJJJ-MM-TT" or as the German "T.M.JJJJ",
// day and month with one or two digits in both, the year with four; a
// year of more digits (not starting with 0), or with "-" before the
// first form, is read too, so that its day is named as out of range
// rather than as no date. A day is read as other programs hand it over,
// the same in every front end: formatting marks (Unicode category Cf: the
// direction marks U+200E, U+200F and U+061C, the isolates U+2066 to
// U+2069, the zero-width space and their kin) are ignored wherever they
// stand; the decimal digits of every script (category Nd: Arabic-Indic,
// Devanagari, full-width and all others) count as their ASCII digits; "-"
// may also be a hyphen or minus sign (U+2010 to U+2013, U+2212, U+FE63,
// U+FF0D), "." the full-width full stop U+FF0E, or the comma or U+066B,
// which a phone's number pad offers for it; blanks (see ist_leerraum in
// utf8.h) around the day are ignored. Nothing else: letters, blanks
// within the day, a second day or a time of day leave a text that is no
// day.
// J'ebeem dates are read as the calendar writes them, "6. Vriha'vriha 524
// nach der stummen Zeit": the suffix may be left off, names and suffix are
// read in any case, the year may be negative, and the apostrophe may be
// the typographic ’ or ʼ, or the acute accent ´ that German keyboards
// give beside the backspace key. Its day and year are read as a Gregorian
// day's numbers are: digits of every script, the same hyphens and minus
// signs for "-", and formatting marks ignored wherever they stand (so a
// zero-width space is no blank between its words). Other numbers are
// read in ASCII digits (zahlen.h).
// Whether a day is valid and in range is decided by `serial` (serial.h)
// alone.
//
// The readers answer with Gelesen (fehler.h): the value, or a complete
// German sentence that names the input in single quotes (see zitiert).
#pragma once

#include <string_view>

#include "calendar/fehler.h"
#include "calendar/jebeem.h"
#include "calendar/zahlen.h"
#include "calendar/zitat.h"

namespace jebeem {

// The serial of a Gregorian day written "JJJJ-MM-TT" or "T.M.JJJJ", read
// as described above; a refusal quotes `text` as `weise` says.
Gelesen<TDate> lies_gregorianisch(std::string_view text,
                                  Zitierweise weise = Zitierweise::terminal);

// A J'ebeem date as written by datumstext (or the tie day's fixed text).
// The day must be 1..15 and the year must fit in 32 bits. A refusal
// quotes `text` as `weise` says.
Gelesen<JebeemDatum> lies_jebeem(std::string_view text,
                                 Zitierweise weise = Zitierweise::terminal);

}  // namespace jebeem
