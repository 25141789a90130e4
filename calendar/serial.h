// SPDX-License-Identifier: MIT
// Gregorian days as date serials.
//
// A date serial (`TDate`) counts days since 30 December 1899 (day 0) in the
// proleptic Gregorian calendar, the OLE Automation convention. A fraction
// would be a time of day; this library works on whole days only. Serials
// run from 1 January 0001 (`erster_tag`, -693593) to 31 December 9999
// (`letzter_tag`, 2958465).
//
//   using namespace std::chrono;
//   const jebeem::TDate s = jebeem::serial(2272, 4, 30);
//   s == 135992
//   jebeem::gregorianisch(s) == 2272y / April / 30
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

// Day 0 of the serials, 30 December 1899.
inline constexpr std::chrono::sys_days serial_epoche{
    std::chrono::year{1899} / std::chrono::December / 30};

// The serial of a calendar day, unchecked. Precondition: tag.ok().
constexpr TDate tagesserial(std::chrono::year_month_day tag) noexcept {
  return static_cast<TDate>(
      (std::chrono::sys_days{tag} - serial_epoche).count());
}

// The range of date serials: 1 January 0001 to 31 December 9999.
inline constexpr TDate erster_tag = -693593;
inline constexpr TDate letzter_tag = 2958465;
static_assert(erster_tag ==
              tagesserial(std::chrono::year{1} / std::chrono::January / 1));
static_assert(letzter_tag == tagesserial(std::chrono::year{9999} /
                                         std::chrono::December / 31));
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
std::chrono::year_month_day gregorianisch(TDate s) noexcept;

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
TDate serial(std::chrono::year_month_day tag);

// "TT.MM.JJJJ". Precondition: `s` passes `im_bereich`.
std::string tmj_text(TDate s);
// The same for any three numbers, valid day or not: at least two digits
// for day and month, four for the year.
std::string tmj_text(std::int64_t jahr, std::int64_t monat, std::int64_t tag);

// The first year at or after `ab` whose calendar is that of `jahr`: `jahr`
// itself when it is not before `ab`, else `jahr` moved on by whole
// 400-year cycles. 400 Gregorian years hold 146,097 days, 20,871 weeks, so
// every day of the moved year has the weekday of its day in `jahr`, and
// the leap years fall alike. For date writers that cannot hold early
// years, such as Windows' before 1601.
constexpr std::int64_t jahr_mit_gleichem_kalender(std::int64_t jahr,
                                                  std::int64_t ab) noexcept {
  constexpr std::int64_t zyklus = 400;
  static_assert(
      (std::chrono::sys_days{std::chrono::year{2000 + zyklus} / 1 / 1} -
       std::chrono::sys_days{std::chrono::year{2000} / 1 / 1})
              .count() %
          7 ==
      0);
  return jahr >= ab ? jahr
                    : jahr + zyklus * ((ab - jahr + zyklus - 1) / zyklus);
}

// "JJJJ-MM-TT". Precondition: `s` passes `im_bereich`.
std::string iso_text(TDate s);

}  // namespace jebeem
