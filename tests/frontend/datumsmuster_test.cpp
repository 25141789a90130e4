// SPDX-License-Identifier: MIT
// Short-date patterns as Qt's and Windows' regional settings write them.
#include "frontend/datumsmuster.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace jebeem;

namespace {
constexpr Datumsfeld T = Datumsfeld::tag, M = Datumsfeld::monat,
                     J = Datumsfeld::jahr;

// The pattern's field order and separator against the expected ones.
struct Musterfall {
  const char* muster;
  std::array<Datumsfeld, 3> reihenfolge;
  const char* trenner;  // "" reads nothing
};

void formen_pruefen(const std::vector<Musterfall>& faelle) {
  for (const Musterfall& f : faelle) {
    SCOPED_TRACE(f.muster);
    const Datumsform form = datumsform(f.muster);
    EXPECT_EQ(form.trenner, f.trenner);
    EXPECT_EQ(form.reihenfolge, f.reihenfolge);
  }
}

}  // namespace

TEST(Datumsform, OrderAndSeparator) {
  formen_pruefen({
      {"dd.MM.yyyy", {T, M, J}, "."},
      {"d.M.yy", {T, M, J}, "."},
      {"M/d/yyyy", {M, T, J}, "/"},
      {"yyyy-MM-dd", {J, M, T}, "-"},
      {"dd/MM/yyyy", {T, M, J}, "/"},
      // Blanks after the first field are no separator; names count as
      // the month; weekdays and eras are no fields.
      {"d. MMMM yyyy", {T, M, J}, "."},
      {"dddd, d. MMMM yyyy", {T, M, J}, "."},
      {"gg yyyy/MM/dd", {J, M, T}, "/"},
      {"ddd, d.M.yyyy", {T, M, J}, "."},
      // Quoted text is literal: letters in it are no fields, and a quoted
      // character can be the separator.
      {"'Tag' dd.MM.yyyy", {T, M, J}, "."},
      {"yyyy'年'M'月'd'日'", {J, M, T}, "年"},
      {"dd'.'MM'.'yyyy", {T, M, J}, "."},
      {"dd''MM''yyyy", {T, M, J}, "'"},
  });
}

// Separators of more than one byte, after blanks of any script.
TEST(Datumsform, SeparatorsOfAnyWidth) {
  formen_pruefen({
      // Blanks of other scripts, then a separator of two bytes and more.
      {"dd\u00A0\u202F·MM·yyyy", {T, M, J}, "·"},
      {"dd\U0001F4C5MM\U0001F4C5yyyy", {T, M, J}, "\U0001F4C5"},
      // Every blank Qt counts, each decoded from its UTF-8, is no
      // separator: the range ends, the line and paragraph separators, the
      // C1 next-line, the medium mathematical and the ideographic space.
      {"dd\t\r\u0085\u1680\u2000\u200A\u2028\u2029\u205F\u3000-MM-yyyy",
       {T, M, J},
       "-"},
      // A separator is read whole, whatever the lead byte of its UTF-8.
      {"dd\u07FFMM\u07FFyyyy", {T, M, J}, "\u07FF"},
      {"dd\u0800MM\u0800yyyy", {T, M, J}, "\u0800"},
      {"yyyy\uFF0FMM\uFF0Fdd", {J, M, T}, "\uFF0F"},
      {"dd\U00100000MM\U00100000yyyy", {T, M, J}, "\U00100000"},
  });
}

// Repeated fields, letters that are no separators, quotes within quoted
// text, and patterns that read nothing.
TEST(Datumsform, FieldsAndPatternsThatReadNothing) {
  formen_pruefen({
      // A field counts where it first stands; again, it is no new field.
      {"dd.dd.MM.yyyy", {T, M, J}, "."},
      {"yyyy/yy/MM/dd", {J, M, T}, "/"},
      // Every ASCII letter is a field, also those the reader has no use
      // for (A and a for the time of day, Z and z): none is a separator.
      {"ddA-MM-yyyy", {T, M, J}, "-"},
      {"ddZ-MM-yyyy", {T, M, J}, "-"},
      {"dda-MM-yyyy", {T, M, J}, "-"},
      {"ddz-MM-yyyy", {T, M, J}, "-"},
      // Two quotes inside quoted text are one quote, and the text goes on.
      {"dd' ''x'MM.yyyy", {T, M, J}, "'"},
      // Patterns that read nothing.
      {"", {}, ""},
      {"dd.MM", {T, M}, ""},
      {"dd MM yyyy", {T, M, J}, ""},
      {"ddMMyyyy", {T, M, J}, ""},
      // The separator stands between the first two fields, not later.
      {"ddMM.yyyy", {T, M, J}, ""},
      {"'dd.MM.yyyy", {}, ""},
  });
}

// What the window's date reader makes of the tie day's text under a
// user's pattern, end to end.
TEST(Datumsform, TieDayUnderPatterns) {
  EXPECT_EQ(lies_in_form("17.12.2270", datumsform("dd.MM.yyyy")).oder_werfen(),
            135492);
  EXPECT_EQ(lies_in_form("12/17/2270", datumsform("M/d/yyyy")).oder_werfen(),
            135492);
  for (const char* muster : {"M/d/yyyy", "yyyy-MM-dd", "MM.dd.yyyy", ""}) {
    SCOPED_TRACE(muster);
    EXPECT_THROW(lies_in_form("17.12.2270", datumsform(muster)).oder_werfen(),
                 Fehler);
  }
}

TEST(Muster, YearWrittenInFull) {
  struct Fall {
    const char* muster;
    const char* voll;
    const char* jahr_118;
  } faelle[] = {
      {"dd.MM.yy", "dd'.'MM'.'yyyy", "dd'.'MM'.0118'"},
      {"M/d/yyyy", "M'/'d'/'yyyy", "M'/'d'/0118'"},
      {"yyyy-MM-dd", "yyyy'-'MM'-'dd", "'0118-'MM'-'dd"},
      {"d. MMMM y", "d'. 'MMMM' 'yyyy", "d'. 'MMMM' 0118'"},
      {"dddd, d. MMMM yyyy", "dddd', 'd'. 'MMMM' 'yyyy",
       "dddd', 'd'. 'MMMM' 0118'"},
      // Quoted letters stay text; a quote in text is doubled.
      {"'y' dd.MM.yy", "'y 'dd'.'MM'.'yyyy", "'y 'dd'.'MM'.0118'"},
      {"dd''MM yy", "dd''''MM' 'yyyy", "dd''''MM' 0118'"},
      {"yyyy'年'M'月'd'日'", "yyyy'年'M'月'd'日'", "'0118年'M'月'd'日'"},
      // A letter outside the date's fields stays a field, unquoted.
      {"dd.MM.yy A", "dd'.'MM'.'yyyy' 'A", "dd'.'MM'.0118 'A"},
      // Two quotes inside quoted text: one quote, and the quote goes on.
      {"'d''M' yyyy", "'d''M 'yyyy", "'d''M 0118'"},
      {"", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.muster);
    EXPECT_EQ(mit_vollem_jahr(f.muster), f.voll);
    EXPECT_EQ(mit_jahreszahl(f.muster, 118), f.jahr_118);
  }
  EXPECT_EQ(mit_jahreszahl("d.M.yy", 1), "d'.'M'.0001'");
  EXPECT_EQ(mit_jahreszahl("d.M.yy", 9999), "d'.'M'.9999'");
}
