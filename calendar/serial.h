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
//   const TDate s = jebeem::serial(year{2272} / April / 30);  // 135992
//   const year_month_day t = jebeem::gregorianisch(s);        // 2272-04-30
//
// `pruefe_serial` is the one place that decides whether a serial is a day
// in range; `gregorianisch` trusts that it was called.
#pragma once

#include <chrono>

#include "fehler.h"

namespace jebeem {

// Days since 30 December 1899.
using TDate = double;

// The range of date serials: 1 January 0001 to 31 December 9999.
inline constexpr TDate erster_tag = -693593;
inline constexpr TDate letzter_tag = 2958465;

// Throws Fehler unless `s` is a finite whole-day serial in
// erster_tag..letzter_tag.
void pruefe_serial(TDate s);

// The calendar day of a serial.
// Precondition: `s` passes `pruefe_serial`.
std::chrono::year_month_day gregorianisch(TDate s) noexcept;

// The serial of a calendar day. Throws Fehler for an invalid day (say
// 29 February 2023) or one outside 0001-01-01..9999-12-31.
TDate serial(std::chrono::year_month_day tag);

}  // namespace jebeem
