// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "calendar/gang.h"
#include "calendar/jebeem.h"
#include "tests/testhilfe.h"

using namespace jebeem;
using namespace std::chrono;

namespace {

std::int64_t abwaerts_div(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
std::int64_t abwaerts_mod(std::int64_t a, std::int64_t b) {
  return a - b * abwaerts_div(a, b);
}

// The closed form of the walk: the date k days after the tie day.
JebeemDatum geschlossen(std::int64_t k) {
  return {static_cast<std::int32_t>(abwaerts_mod(k, 15) + 1),
          static_cast<std::int32_t>(abwaerts_mod(abwaerts_div(k, 150), 10)),
          static_cast<std::int32_t>(abwaerts_mod(abwaerts_div(k, 15), 10)),
          static_cast<std::int32_t>(524 + abwaerts_div(k, 1500))};
}

TDate tag(std::int32_t j, std::int32_t m, std::int32_t t) {
  return serial(GregorianischesDatum{j, m, t});
}

}  // namespace

namespace jebeem {
void PrintTo(const JebeemDatum& d, std::ostream* os) {
  *os << "(" << d.tag << ", " << d.monat1 << ", " << d.monat2 << ", " << d.jahr
      << ")";
}
void PrintTo(const GregorianischesDatum& d, std::ostream* os) {
  *os << d.jahr << "-" << d.monat << "-" << d.tag;
}
}  // namespace jebeem

TEST(Serial, KnownDays) {
  EXPECT_EQ(tag(1899, 12, 30), 0);
  EXPECT_EQ(tag(1, 1, 1), erster_tag);
  EXPECT_EQ(tag(9999, 12, 31), letzter_tag);
  EXPECT_EQ(tag(2270, 12, 17), tiedatum);
  EXPECT_EQ(tag(2272, 4, 30), 135992);
  EXPECT_EQ(gregorianisch(tiedatum), (GregorianischesDatum{2270, 12, 17}));
  EXPECT_EQ(gregorianisch(erster_tag), (GregorianischesDatum{1, 1, 1}));
  EXPECT_EQ(gregorianisch(letzter_tag), (GregorianischesDatum{9999, 12, 31}));
  // Weekdays, 0 for Sunday: 01.01.0001 was a Monday in the proleptic
  // Gregorian calendar, 17.12.2270 is a Saturday, 31.12.9999 a Friday.
  EXPECT_EQ(wochentag(erster_tag), 1);
  EXPECT_EQ(wochentag(tiedatum), 6);
  EXPECT_EQ(wochentag(letzter_tag), 5);
  EXPECT_EQ(wochentag(-1), 5);
}

TEST(Serial, RefusesInvalidDays) {
  struct Fall {
    const char* regel;
    std::int64_t jahr, monat, tag;
    const char* meldung;
  } faelle[] = {
      {"no leap day", 2023, 2, 29, "Der Tag ist kein gültiges Datum."},
      {"month 13", 2270, 13, 1, "Der Tag ist kein gültiges Datum."},
      {"day 0", 2270, 12, 0, "Der Tag ist kein gültiges Datum."},
      {"day beyond an int's narrowing", 2270, 12, 4294967297,
       "Der Tag ist kein gültiges Datum."},
      {"month beyond an int's narrowing", 2270, 4294967297, 1,
       "Der Tag ist kein gültiges Datum."},
      {"month checked before the year", 0, 13, 1,
       "Der Tag ist kein gültiges Datum."},
      {"day checked before the year", 10000, 1, 32,
       "Der Tag ist kein gültiges Datum."},
      {"year 0", 0, 12, 31,
       "Der Tag liegt außerhalb von 01.01.0001 bis 31.12.9999."},
      {"year 10000", 10000, 1, 1,
       "Der Tag liegt außerhalb von 01.01.0001 bis 31.12.9999."},
      {"year beyond an int", 4294969296, 1, 1,
       "Der Tag liegt außerhalb von 01.01.0001 bis 31.12.9999."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(meldung_von([&] { serial(f.jahr, f.monat, f.tag); }), f.meldung);
  }
  // Readers name what they read.
  EXPECT_EQ(meldung_von([] { serial(2023, 2, 29, "'29.02.2023'"); }),
            "'29.02.2023' ist kein gültiges Datum.");
  EXPECT_EQ(meldung_von([] {
              serial(GregorianischesDatum{0, 12, 31});
            }),
            "Der Tag liegt außerhalb von 01.01.0001 bis 31.12.9999.");
}

TEST(Serial, RangeAndTexts) {
  EXPECT_EQ(bereichstext(), "01.01.0001 bis 31.12.9999");
  EXPECT_EQ(tmj_text(135491), "16.12.2270");
  EXPECT_EQ(tmj_text(-650508), "19.12.0118");
  EXPECT_EQ(iso_text(135492), "2270-12-17");
  EXPECT_EQ(iso_text(erster_tag), "0001-01-01");
  EXPECT_EQ(iso_text(letzter_tag), "9999-12-31");
  EXPECT_TRUE(im_bereich(erster_tag));
  EXPECT_TRUE(im_bereich(letzter_tag));
  EXPECT_FALSE(im_bereich(erster_tag - 1));
  EXPECT_FALSE(im_bereich(letzter_tag + 1));
  EXPECT_FALSE(im_bereich(0.5));
  EXPECT_FALSE(im_bereich(std::numeric_limits<double>::quiet_NaN()));
}

TEST(Tagesschritt, NormalUse) {
  struct Fall {
    JebeemDatum d;
    bool normal;
  } faelle[] = {
      {{1, 0, 0, 524}, true},   {{15, 9, 9, -29}, true},
      {{0, 0, 0, 524}, false},  {{16, 0, 0, 524}, false},
      {{1, -1, 0, 524}, false}, {{1, 0, 10, 524}, false},
      {{1, 10, 0, 524}, false}, {{1, 0, -1, 524}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::PrintToString(f.d));
    EXPECT_EQ(f.d.im_normalen_gebrauch(), f.normal);
  }
#if GTEST_HAS_DEATH_TEST
  // Debug builds stop a step from a date outside normal use.
  EXPECT_DEBUG_DEATH(naechster_tag({16, 0, 0, 524}), "im_normalen_gebrauch");
  EXPECT_DEBUG_DEATH(vorheriger_tag({1, -1, -1, 524}), "im_normalen_gebrauch");
#endif
}

TEST(Tagesschritt, Table) {
  struct Fall {
    const char* regel;
    JebeemDatum vorher, nachher;
  } faelle[] = {
      {"day within month", {1, 0, 0, 524}, {2, 0, 0, 524}},
      {"second part moves first", {15, 0, 0, 524}, {1, 0, 1, 524}},
      {"ten months on, first part moves", {15, 0, 9, 524}, {1, 1, 0, 524}},
      {"year turns", {15, 9, 9, 524}, {1, 0, 0, 525}},
      {"negative year", {15, 9, 9, -1}, {1, 0, 0, 0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(naechster_tag(f.vorher), f.nachher);
    EXPECT_EQ(vorheriger_tag(f.nachher), f.vorher);
  }
}

TEST(Datumstext, Table) {
  struct Fall {
    const char* regel;
    JebeemDatum datum;
    const char* text;
  } faelle[] = {
      {"repeated name",
       {6, 3, 3, 524},
       "6. Vriha'vriha 524 nach der stummen Zeit"},
      {"one-digit day",
       {1, 0, 1, 524},
       "1. Nargo'deihu 524 nach der stummen Zeit"},
      {"last names",
       {15, 9, 8, 523},
       "15. Noctro'thalar 523 nach der stummen Zeit"},
      {"year above 1000",
       {1, 0, 0, 1001},
       "1. Nargo'nargo 1001 nach der stummen Zeit"},
      {"negative year",
       {2, 4, 5, -17},
       "2. Auethn'kahleh -17 nach der stummen Zeit"},
      {"tie day via text, lower case",
       {1, 0, 0, 524},
       "1. Nargo'nargo 524 nach der stummen Zeit"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(datumstext(f.datum), f.text);
  }
  EXPECT_EQ(meldung_von([] {
              datumstext({1, -1, 0, 524});
            }),
            "Der Monat -1/0 hat keinen Namen.");
  EXPECT_EQ(meldung_von([] {
              datumstext({1, 0, 10, 524});
            }),
            "Der Monat 0/10 hat keinen Namen.");
}

TEST(Monat, TitleDaysAndNeighbours) {
  EXPECT_EQ(monatstitel({6, 3, 3, 524}), "Vriha'vriha 524");
  EXPECT_EQ(monatstitel({1, 2, 7, -29}), "Menkha'haerth -29");
  // A name position outside 0..9 names no month.
  EXPECT_EQ(meldung_von([] {
              monatstitel({1, 10, 0, 524});
            }),
            "Der Monat 10/0 hat keinen Namen.");
  EXPECT_EQ(meldung_von([] {
              monatstitel({1, 0, -1, 524});
            }),
            "Der Monat 0/-1 hat keinen Namen.");
  const auto tie = monatstage({9, 0, 0, 524});
  EXPECT_EQ(tie[0], tiedatum);
  EXPECT_EQ(tie[14], tiedatum + 14);
  const auto anfang = monatstage({1, 2, 7, -29});
  EXPECT_FALSE(anfang[9]);
  EXPECT_EQ(anfang[10], erster_tag);
  const auto ende = monatstage({1, 9, 8, 2405});
  EXPECT_EQ(ende[3], letzter_tag);
  EXPECT_FALSE(ende[4]);
  struct Fall {
    const char* regel;
    JebeemDatum von;
    int monate;
    JebeemDatum nach;
  } faelle[] = {
      {"next, second part moves", {6, 3, 3, 524}, 1, {1, 3, 4, 524}},
      {"previous", {6, 3, 3, 524}, -1, {1, 3, 2, 524}},
      {"into the next year", {9, 9, 9, 524}, 1, {1, 0, 0, 525}},
      {"into the year before", {1, 0, 0, 524}, -1, {1, 9, 9, 523}},
      {"below year 0", {1, 0, 0, 0}, -1, {1, 9, 9, -1}},
      {"a year on", {1, 4, 2, -3}, 100, {1, 4, 2, -2}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(anderer_monat(f.von, f.monate), f.nach);
  }
}

TEST(NachJebeem, KnownDays) {
  // tests/bekannte_tage.tsv: the published days and days computed once
  // outside the program.
  for (const BekannterTag& t : bekannte_tage()) {
    SCOPED_TRACE(t.regel);
    const Ergebnis e = nach_jebeem(tag(t.jahr, t.monat, t.tag), tiedatum);
    EXPECT_EQ(e.datum,
              (JebeemDatum{t.j_tag, t.j_monat1, t.j_monat2, t.j_jahr}));
    EXPECT_EQ(e.text, t.text);
  }
  // The years the serials reach, as the pickers take them.
  EXPECT_EQ(nach_jebeem(letzter_tag, tiedatum).datum.jahr, 2405);
  EXPECT_EQ(nach_jebeem(erster_tag, tiedatum).datum.jahr, -29);
  EXPECT_EQ(letztes_jahr, 2405);
  EXPECT_EQ(erstes_jahr, -29);
}

TEST(NachJebeem, OtherTieDay) {
  // The caller supplies the tie day; the walk starts there.
  EXPECT_EQ(nach_jebeem(100, 100).text, tietag_text);
  EXPECT_EQ(nach_jebeem(99, 100).datum, (JebeemDatum{15, 9, 9, 523}));
}

TEST(NachJebeem, RefusesWhatIsNoDay) {
  const TDate schlecht[] = {
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      135492.5,
      -0.25,
      erster_tag - 1,
      letzter_tag + 1,
      1e300,
      -1e18,
  };
  for (const TDate s : schlecht) {
    SCOPED_TRACE(s);
    EXPECT_THROW(nach_jebeem(s, tiedatum), Fehler);
    EXPECT_THROW(nach_jebeem(tiedatum, s), Fehler);
  }
  EXPECT_EQ(meldung_von([] { nach_jebeem(135492.5, tiedatum); }),
            "Der Tag 135492.5 ist kein ganzer Tag.");
  EXPECT_EQ(meldung_von([] { nach_jebeem(letzter_tag + 1, tiedatum); }),
            "Der Tag 2958466 liegt außerhalb von 01.01.0001 bis 31.12.9999.");
  EXPECT_EQ(meldung_von([] {
              nach_jebeem(std::numeric_limits<double>::infinity(), tiedatum);
            }),
            "Der Tag ist keine Zahl.");
}

TEST(NachGregorianisch, KnownDays) {
  for (const BekannterTag& t : bekannte_tage()) {
    SCOPED_TRACE(t.regel);
    EXPECT_EQ(
        nach_gregorianisch(
            JebeemDatum{t.j_tag, t.j_monat1, t.j_monat2, t.j_jahr}, tiedatum),
        tag(t.jahr, t.monat, t.tag));
  }
}

TEST(NachGregorianisch, FieldsAsTheyCome) {
  struct Fall {
    const char* regel;
    JebeemDatum datum;
    TDate s;
  } faelle[] = {
      {"no names selected subtract 165", {1, -1, -1, 524}, 135327},
      {"day out of normal range taken as it comes", {16, 0, 0, 524}, 135507},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(nach_gregorianisch(f.datum, tiedatum), f.s);
  }
  // Only the whole-day part of the tie day counts.
  EXPECT_EQ(nach_gregorianisch({1, 0, 0, 524}, 135492.75), 135492);
  EXPECT_EQ(nach_gregorianisch({1, 0, 0, 524}, -0.5), 0);
  EXPECT_EQ(gregorianisch(-650508), (GregorianischesDatum{118, 12, 19}));
}

TEST(NachGregorianisch, RefusesResultsOutsideTheSerials) {
  constexpr auto gross = std::numeric_limits<std::int32_t>::max();
  constexpr auto klein = std::numeric_limits<std::int32_t>::min();
  const JebeemDatum schlecht[] = {
      {1, 0, 0, 2406},
      {5, 9, 8, 2405},  // the day after 31.12.9999
      {1, 0, 0, -30},
      {gross, gross, gross, gross},
      {klein, klein, klein, klein},
      {1, 0, 0, gross},
      {1, 0, 0, klein},
      {gross, 0, 0, 524},
  };
  for (const JebeemDatum& d : schlecht) {
    SCOPED_TRACE(testing::PrintToString(d));
    EXPECT_THROW(nach_gregorianisch(d, tiedatum), Fehler);
  }
  EXPECT_EQ(meldung_von([] {
              nach_gregorianisch({1, 0, 0, 2406}, tiedatum);
            }),
            "Das J'ebeem-Datum liegt außerhalb von 01.01.0001 bis 31.12.9999.");
  EXPECT_EQ(meldung_von([] {
              nach_gregorianisch({1, 0, 0, 524},
                                 std::numeric_limits<double>::quiet_NaN());
            }),
            "Das Bezugsdatum ist keine Zahl.");
  EXPECT_EQ(meldung_von([] {
              nach_gregorianisch({1, 0, 0, 524}, 3e6);
            }),
            "Das Bezugsdatum liegt außerhalb von 01.01.0001 bis 31.12.9999.");
}

// Every day of the serial range: the walk agrees with the closed form and
// the reverse conversion gives the day back. Walking each day from the tie
// day would take days of computing; instead one walk reaches the first day,
// and from there each day follows from the one before by one step, which is
// what the walk to it does (next day undoes previous day).
TEST(Rundweg, EveryDayOfTheRange) {
  Ergebnis e = nach_jebeem(erster_tag, tiedatum);
  for (TDate s = erster_tag; s <= letzter_tag; ++s) {
    const JebeemDatum erwartet =
        geschlossen(static_cast<std::int64_t>(s - tiedatum));
    if (e.datum != erwartet) {
      FAIL() << "day " << s;
    }
    if (nach_gregorianisch(e.datum, tiedatum) != s) {
      FAIL() << "round trip " << s;
    }
    e.datum = naechster_tag(e.datum);
  }
}

// The real walk, at a spread of days over the range (each walk is up to
// 2.8 million steps).
TEST(Rundweg, WalkAgreesWithClosedFormAcrossTheRange) {
  for (TDate s = erster_tag; s <= letzter_tag; s += 9973) {
    const Ergebnis e = nach_jebeem(s, tiedatum);
    ASSERT_EQ(e.datum, geschlossen(static_cast<std::int64_t>(s - tiedatum)))
        << s;
    ASSERT_EQ(nach_gregorianisch(e.datum, tiedatum), s);
    ASSERT_EQ(e.text, datumstext(e.datum));
  }
}

// Each day around the tie, walked on its own, is the day the closed form
// gives: a calendar shifted by a day, or one that repeats or skips a day
// at the tie, fails here.
TEST(Rundweg, EachDayAroundTheTieAlone) {
  for (TDate s = tiedatum - 3000; s <= tiedatum + 3000; ++s) {
    ASSERT_EQ(nach_jebeem(s, tiedatum).datum,
              geschlossen(static_cast<std::int64_t>(s - tiedatum)))
        << s;
  }
}

// Many days at once, one walk each way: the same as each day alone, on a
// seeded random batch over the whole range with repeats, both ends and the
// tie day; and the batch refuses what a single day refuses.
TEST(NachJebeemViele, SameAsEachDayAlone) {
  std::mt19937 zufall(20261215);
  std::uniform_int_distribution<int> tag(static_cast<int>(erster_tag),
                                         static_cast<int>(letzter_tag));
  std::vector<TDate> tage = {tiedatum, letzter_tag, erster_tag, tiedatum - 1,
                             tiedatum + 1};
  for (int i = 0; i < 400; ++i) tage.push_back(tag(zufall));
  tage.push_back(tage[7]);
  const std::vector<Ergebnis> viele = nach_jebeem(tage, tiedatum);
  ASSERT_EQ(viele.size(), tage.size());
  for (std::size_t i = 0; i < tage.size(); ++i) {
    const Ergebnis allein = nach_jebeem(tage[i], tiedatum);
    ASSERT_EQ(viele[i].datum, allein.datum) << tage[i];
    ASSERT_EQ(viele[i].text, allein.text) << tage[i];
  }
  EXPECT_TRUE(nach_jebeem(std::vector<TDate>{}, tiedatum).empty());
  EXPECT_THROW(nach_jebeem(std::vector<TDate>{1, letzter_tag + 1}, tiedatum),
               Fehler);
}

// The batch stays linear: its walks take as many single-day steps as its
// farthest day after the tie day plus its farthest day before it, however
// its days are ordered, and its sort makes as many passes over 20,000
// days as over one. (Counted, not timed: a sort that leaves the days out
// of order still gives every right date, by walking to and fro.) The
// batch is counted through the very walk jebeem_daten runs (gang.h).
namespace {

// What a batch cost: the single-day steps of its walks and the passes of
// its sort over the days.
struct Aufwand {
  std::uint64_t schritte = 0;
  std::uint64_t sortierlaeufe = 0;

  void gegangen(std::uint64_t n) { schritte += n; }
  void sortiert() { ++sortierlaeufe; }
};

}  // namespace

TEST(NachJebeemViele, StaysLinear) {
  std::mt19937 zufall(20261216);
  const auto zufaellig = [&](TDate von, TDate bis, std::size_t anzahl) {
    std::uniform_int_distribution<int> tag(static_cast<int>(von),
                                           static_cast<int>(bis));
    std::vector<TDate> tage(anzahl);
    for (TDate& s : tage) s = tag(zufall);
    return tage;
  };
  std::vector<TDate> fallend = zufaellig(tiedatum, letzter_tag, 5000);
  std::sort(fallend.begin(), fallend.end(), std::greater<>());
  std::vector<TDate> wechselnd;
  for (int i = 0; i < 5000; ++i) {
    wechselnd.push_back(i % 2 ? erster_tag + i : letzter_tag - i);
  }
  struct Fall {
    const char* regel;
    std::vector<TDate> tage;
  } faelle[] = {
      {"20,000 random days over the whole range",
       zufaellig(erster_tag, letzter_tag, 20000)},
      {"after the tie day only, latest first", fallend},
      {"far and near on both sides by turns", wechselnd},
      {"one day again and again", std::vector<TDate>(5000, erster_tag)},
  };
  Aufwand einer;
  gang::jebeem_daten(std::vector<TDate>{tiedatum + 7}, tiedatum, einer);
  EXPECT_EQ(einer.schritte, 7u);
  EXPECT_LE(einer.sortierlaeufe, 3u);  // digits of 8 bits or more
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    Aufwand aufwand;
    EXPECT_EQ(gang::jebeem_daten(f.tage, tiedatum, aufwand),
              jebeem_daten(f.tage, tiedatum));
    const auto [frueh, spaet] =
        std::minmax_element(f.tage.begin(), f.tage.end());
    const auto weitester = [](TDate a, TDate b) {
      return static_cast<std::uint64_t>(std::max(0.0, b - a));
    };
    EXPECT_EQ(aufwand.schritte,
              weitester(tiedatum, *spaet) + weitester(*frueh, tiedatum));
    EXPECT_EQ(aufwand.sortierlaeufe, einer.sortierlaeufe);
  }
}
