// SPDX-License-Identifier: MIT
// Reading dates and whole numbers from text: the one reader behind the
// command line, the window (typed dates, the year field, the date
// settings) and the page. Texts are UTF-8.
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
//   *tageswort("\u200Eheute\u200E") == 0
//   ganzzahl("-17") == -17
//   ganzzahl_im_bereich("5000", 0, 2405) == 2405
//   mit_ascii_ziffern("\u2212٢٩") == "-29"
//   using enum Datumsfeld;
//   *lies_in_form("12/17/2270", {{monat, tag, jahr}, "/"}) == 135492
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
// zero-width space is no blank between its words). The words "heute",
// "gestern" and "morgen" are read the same way too: marks ignored, blanks
// around them. Other numbers are read in ASCII digits.
// Whether a day is valid and in range is decided by `serial` (serial.h)
// alone.
//
// The readers answer with Gelesen (fehler.h): the value, or a complete
// German sentence that names the input in single quotes (see zitiert).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/jebeem.h"
#include "calendar/utf8.h"

namespace jebeem {

// The largest `grenze` that the number readers take.
inline constexpr std::int64_t hoechste_grenze = INT64_MAX / 10 - 9;

// The value of `text` when it is one or more ASCII digits and nothing
// else; nothing for an empty text or any other character. A value above
// `grenze` reads as `grenze`, so that no length of text overflows.
// Precondition: 0 <= grenze <= hoechste_grenze.
constexpr std::optional<std::int64_t> ziffern(
    std::string_view text, std::int64_t grenze = hoechste_grenze) noexcept {
  if (text.empty()) return std::nullopt;
  std::int64_t wert = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    if (wert < grenze) wert = wert * 10 + (c - '0');
  }
  return wert < grenze ? wert : grenze;
}

// A whole number: ASCII digits with an optional leading "+" or "-", and
// nothing else. A value beyond +-grenze reads as +-grenze.
// Precondition: 0 <= grenze <= hoechste_grenze.
std::optional<std::int64_t> ganzzahl(
    std::string_view text, std::int64_t grenze = hoechste_grenze) noexcept;

// The whole number in `text`, blanks around it allowed, pulled into
// minimum..maximum; `minimum` when the text holds no whole number.
// Precondition: minimum <= maximum.
std::int64_t ganzzahl_im_bereich(std::string_view text, std::int64_t minimum,
                                 std::int64_t maximum) noexcept;

// `text` without blanks around it: spaces, tabs, line ends and the other
// Unicode spaces such as U+00A0 (see ist_leerraum in utf8.h).
std::string_view ohne_leerraum(std::string_view text) noexcept;

// The message for an argument with nothing in it once its blanks are gone:
// "Ein Argument ist leer." when `text` is empty, else "Ein Argument
// enthält nur Leerraum.".
std::string leeres_argument(std::string_view text);

// The longest text of a J'ebeem date in the range, such as
// "15. Kahleh'kahleh 2405 nach der stummen Zeit": 44 characters.
constexpr std::size_t laengster_datumstext() noexcept {
  std::size_t name = 0;
  for (const std::string_view n : monatsnamen) name = std::max(name, n.size());
  const auto stellen = [](std::int32_t jahr) {
    std::size_t n = jahr < 0 ? 2 : 1;
    for (jahr = jahr < 0 ? -jahr : jahr; jahr >= 10; jahr /= 10) ++n;
    return n;
  };
  return std::string_view("15. ").size() + 2 * name + 1 + 1 +
         std::max(stellen(erstes_jahr), stellen(letztes_jahr)) +
         std::string_view(" nach der stummen Zeit").size();
}
static_assert(laengster_datumstext() == 44);

// How a quote shows what does not show by itself: control characters,
// broken sequences, and characters that draw nothing or pass for a blank
// or turn the text's direction, such as the byte-order mark, U+00A0, a
// variation selector, a tag or U+202E, and U+FFFD, which stands for what
// was no text.
enum class Zitierweise {
  // Each of their bytes as \xNN: for terminals, which get nothing from
  // the input raw.
  terminal,
  // Each character as ‹U+200B›, a byte that is no part of a character as
  // ‹\xC3›: for people reading a window or a page.
  lesbar,
};

// `text` in single quotes, for messages: at most `laenge` characters of
// it, then "…" (by default as many as the longest valid input has, so
// that such an input shows whole), with what does not show written as
// `weise` says, so that nothing hides. In the readable form a stand-in
// counts the characters it shows, so that a quote stays as short.
inline constexpr std::size_t zitatlaenge = laengster_datumstext();
std::string zitiert(std::string_view text,
                    Zitierweise weise = Zitierweise::terminal,
                    std::size_t laenge = zitatlaenge);

// `text` with the decimal digits of every script as ASCII digits and the
// hyphens and minus signs of the day's reading as "-"; all else as it is.
// For a number field that takes the digits the keyboard gives.
std::string mit_ascii_ziffern(std::string_view text);

// The serial of a Gregorian day written "JJJJ-MM-TT" or "T.M.JJJJ", read
// as described above; a refusal quotes `text` as `weise` says.
Gelesen<TDate> lies_gregorianisch(std::string_view text,
                                  Zitierweise weise = Zitierweise::terminal);

// For "gestern", "heute" and "morgen" (in any case, formatting marks
// ignored, blanks around allowed) the days from today: -1, 0 or 1;
// nothing for any other text.
std::optional<int> tageswort(std::string_view text) noexcept;

// A DATUM: "heute" is the day `heute`, "gestern" the day before, "morgen"
// the day after (in any case); anything else as lies_gregorianisch.
// Precondition: `heute` passes im_bereich.
Gelesen<TDate> lies_datum(std::string_view text, TDate heute);

// A J'ebeem date as written by datumstext (or the tie day's fixed text).
// The day must be 1..15 and the year must fit in 32 bits. A refusal
// quotes `text` as `weise` says.
Gelesen<JebeemDatum> lies_jebeem(std::string_view text,
                                 Zitierweise weise = Zitierweise::terminal);

// The fields of a short date, and how a user's settings order them.
enum class Datumsfeld { tag, monat, jahr };

// The user's short-date settings as the date reader needs them: the order
// of day, month and year, and the separator between them (UTF-8; empty
// when the settings have none).
struct Datumsform {
  std::array<Datumsfeld, 3> reihenfolge{Datumsfeld::tag, Datumsfeld::monat,
                                        Datumsfeld::jahr};
  std::string trenner = ".";

  friend bool operator==(const Datumsform&, const Datumsform&) = default;
};

// The serial of `text` read under `form`: exactly three numbers of one to
// four ASCII digits, blanks around each allowed, separated by the
// separator, in the form's order; the year as written. Anything else is
// refused with "'<text>' ist kein gültiges Datum.".
Gelesen<TDate> lies_in_form(std::string_view text, const Datumsform& form);

}  // namespace jebeem
