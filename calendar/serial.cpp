// SPDX-License-Identifier: MIT
#include "serial.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace jebeem {

namespace {

// 30 December 1899, day 0 of the serials.
constexpr std::chrono::sys_days serial_epoche{std::chrono::year{1899} /
                                              std::chrono::December / 30};

std::string serial_text(TDate s) {
  // Enough digits to show what was given, without a long tail of zeros.
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.17g", s);
  return puffer;
}

}  // namespace

void pruefe_serial(TDate s) {
  if (!std::isfinite(s)) {
    throw Fehler("Der Tag ist keine Zahl");
  }
  if (s != std::trunc(s)) {
    throw Fehler("Der Tag " + serial_text(s) + " ist kein ganzer Tag");
  }
  if (s < erster_tag || s > letzter_tag) {
    throw Fehler("Der Tag " + serial_text(s) +
                 " liegt außerhalb von 01.01.0001 bis 31.12.9999");
  }
}

std::chrono::year_month_day gregorianisch(TDate s) noexcept {
  return std::chrono::year_month_day{serial_epoche +
                                     std::chrono::days{static_cast<int>(s)}};
}

TDate serial(std::chrono::year_month_day tag) {
  if (!tag.ok() || tag.year() < std::chrono::year{1} ||
      tag.year() > std::chrono::year{9999}) {
    throw Fehler(
        "Der Tag ist kein gültiges Datum zwischen 01.01.0001 und "
        "31.12.9999");
  }
  return static_cast<TDate>(
      (std::chrono::sys_days{tag} - serial_epoche).count());
}

}  // namespace jebeem
