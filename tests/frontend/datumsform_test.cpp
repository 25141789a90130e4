// SPDX-License-Identifier: MIT
#include "frontend/datumsform.h"

#include <gtest/gtest.h>

#include "calendar/jebeem.h"
#include "calendar/zitat.h"
#include "tests/testhilfe.h"

using namespace jebeem;

TEST(LiesInForm, OrderAndSeparator) {
  using enum Datumsfeld;
  const double nein = -1;
  struct Fall {
    const char* regel;
    Datumsform form;
    const char* text;
    TDate s;  // nein: refused
  } faelle[] = {
      {"German", {}, "17.12.2270", tiedatum},
      {"no leading zeros", {}, "7.1.2000", 36532},
      {"blanks around numbers", {}, " 17. 12. 2270", tiedatum},
      {"US", {{monat, tag, jahr}, "/"}, "12/17/2270", tiedatum},
      {"US order, German text", {{monat, tag, jahr}, "."}, "17.12.2270", nein},
      {"ISO order", {{jahr, monat, tag}, "-"}, "17.12.2270", nein},
      {"British separator", {{tag, monat, jahr}, "/"}, "17.12.2270", nein},
      {"no separator", {{tag, monat, jahr}, ""}, "17.12.2270", nein},
      {"several bytes", {{jahr, monat, tag}, "年"}, "2270年12年17", tiedatum},
      {"four numbers", {}, "17.12.2270.1", nein},
      {"five-digit year", {}, "17.12.22700", nein},
      {"five digits, though a day in range", {}, "17.12.02270", nein},
      {"year 0", {}, "17.12.0", nein},
      {"day 31 in November", {}, "31.11.2270", nein},
      {"empty field", {}, "17..2270", nein},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    if (f.s == nein) {
      EXPECT_EQ(
          meldung_von([&] { lies_in_form(f.text, f.form).oder_werfen(); }),
          zitiert(f.text) + " ist kein gültiges Datum.");
    } else {
      EXPECT_EQ(lies_in_form(f.text, f.form).oder_werfen(), f.s);
    }
  }
}
