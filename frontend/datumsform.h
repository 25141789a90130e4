// SPDX-License-Identifier: MIT
// A short date as the user's settings write it: the order of day, month
// and year and the separator between them, and the reader of a date in
// that form, which the window's date settings and the tie day's reading
// use (datumsmuster.h makes a form from the settings' pattern).
//
//   using namespace jebeem;
//   using enum Datumsfeld;
//   *lies_in_form("12/17/2270", {{monat, tag, jahr}, "/"}) == 135492
//   *lies_in_form(" 17 . 12 . 2270 ", Datumsform{}) == 135492
//   lies_in_form("31.2.2270", Datumsform{}).meldung() ==
//       "'31.2.2270' ist kein gültiges Datum."
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendar/fehler.h"
#include "calendar/serial.h"

namespace jebeem {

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
