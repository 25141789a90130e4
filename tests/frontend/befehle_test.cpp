// SPDX-License-Identifier: MIT
// The window's two commands as the window and the page call them. Expected
// values are written out (or come from the closed form in the round trip),
// not computed by the library.
#include "frontend/befehle.h"

#include <gtest/gtest.h>

#include "tests/testhilfe.h"

using namespace jebeem;

namespace {

const Datumsform deutsch;
const Datumsform usa{{Datumsfeld::monat, Datumsfeld::tag, Datumsfeld::jahr},
                     "/"};
const char* const tie_unlesbar = "'17.12.2270' ist kein gültiges Datum.";

}  // namespace

// Every year the serials reach, so that every day converts there and back.
constexpr Jahresbereich alle_jahre{erstes_jahr, letztes_jahr};

TEST(Befehle, PickerLists) {
  const auto& tage = tagesliste();
  ASSERT_EQ(tage.size(), 15u);
  EXPECT_EQ(tage.front(), "1");
  EXPECT_EQ(tage[9], "10");
  EXPECT_EQ(tage.back(), "15");
  EXPECT_EQ(fenster_jahre.minimum, 0);
  EXPECT_EQ(fenster_jahre.maximum, 2405);
  EXPECT_EQ(alle_jahre.minimum, -29);
  EXPECT_EQ(alle_jahre.maximum, 2405);
}

TEST(Befehle, Forward) {
  struct Fall {
    const char* regel;
    TDate gewaehlt;
    Jahresbereich jahre;
    const char* text;
    Pickerwerte picker;
  } faelle[] = {
      {"tie day has the fixed text",
       135492,
       fenster_jahre,
       "1. Nargo'nargo 524 nach der Stummen Zeit",
       {0, 0, 0, 524}},
      {"day before the tie",
       135491,
       fenster_jahre,
       "15. Noctro'noctro 523 nach der stummen Zeit",
       {14, 9, 9, 523}},
      {"start selection",
       135992,
       fenster_jahre,
       "6. Vriha'vriha 524 nach der stummen Zeit",
       {5, 3, 3, 524}},
      {"last day",
       letzter_tag,
       fenster_jahre,
       "4. Noctro'thalar 2405 nach der stummen Zeit",
       {3, 9, 8, 2405}},
      {"first day, window's year field stops at 0",
       erster_tag,
       fenster_jahre,
       "11. Menkha'haerth -29 nach der stummen Zeit",
       {10, 2, 7, 0}},
      {"first day, page's year field reaches -29",
       erster_tag,
       alle_jahre,
       "11. Menkha'haerth -29 nach der stummen Zeit",
       {10, 2, 7, -29}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const Vorwaerts v = vorwaerts(f.gewaehlt, deutsch, f.jahre);
    EXPECT_EQ(v.ergebnis.text, f.text);
    EXPECT_EQ(v.picker, f.picker);
  }
  EXPECT_EQ(meldung_von([] { vorwaerts(135992, usa, fenster_jahre); }),
            tie_unlesbar);
  EXPECT_EQ(
      meldung_von([] { vorwaerts(letzter_tag + 1, deutsch, alle_jahre); }),
      "Der Tag 2958466 liegt außerhalb von 01.01.0001 bis 31.12.9999.");
}

TEST(Befehle, Reverse) {
  struct Fall {
    const char* regel;
    Pickerstand stand;
    Jahresbereich jahre;
    TDate tag;
    std::int32_t jahr;  // as read
  } faelle[] = {
      {"tie day", {"1", 0, 0, "524"}, fenster_jahre, 135492, 524},
      {"day before the tie", {"15", 9, 9, "523"}, fenster_jahre, 135491, 523},
      {"year 0", {"1", 0, 0, "0"}, fenster_jahre, -650508, 0},
      {"first day, page's range",
       {"11", 2, 7, "-29"},
       alle_jahre,
       erster_tag,
       -29},
      {"negative year in the window reads as 0",
       {"1", 0, 0, "-29"},
       fenster_jahre,
       -650508,
       0},
      {"year no number reads as the minimum",
       {"1", 0, 0, "-"},
       fenster_jahre,
       -650508,
       0},
      {"empty year reads as the minimum",
       {"1", 0, 0, ""},
       fenster_jahre,
       -650508,
       0},
      {"year above the range reads as the maximum",
       {"4", 9, 8, "5000"},
       fenster_jahre,
       letzter_tag,
       2405},
      {"blanks around the year",
       {"1", 0, 0, " 524 "},
       fenster_jahre,
       135492,
       524},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const Rueckwaerts r = rueckwaerts(f.stand, deutsch, f.jahre);
    EXPECT_EQ(r.tag, f.tag);
    EXPECT_EQ(r.datum.jahr, f.jahr);
  }
}

TEST(Befehle, ReverseRefuses) {
  const char* const namen =
      "Bitte beide Teile des Monatsnamens auswählen, den ersten und den "
      "zweiten.";
  struct Fall {
    const char* regel;
    Pickerstand stand;
    const Datumsform* form;
    const char* meldung;
  } faelle[] = {
      {"no name selected", {"1", -1, -1, "524"}, &deutsch, namen},
      {"second name missing", {"1", 3, -1, "524"}, &deutsch, namen},
      {"names checked before the settings", {"1", -1, 3, "524"}, &usa, namen},
      {"first name beyond the ten", {"1", 10, 3, "524"}, &deutsch, namen},
      {"second name beyond the ten", {"1", 3, 10, "524"}, &deutsch, namen},
      {"no day",
       {"", 3, 3, "524"},
       &deutsch,
       "Bitte einen J'ebeem-Tag von 1 bis 15 auswählen."},
      {"day 16",
       {"16", 3, 3, "524"},
       &deutsch,
       "Bitte einen J'ebeem-Tag von 1 bis 15 auswählen."},
      {"settings that cannot read the tie day",
       {"6", 3, 3, "524"},
       &usa,
       tie_unlesbar},
      {"after 31.12.9999",
       {"5", 9, 8, "2405"},
       &deutsch,
       "Das J'ebeem-Datum liegt außerhalb von 01.01.0001 bis 31.12.9999."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(meldung_von([&] { rueckwaerts(f.stand, *f.form, alle_jahre); }),
              f.meldung);
  }
}

// The page's year field says what it cannot read instead of guessing.
TEST(Befehle, PageYearField) {
  const char* const falsch =
      "Bitte ein J'ebeem-Jahr von \u221229 bis 2405 eingeben.";
  struct Fall {
    const char* regel;
    const char* jahr;
    const char* meldung;  // nullptr: read
  } faelle[] = {
      {"first year", "-29", nullptr},    {"last year", "2405", nullptr},
      {"blanks around", " 7 ", nullptr}, {"below", "-30", falsch},
      {"above", "2406", falsch},         {"empty", "", falsch},
      {"lone minus", "-", falsch},       {"exponent", "1e3", falsch},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const auto lesen = [&] {
      return rueckwaerts({"11", 2, 7, f.jahr}, deutsch, seiten_jahre);
    };
    if (f.meldung) {
      EXPECT_EQ(meldung_von(lesen), f.meldung);
    } else {
      EXPECT_EQ(lesen().datum.jahr, std::stoi(f.jahr));
    }
  }
}

// A day as a date field gives its numbers: refused in words that name it.
TEST(Befehle, ForwardFromTheDateFieldsNumbers) {
  EXPECT_EQ(vorwaerts({2272, 4, 30}, deutsch, seiten_jahre).ergebnis.text,
            "6. Vriha'vriha 524 nach der stummen Zeit");
  EXPECT_EQ(meldung_von([] {
              vorwaerts({2272, 4, 31}, deutsch, seiten_jahre);
            }),
            "Der 31.04.2272 ist kein gültiges Datum.");
  EXPECT_EQ(meldung_von([] {
              vorwaerts({10000, 1, 1}, deutsch, seiten_jahre);
            }),
            "Der 01.01.10000 liegt außerhalb von 01.01.0001 bis 31.12.9999.");
}

// What the forward command sets the pickers to, read back by the reverse
// command, is the day it came from: over the page's whole range, and over
// the window's calendar (from 01.10.1752) with the window's year field.
TEST(Befehle, PickersThereAndBack) {
  const auto zurueck = [](TDate s, Jahresbereich jahre) {
    const Pickerwerte p = vorwaerts(s, deutsch, jahre).picker;
    return rueckwaerts({tagesliste()[static_cast<std::size_t>(p.tag_position)],
                        p.monat1, p.monat2, std::to_string(p.jahr)},
                       deutsch, jahre)
        .tag;
  };
  for (TDate s = erster_tag; s <= letzter_tag; s += 9973) {
    ASSERT_EQ(zurueck(s, alle_jahre), s);
  }
  for (const TDate s : {erster_tag, erster_tag + 1, letzter_tag - 1,
                        letzter_tag, -650508.0, -650509.0}) {
    ASSERT_EQ(zurueck(s, alle_jahre), s) << s;
  }
  const TDate erster_kalendertag = -53780;  // 01.10.1752
  for (TDate s = erster_kalendertag; s <= letzter_tag; s += 9973) {
    ASSERT_EQ(zurueck(s, fenster_jahre), s);
  }
}
