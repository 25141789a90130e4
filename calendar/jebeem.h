// SPDX-License-Identifier: MIT
// The J'ebeem calendar and its conversions to and from Gregorian days.
//
// A J'ebeem month has 15 days. A month is named by two parts, each one of
// the ten names in `monatsnamen`; the second (fast) part moves on with every
// month, and each time it wraps round the first (slow) part moves on. So a
// year has 100 months and always 1,500 days; there are no leap days. Years
// are counted "nach der stummen Zeit".
//
// Gregorian days are date serials (`TDate`, see serial.h). The two calendars
// are tied at one day: 17 December 2270 (serial 135492, `tiedatum`) is
// 1. Nargo'nargo 524 (`tie_jebeem`).
//
// Typical use:
//
//   using namespace jebeem;
//   const Ergebnis r = nach_jebeem(135992, tiedatum);
//   r.datum == JebeemDatum{6, 3, 3, 524}
//   r.text == "6. Vriha'vriha 524 nach der stummen Zeit"
//   nach_gregorianisch(r.datum, tiedatum) == 135992
//
// The forward conversion walks from the tie day one day at a time with
// `naechster_tag` or `vorheriger_tag`; the reverse one is a single sum.
// Functions that can be handed values they cannot work with throw `Fehler`,
// whose message is a complete German sentence fit to show to a user. The
// day steps and `klein` are plain arithmetic and never throw.
//
// Reading dates from text is in lesen.h. The window's two commands, which
// the page shares, sit a layer above this library, in frontend/befehle.h.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/abrunden.h"
#include "calendar/fehler.h"
#include "calendar/serial.h"

namespace jebeem {

inline constexpr int tage_je_monat = 15;
inline constexpr int anzahl_namen = 10;
// Days from one first name part to the next: ten months.
inline constexpr int tage_je_erstem_teil = tage_je_monat * anzahl_namen;
inline constexpr int tage_je_jahr = tage_je_erstem_teil * anzahl_namen;
static_assert(tage_je_jahr == 1500, "a year has always 1,500 days");

// True when `position` names one of the ten names, 0..9.
constexpr bool namensposition_gueltig(std::int32_t position) noexcept {
  return position >= 0 && position < anzahl_namen;
}

// A J'ebeem date. In normal use `tag` is 1..15 and the name positions are
// 0..9; the fields are plain integers, and the reverse conversion takes
// them as they come.
struct JebeemDatum {
  std::int32_t tag = 1;     // day within the month, 1..15
  std::int32_t monat1 = 0;  // position of the first (slow) name part, 0..9
  std::int32_t monat2 = 0;  // position of the second (fast) name part, 0..9
  std::int32_t jahr = 524;  // year after the silent time, any value

  // True when the day and both name positions lie in their normal ranges,
  // as the day steps and the date text need them.
  constexpr bool im_normalen_gebrauch() const noexcept {
    return tag >= 1 && tag <= 15 && namen_gueltig();
  }

  // True when both name positions lie in 0..9.
  constexpr bool namen_gueltig() const noexcept {
    return namensposition_gueltig(monat1) && namensposition_gueltig(monat2);
  }

  friend bool operator==(const JebeemDatum&, const JebeemDatum&) = default;
};

// The tie: 17 December 2270 is 1. Nargo'nargo 524.
inline constexpr TDate tiedatum = 135492;
static_assert(tiedatum == tagesserial({2270, 12, 17}),
              "the tie day is 17 December 2270");
inline constexpr std::int32_t tiejahr = 524;
inline constexpr JebeemDatum tie_jebeem{1, 0, 0, tiejahr};

// The fixed text of the tie day itself, the only one with a capital "S".
inline constexpr std::string_view tietag_text =
    "1. Nargo'nargo 524 nach der Stummen Zeit";

// The ten month names, by position 0..9.
inline constexpr std::array<std::string_view, anzahl_namen> monatsnamen = {
    "Nargo",  "Deihu", "Menkha", "Vriha",  "Auethn",
    "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"};

// `c` with A..Z turned into a..z; every other character as it is.
constexpr char klein(char c) noexcept {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `a` and `b` are the same text when A..Z count as a..z.
constexpr bool gleich_ohne_gross_klein(std::string_view a,
                                       std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (klein(a[i]) != klein(b[i])) return false;
  }
  return true;
}

// The name at `position` in lower case, as the second name part is written.
// Precondition: 0 <= position < 10.
std::string kleingeschrieben(int position);

// The J'ebeem year of the serial `s`, from the closed form of the walk
// (floor division of the days since the tie day by 1,500); for constants.
constexpr std::int32_t jahr_am(TDate s) noexcept {
  return static_cast<std::int32_t>(
      tiejahr + abgerundet_geteilt(static_cast<std::int64_t>(s - tiedatum),
                                   tage_je_jahr));
}

// The J'ebeem years that the serials reach: -29 on 01.01.0001, 2405 on
// 31.12.9999.
inline constexpr std::int32_t erstes_jahr = jahr_am(erster_tag);
inline constexpr std::int32_t letztes_jahr = jahr_am(letzter_tag);
static_assert(erstes_jahr == -29 && letztes_jahr == 2405);

// The day after `d`. Precondition: d.im_normalen_gebrauch(), asserted in
// debug builds.
// The day moves on; past 15 it starts again at 1 and the second name part
// moves on; past the tenth name that one starts again and the first part
// moves on; past the tenth first part the year moves on. Written so that
// the common case, another day in the same month, is one test: compilers
// then keep the walk a short loop on every target, WebAssembly included.
constexpr JebeemDatum naechster_tag(JebeemDatum d) noexcept {
  assert(d.im_normalen_gebrauch());
  if (++d.tag <= tage_je_monat) [[likely]]
    return d;
  d.tag = 1;
  if (++d.monat2 < anzahl_namen) [[likely]]
    return d;
  d.monat2 = 0;
  if (++d.monat1 < anzahl_namen) [[likely]]
    return d;
  d.monat1 = 0;
  ++d.jahr;
  return d;
}

// The day before `d`. Precondition: d.im_normalen_gebrauch(), asserted
// in debug builds.
constexpr JebeemDatum vorheriger_tag(JebeemDatum d) noexcept {
  assert(d.im_normalen_gebrauch());
  if (--d.tag >= 1) [[likely]]
    return d;
  d.tag = tage_je_monat;
  if (--d.monat2 >= 0) [[likely]]
    return d;
  d.monat2 = anzahl_namen - 1;
  if (--d.monat1 >= 0) [[likely]]
    return d;
  d.monat1 = anzahl_namen - 1;
  --d.jahr;
  return d;
}

// The text of a date, e.g. "6. Vriha'vriha 524 nach der stummen Zeit".
// Throws Fehler when a name position lies outside 0..9.
std::string datumstext(const JebeemDatum& d);
// The same, appended to `aus`.
void datumstext_anhaengen(std::string& aus, const JebeemDatum& d);

// Appends the text of a conversion's result: for the day `s` and the tie
// day `tie` the date text of `d`, or `tietag_text` when s == tie.
void ergebnistext_anhaengen(std::string& aus, TDate s, TDate tie,
                            const JebeemDatum& d);

// The name of the month of `d` with its year, "Vriha'vriha 524".
// Throws Fehler when a name position lies outside 0..9.
std::string monatstitel(const JebeemDatum& d);
// The name of the month of `d` alone, "Vriha'vriha"; the same checks.
std::string monatsname(const JebeemDatum& d);

// The Gregorian day of each of the 15 days of the month of `d`; nothing
// for a day before 01.01.0001 or after 31.12.9999. Day k of the month is
// the first day's serial plus k - 1.
std::array<std::optional<TDate>, tage_je_monat> monatstage(
    const JebeemDatum& d);

// Day 1 of the month `monate` months after (before, when negative) the
// month of `d`; the name positions of `d` must be 0..9.
JebeemDatum anderer_monat(const JebeemDatum& d, int monate) noexcept;

struct Ergebnis {
  JebeemDatum datum;
  std::string text;
};

// Gregorian to J'ebeem: walks from the tie day `tie` to the day `s`, one
// day at a time. Both must be whole-day serials in erster_tag..letzter_tag;
// anything else (not finite, a fraction, out of range) throws Fehler.
// At s == tie the text is `tietag_text`.
Ergebnis nach_jebeem(TDate s, TDate tie);

// Gregorian to J'ebeem for many days at once, each result the same as
// nach_jebeem(tage[i], tie) gives. The days are visited in order: one walk
// forward from the tie day through those after it, one walk back through
// those before it, each result taken as the walk passes its day. So the
// batch costs as many steps as its farthest day after the tie day plus
// its farthest day before it (at most 3,652,058, for both ends of the
// range), and a sort of its days. The same checks as nach_jebeem; one bad
// day throws Fehler for the batch.
std::vector<Ergebnis> nach_jebeem(std::span<const TDate> tage, TDate tie);
// The same walks, giving only the dates; for callers that write the texts
// themselves (ergebnistext_anhaengen).
std::vector<JebeemDatum> jebeem_daten(std::span<const TDate> tage, TDate tie);

// The days from the tie day to `d`: (tag - 1) + 15 monat2 + 150 monat1
// + 1500 (jahr - 524), for any field values; 64 bits hold every sum of
// 32-bit fields with these factors.
static_assert((std::int64_t{1} << 31) * (1 + tage_je_monat +
                                         tage_je_erstem_teil + tage_je_jahr) +
                      std::int64_t{tage_je_jahr} * tiejahr <
                  INT64_MAX / 2,
              "every sum of 32-bit fields fits in 64 bits");
constexpr std::int64_t tage_seit_tietag(const JebeemDatum& d) noexcept {
  return (std::int64_t{d.tag} - 1) + std::int64_t{tage_je_monat} * d.monat2 +
         std::int64_t{tage_je_erstem_teil} * d.monat1 +
         std::int64_t{tage_je_jahr} * (std::int64_t{d.jahr} - tiejahr);
}

// J'ebeem to Gregorian: tie + (tag - 1) + 15 monat2 + 150 monat1
// + 1500 (jahr - 524). The fields are not range-checked; a position of -1
// subtracts 15 or 150 days. Only the whole-day part of `tie` counts
// (truncated toward zero). Throws Fehler when `tie` is not a finite serial
// in range, or when the result lies outside erster_tag..letzter_tag.
// The sum is taken in 64 bits; a double holds it exactly (2^53, see
// serial.h), so an out-of-range result is told as such.
TDate nach_gregorianisch(const JebeemDatum& d, TDate tie);

}  // namespace jebeem
