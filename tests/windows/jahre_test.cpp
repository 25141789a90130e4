// SPDX-License-Identifier: MIT
// The years Windows' date writer is given for days before 1601, checked
// natively against std::chrono's own calendar.
#include "windows/jahre.h"

#include <gtest/gtest.h>

#include <chrono>

// Date writers that cannot hold years before 1601 write a year with the
// same calendar instead. Checked against std::chrono's own calendar: for
// every year it moves, each month keeps its length and the weekday of its
// first day.
TEST(JahrMitGleichemKalender, KeepsWeekdaysAndMonthLengths) {
  using namespace std::chrono;
  struct Fall {
    const char* regel;
    std::int64_t jahr, erwartet;
  } faelle[] = {
      {"the first year moves by four cycles", 1, 1601},
      {"a leap year stays one", 1600, 2000},
      {"a century that is no leap year", 1500, 1900},
      {"two cycles when one falls short", 1200, 2000},
      {"one cycle when it reaches 1601", 1201, 1601},
      {"1601 itself stays", 1601, 1601},
      {"later years stay", 2272, 2272},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(jahr_mit_gleichem_kalender(f.jahr, 1601), f.erwartet);
  }
  for (int j = 1; j < 1601; ++j) {
    const std::int64_t ziel = jahr_mit_gleichem_kalender(j, 1601);
    ASSERT_GE(ziel, 1601) << j;
    ASSERT_LT(ziel, 2001) << j;
    for (unsigned m = 1; m <= 12; ++m) {
      const year_month vorher{year{j}, month{m}};
      const year_month nachher{year{static_cast<int>(ziel)}, month{m}};
      ASSERT_EQ((vorher / last).day(), (nachher / last).day()) << j << "-" << m;
      ASSERT_EQ(weekday{sys_days{vorher / 1}}, weekday{sys_days{nachher / 1}})
          << j << "-" << m;
    }
  }
}
