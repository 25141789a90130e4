// SPDX-License-Identifier: MIT
// Years for Windows' date writer, whose dates begin in 1601: an earlier
// year is written as a later one with the same calendar.
//
//   jahr_mit_gleichem_kalender(1, 1601) == 1601     // four cycles on
//   jahr_mit_gleichem_kalender(1600, 1601) == 2000  // a leap year stays one
//   jahr_mit_gleichem_kalender(2272, 1601) == 2272  // later years stay
#pragma once

#include <chrono>
#include <cstdint>

// The first year at or after `ab` whose calendar is that of `jahr`: `jahr`
// itself when it is not before `ab`, else `jahr` moved on by whole
// 400-year cycles. 400 Gregorian years hold 146,097 days, 20,871 weeks, so
// every day of the moved year has the weekday of its day in `jahr`, and
// the leap years fall alike.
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
