// The J'ebeem calendar and its conversions to and from Gregorian days.
//
// A J'ebeem month has 15 days. A month is named by two parts, each one of
// the ten names in `monatsnamen`; the second (fast) part moves on with every
// month, and each time it wraps round the first (slow) part moves on. So a
// year has 100 months and always 1,500 days; there are no leap days. Years
// are counted "nach der stummen Zeit".
//
// Gregorian days are date serials (`TDate`): days since 30 December 1899,
// the OLE Automation convention, from 1 January 0001 (-693593) to
// 31 December 9999 (2958465). The two calendars are tied at one day:
// 17 December 2270 (serial 135492) is 1. Nargo'nargo 524.
//
// Typical use:
//
//   using namespace jebeem;
//   const Ergebnis e = nach_jebeem(135992, tiedatum);
//   // e.datum == JebeemDatum{6, 3, 3, 524}
//   // e.text  == "6. Vriha'vriha 524 nach der stummen Zeit"
//   const TDate s = nach_gregorianisch(e.datum, tiedatum);  // 135992 again
//
// Functions that can be handed values they cannot work with throw `Fehler`,
// whose message is a German sentence fit to show to a user. The day steps
// and the closed-form checks are plain arithmetic and never throw.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace jebeem {

// A date serial: days since 30 December 1899. The calendar works on whole
// days only; a fraction (a time of day) is refused where a day is expected.
using TDate = double;

// The range of date serials: 1 January 0001 to 31 December 9999.
inline constexpr TDate erster_tag = -693593;
inline constexpr TDate letzter_tag = 2958465;

// 17 December 2270, the Gregorian side of the tie.
inline constexpr TDate tiedatum = 135492;

// An error with a German message for the user.
class Fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A J'ebeem date. In normal use `tag` is 1..15 and the name positions are
// 0..9; the fields are plain integers, and the reverse conversion takes
// them as they come.
struct JebeemDatum {
  std::int32_t tag = 1;     // day within the month, 1..15
  std::int32_t monat1 = 0;  // position of the first (slow) name part, 0..9
  std::int32_t monat2 = 0;  // position of the second (fast) name part, 0..9
  std::int32_t jahr = 524;  // year after the silent time, any value

  friend bool operator==(const JebeemDatum&, const JebeemDatum&) = default;
};

// The J'ebeem date of the tie day.
inline constexpr JebeemDatum tie_jebeem{1, 0, 0, 524};

inline constexpr int tage_je_monat = 15;
inline constexpr int anzahl_namen = 10;
inline constexpr int tage_je_jahr = tage_je_monat * anzahl_namen * anzahl_namen;

// The ten month names, by position 0..9.
inline constexpr std::array<std::string_view, anzahl_namen> monatsnamen = {
    "Nargo",  "Deihu", "Menkha", "Vriha",  "Auethn",
    "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"};

// The name at `position` in lower case, as the second name part is written.
// Precondition: 0 <= position < 10.
std::string kleingeschrieben(int position);

// The day after `d`. Precondition: `d` is in normal use (see JebeemDatum).
constexpr JebeemDatum naechster_tag(JebeemDatum d) noexcept {
  if (++d.tag == tage_je_monat + 1) {
    d.tag = 1;
    ++d.monat2;
  }
  if (d.monat2 == anzahl_namen) {
    d.monat2 = 0;
    ++d.monat1;
  }
  if (d.monat1 == anzahl_namen) {
    d.monat1 = 0;
    ++d.jahr;
  }
  return d;
}

// The day before `d`. Precondition: `d` is in normal use.
constexpr JebeemDatum vorheriger_tag(JebeemDatum d) noexcept {
  if (--d.tag == 0) {
    d.tag = tage_je_monat;
    --d.monat2;
  }
  if (d.monat2 == -1) {
    d.monat2 = anzahl_namen - 1;
    --d.monat1;
  }
  if (d.monat1 == -1) {
    d.monat1 = anzahl_namen - 1;
    --d.jahr;
  }
  return d;
}

// The text of a date, e.g. "6. Vriha'vriha 524 nach der stummen Zeit".
// Throws Fehler when a name position lies outside 0..9.
std::string datumstext(const JebeemDatum& d);

// The fixed text of the tie day itself, the only one with a capital "S".
inline constexpr std::string_view tietext =
    "1. Nargo'nargo 524 nach der Stummen Zeit";

struct Ergebnis {
  JebeemDatum datum;
  std::string text;
};

// Gregorian to J'ebeem: walks from the tie day `e` to the day `s`, one day
// at a time. Both must be whole-day serials in erster_tag..letzter_tag;
// anything else (not finite, a fraction, out of range) throws Fehler.
Ergebnis nach_jebeem(TDate s, TDate e);

// J'ebeem to Gregorian: e + (tag - 1) + 15 monat2 + 150 monat1
// + 1500 (jahr - 524). The fields are not range-checked; a position of -1
// subtracts 15 or 150 days. Only the whole-day part of `e` counts
// (truncated toward zero). Throws Fehler when `e` is not a finite serial in
// range, or when the result lies outside erster_tag..letzter_tag.
TDate nach_gregorianisch(const JebeemDatum& d, TDate e);

// Gregorian calendar days and date serials.
// Precondition for `gregorianisch`: `s` is a whole-day serial in range
// (see `pruefe_serial`).
std::chrono::year_month_day gregorianisch(TDate s) noexcept;
// The serial of a valid day; throws Fehler for an invalid day or one
// outside 0001-01-01..9999-12-31.
TDate serial(std::chrono::year_month_day tag);

// Throws Fehler unless `s` is a finite whole-day serial in range.
void pruefe_serial(TDate s);

}  // namespace jebeem
