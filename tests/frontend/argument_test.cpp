// SPDX-License-Identifier: MIT
#include "frontend/argument.h"

#include <gtest/gtest.h>

#include "calendar/jebeem.h"
#include "tests/testhilfe.h"

using namespace jebeem;

TEST(LiesDatum, Keywords) {
  struct Fall {
    const char* text;
    TDate heute, s;
  } faelle[] = {
      {"heute", 135992, 135992},    {"gestern", 135992, 135991},
      {"morgen", 135992, 135993},   {"Heute", 135992, 135992},
      {"GESTERN", 135992, 135991},  {"2270-12-17", 135992, 135492},
      {"morgen", 2958464, 2958465}, {"gestern", -693592, -693593},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(lies_datum(f.text, f.heute).oder_werfen(), f.s);
  }
  EXPECT_EQ(
      meldung_von([] { lies_datum("morgen", letzter_tag).oder_werfen(); }),
      "'morgen' liegt außerhalb von 01.01.0001 bis 31.12.9999.");
  EXPECT_THROW(lies_datum("gestern", erster_tag).oder_werfen(), Fehler);
  EXPECT_THROW(lies_datum("übermorgen", 135992).oder_werfen(), Fehler);
  // Read as a day is: formatting marks passed over, blanks around.
  EXPECT_EQ(lies_datum(" heute\u00A0", 135992).oder_werfen(), 135992);
  EXPECT_EQ(lies_datum("\u200Egest\u200Bern\u2069", 135992).oder_werfen(),
            135991);
  EXPECT_THROW(lies_datum("heu te", 135992).oder_werfen(), Fehler);
  EXPECT_THROW(lies_datum("heute\xE2", 135992).oder_werfen(), Fehler);
  EXPECT_FALSE(tageswort("heutee"));
  EXPECT_FALSE(tageswort("gesterngestern"));
}

TEST(LeeresArgument, EmptyOrBlanksOnly) {
  EXPECT_EQ(leeres_argument(""), "Ein Argument ist leer.");
  EXPECT_EQ(leeres_argument(" \t\u00A0"), "Ein Argument enthält nur Leerraum.");
}
