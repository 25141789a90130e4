// SPDX-License-Identifier: MIT
// The window's two "umrechnen" commands, as plain C++ that knows neither Qt
// nor the browser. The window and the page read their controls, call these,
// and show what comes back; the rules in between live here only: the tie
// day read under the user's date settings, the picker ranges, the year
// pulled into its picker, and the messages of the commands themselves (the
// front ends add their own about their date settings and their calendar).
//
//   using namespace jebeem;
//   const Datumsform einstellungen;  // day.month.year with "."
//   const Vorwaerts v = vorwaerts(135992, einstellungen, fenster_jahre);
//   v.ergebnis.text == "6. Vriha'vriha 524 nach der stummen Zeit"
//   v.picker == Pickerwerte{5, 3, 3, 524}  // the day list's position first
//   const Rueckwaerts r =
//       rueckwaerts({"6", 3, 3, "524"}, einstellungen, fenster_jahre);
//   r.tag == 135992
//
// Both commands read the tie day from the text "17.12.2270" under the
// settings before they convert, the reverse command after checking its
// name parts and its day (so that a missing name part is said first).
// When the tie day cannot be read, Tiefehler "'17.12.2270' ist kein
// gültiges Datum." leaves the command before it gives anything, and the
// front end changes nothing. Any other Fehler is about the command's own
// input (a day outside the serials, a name part not selected): the front
// end then empties the result field the command would have written, so
// that no earlier answer stands beside the new question. Every Fehler
// carries a complete German sentence.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/jebeem.h"
#include "calendar/lesen.h"
#include "frontend/datumsform.h"

namespace jebeem {

// What a year picker makes of a text that is no whole number in its
// range: the window's spin edit reads it as the nearest bound (no number
// at all as the minimum); the page says so and converts nothing.
enum class Jahresregel { zum_bereich, melden };

// The range of a year picker, and its rule.
struct Jahresbereich {
  std::int32_t minimum;
  std::int32_t maximum;
  Jahresregel regel = Jahresregel::zum_bereich;
};

// The window's year field: 0 up to the last year the serials reach (its
// calendar starts in 1752, whose days lie in year 397 and later).
inline constexpr Jahresbereich fenster_jahre{0, letztes_jahr};
// The page's year field: every year, and no guesses.
inline constexpr Jahresbereich seiten_jahre{erstes_jahr, letztes_jahr,
                                            Jahresregel::melden};

// The Gregorian side of the tie, as the commands read it.
inline constexpr std::string_view tiedatum_text = "17.12.2270";

// The tie day that the user's date settings cannot read.
class Tiefehler : public Fehler {
 public:
  using Fehler::Fehler;
};

// The tie day as the commands read it under `einstellungen`; throws
// Tiefehler when they cannot read it.
TDate tietag(const Datumsform& einstellungen);

// The day list's items in order: "1" to "15".
const std::array<std::string, tage_je_monat>& tagesliste();

// What the J'ebeem pickers show when a command reads them: the text of the
// day list's item, the positions of the two name lists (-1 when nothing is
// selected), and the year field's text.
struct Pickerstand {
  std::string tag;
  int monat1 = -1;
  int monat2 = -1;
  std::string jahr;
};

// What the pickers are set to: the day list's position (tag - 1), the two
// name positions, the year pulled into the picker's range.
struct Pickerwerte {
  int tag_position = 0;
  int monat1 = 0;
  int monat2 = 0;
  std::int32_t jahr = 0;

  friend bool operator==(const Pickerwerte&, const Pickerwerte&) = default;
};

struct Vorwaerts {
  Ergebnis ergebnis;   // the J'ebeem date and its text, to show
  Pickerwerte picker;  // to preset the pickers with
};

// The forward command: the selected Gregorian day `gewaehlt` as a J'ebeem
// date, walked from the tie day as read under `einstellungen`, and the
// picker values for it.
Vorwaerts vorwaerts(TDate gewaehlt, const Datumsform& einstellungen,
                    Jahresbereich jahre);

// The same for a day given as its numbers, as a date field holds them; a
// day that does not exist or lies outside the serials is refused with a
// sentence that names it: "Der 31.04.2272 ist kein gültiges Datum.".
Vorwaerts vorwaerts(const GregorianischesDatum& tag,
                    const Datumsform& einstellungen, Jahresbereich jahre);

struct Rueckwaerts {
  JebeemDatum datum;  // as read from the pickers
  TDate tag;          // its Gregorian day, for the short-date writer
};

// The reverse command: the date the pickers show as a Gregorian day. A
// year text that is no whole number in the range is read by the picker's
// rule: as the nearest bound (no number: the minimum), or refused with
// "Bitte ein J'ebeem-Jahr von −29 bis 2405 eingeben.". Throws Fehler when
// a name part is not selected (checked before the settings) or the day
// lies outside 01.01.0001..31.12.9999.
Rueckwaerts rueckwaerts(const Pickerstand& stand,
                        const Datumsform& einstellungen, Jahresbereich jahre);

}  // namespace jebeem
