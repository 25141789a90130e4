// SPDX-License-Identifier: MIT
// Gregorian days as date serials.
//
// A date serial (`TDate`) counts days since 30 December 1899 (day 0) in the
// proleptic Gregorian calendar, the OLE Automation convention. A fraction
// would be a time of day; this library works on whole days only. Serials
// run from 1 January 0001 (`erster_tag`, -693593) to 31 December 9999
// (`letzter_tag`, 2958465). A day as its year, month and day is a
// `GregorianischesDatum`, the one form in which the front ends take a day
// apart or put one together.
//
//   const jebeem::TDate s = jebeem::serial(2272, 4, 30);
//   s == 135992
//   jebeem::gregorianisch(s) == jebeem::GregorianischesDatum{2272, 4, 30}
//   jebeem::serial(jebeem::GregorianischesDatum{2272, 4, 30}) == s
//   jebeem::wochentag(s) == 2  // a Tuesday
//   jebeem::wochentagsnamen[2] == "Dienstag"
//   jebeem::tmj_text(s) == "30.04.2272"
//   jebeem::ausserhalb_satz("Der Tag", "liegt") ==
//       "Der Tag liegt außerhalb von 01.01.0001 bis 31.12.9999."
//
// This file is the one place that decides whether a day is valid and in
// range: `serial` for calendar days, `pruefe_serial` for serials. Both
// throw Fehler with a complete German sentence; `gregorianisch` trusts
// that one of them was called.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/fehler.h"

namespace jebeem {

// Days since 30 December 1899.
using TDate = double;

// A Gregorian day: year, month 1..12 and day of the month 1..31. The
// fields are plain numbers; whether they name a day in range is for
// `serial` to say.
struct GregorianischesDatum {
  std::int32_t jahr = 1;
  std::int32_t monat = 1;
  std::int32_t tag = 1;

  friend bool operator==(const GregorianischesDatum&,
                         const GregorianischesDatum&) = default;
};

// Day 0 of the serials, 30 December 1899.
inline constexpr std::chrono::sys_days serial_epoche{
    std::chrono::year{1899} / std::chrono::December / 30};

// The serial of a calendar day, unchecked. Precondition: `tag` is a valid
// day of a year in -32767..32767 (chrono's years).
constexpr TDate tagesserial(GregorianischesDatum tag) noexcept {
  const std::chrono::year_month_day ymd{
      std::chrono::year{tag.jahr},
      std::chrono::month{static_cast<unsigned>(tag.monat)},
      std::chrono::day{static_cast<unsigned>(tag.tag)}};
  return static_cast<TDate>(
      (std::chrono::sys_days{ymd} - serial_epoche).count());
}

// The range of date serials: 1 January 0001 to 31 December 9999.
inline constexpr TDate erster_tag = -693593;
inline constexpr TDate letzter_tag = 2958465;
static_assert(erster_tag == tagesserial({1, 1, 1}));
static_assert(letzter_tag == tagesserial({9999, 12, 31}));
// A double holds every whole number up to 2^53 exactly; serials, and the
// sums the J'ebeem side adds to them, stay far below.
inline constexpr std::int64_t exakt_bis = std::int64_t{1} << 53;
static_assert(-erster_tag < exakt_bis && letzter_tag < exakt_bis);

// True when `s` is a whole-day serial in erster_tag..letzter_tag.
inline bool im_bereich(TDate s) noexcept {
  return std::isfinite(s) && s == std::trunc(s) && s >= erster_tag &&
         s <= letzter_tag;
}

// "01.01.0001 bis 31.12.9999": the range, as every message names it.
const std::string& bereichstext();

// "außerhalb von 01.01.0001 bis 31.12.9999", and the sentence every
// message about the range is: "<subjekt> <praedikat> außerhalb von
// 01.01.0001 bis 31.12.9999.", e.g. praedikat "liegt" or "ergibt einen Tag".
std::string ausserhalb_text();
std::string ausserhalb_satz(std::string_view subjekt,
                            std::string_view praedikat);

// Throws Fehler unless `s` passes `im_bereich`: "<subjekt> ist keine
// Zahl.", "<subjekt> ist kein ganzer Tag." or "<subjekt> liegt außerhalb
// von 01.01.0001 bis 31.12.9999.". Without a subject: "Der Tag" and the
// number. The check is inline; the error, built by serial_abweisen, is
// not.
[[noreturn]] void serial_abweisen(TDate s, std::string_view subjekt);
inline void pruefe_serial(TDate s, std::string_view subjekt = {}) {
  if (!im_bereich(s)) serial_abweisen(s, subjekt);
}

// The calendar day of a serial.
// Precondition: `s` passes `im_bereich`.
constexpr GregorianischesDatum gregorianisch(TDate s) noexcept {
  const std::chrono::year_month_day ymd{serial_epoche +
                                        std::chrono::days{static_cast<int>(s)}};
  return {static_cast<std::int32_t>(ymd.year()),
          static_cast<std::int32_t>(static_cast<unsigned>(ymd.month())),
          static_cast<std::int32_t>(static_cast<unsigned>(ymd.day()))};
}
static_assert(gregorianisch(0) == GregorianischesDatum{1899, 12, 30});
static_assert(gregorianisch(erster_tag) == GregorianischesDatum{1, 1, 1});
static_assert(gregorianisch(letzter_tag) == GregorianischesDatum{9999, 12, 31});

// The weekday of a serial: 0 for Sunday, 1 for Monday, up to 6 for
// Saturday. Precondition: `s` passes `im_bereich`.
constexpr int wochentag(TDate s) noexcept {
  const std::chrono::weekday w{serial_epoche +
                               std::chrono::days{static_cast<int>(s)}};
  return static_cast<int>(w.c_encoding());
}
static_assert(wochentag(0) == 6, "30 December 1899 was a Saturday");

// The German names of the weekdays, by wochentag: 0 for Sunday.
inline constexpr std::string_view wochentagsnamen[7] = {
    "Sonntag",    "Montag",  "Dienstag", "Mittwoch",
    "Donnerstag", "Freitag", "Samstag"};

// The serial of the day jahr-monat-tag, for any field values. An invalid
// day (say 29 February 2023) throws Fehler "<subjekt> ist kein gültiges
// Datum.", a day before 01.01.0001 or after 31.12.9999 "<subjekt> liegt
// außerhalb von 01.01.0001 bis 31.12.9999.". Readers pass the text they
// read, quoted, as the subject.
TDate serial(std::int64_t jahr, std::int64_t monat, std::int64_t tag,
             std::string_view subjekt = "Der Tag");

// The check behind `serial`, for readers that report without throwing:
// whether jahr-monat-tag is a valid day in range, and the sentence
// `serial` throws when it is not.
enum class Tagesbefund { gueltig, ungueltig, ausserhalb };
Tagesbefund tagesbefund(std::int64_t jahr, std::int64_t monat,
                        std::int64_t tag) noexcept;
std::string tagesbefund_satz(Tagesbefund befund, std::string_view subjekt);

// The serial of `tag`, checked and refused as by `serial` above.
TDate serial(GregorianischesDatum tag, std::string_view subjekt = "Der Tag");

// "TT.MM.JJJJ". Precondition: `s` passes `im_bereich`.
std::string tmj_text(TDate s);
// The same for any fields, valid day or not: at least two digits for day
// and month, four for the year.
std::string tmj_text(const GregorianischesDatum& tag);

// "JJJJ-MM-TT". Precondition: `s` passes `im_bereich`.
std::string iso_text(TDate s);

}  // namespace jebeem
