// SPDX-License-Identifier: MIT
// Short-date patterns as the user's regional settings give them, e.g.
// "dd.MM.yyyy", "M/d/yy", "yyyy-MM-dd" or "d. MMMM yyyy". Qt's and
// Windows' patterns share what is read here: runs of one ASCII letter are
// fields ("d" and "dd" the day, "M" to "MMMM" the month, "y" to "yyyy"
// the year; "ddd", "dddd", "gg" and the like no field of the date
// reader), text in single quotes is literal ('' is one quote, inside
// quotes too), and every other character is literal as it stands.
// Patterns and results are UTF-8.
//
//   using namespace jebeem;
//   using enum Datumsfeld;
//   datumsform("dd.MM.yy") == Datumsform{{tag, monat, jahr}, "."}
//   datumsform("M/d/yy") == Datumsform{{monat, tag, jahr}, "/"}
//   mit_vollem_jahr("dd.MM.yy") == "dd'.'MM'.'yyyy"
//   mit_jahreszahl("dd.MM.yy", 118) == "dd'.'MM'.0118'"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/datumsform.h"

namespace jebeem {

// The order of day, month and year in `muster`, and the separator: the
// first character that is no blank between the first two fields. A
// pattern without all three fields or without a separator gives a form
// whose separator is empty, which reads nothing (lies_in_form).
Datumsform datumsform(std::string_view muster);

// `muster` with every year field written in full ("yyyy"), every other
// field as it is, and all literal text quoted so that it stays literal.
std::string mit_vollem_jahr(std::string_view muster);

// `muster` with every year field replaced by the literal number `jahr` in
// four digits (at least), for a date writer that cannot hold that year
// itself; the rest as mit_vollem_jahr writes it. Precondition: jahr >= 0.
std::string mit_jahreszahl(std::string_view muster, std::int32_t jahr);

}  // namespace jebeem
