// SPDX-License-Identifier: MIT
#include "calendar/lesen.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "calendar/utf8.h"
#include "tests/testhilfe.h"

using namespace jebeem;

TEST(LiesGregorianisch, GoodInput) {
  struct Fall {
    const char* text;
    TDate s;
  } faelle[] = {
      {"2270-12-17", 135492},
      {"17.12.2270", 135492},
      {"0001-01-01", -693593},
      {"01.01.0001", -693593},
      {"9999-12-31", 2958465},
      {"31.12.9999", 2958465},
      {"2000-02-29", 36585},
      {"1899-12-30", 0},
      // The German form as people write it: one-digit day and month.
      {"1.1.2000", 36526},
      {"30.4.2272", 135992},
      {"01.1.2000", 36526},
      {"1.01.2000", 36526},
      // ISO with one-digit month and day, too.
      {"2270-12-7", 135482},
      {"2000-1-1", 36526},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(lies_gregorianisch(f.text).oder_werfen(), f.s);
  }
}

TEST(LiesGregorianisch, BadInput) {
  struct Fall {
    const char* text;
    const char* meldung;
  } faelle[] = {
      {"2023-02-29", "'2023-02-29' ist kein gültiges Datum."},
      {"2270-13-01", "'2270-13-01' ist kein gültiges Datum."},
      {"00.12.2270", "'00.12.2270' ist kein gültiges Datum."},
      {"0000-12-31",
       "'0000-12-31' liegt außerhalb von 01.01.0001 bis 31.12.9999."},
      {"17.12.02270",
       "'17.12.02270' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"2270-012-07",
       "'2270-012-07' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"270-12-07",
       "'270-12-07' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"1.1.00",
       "'1.1.00' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"001.1.2000",
       "'001.1.2000' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"..2000",
       "'..2000' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"1.1.2000.",
       "'1.1.2000.' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"31.4.2272", "'31.4.2272' ist kein gültiges Datum."},
      {"2270/12/17",
       "'2270/12/17' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"+270-12-17",
       "'+270-12-17' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"2270-1a-17",
       "'2270-1a-17' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"", "'' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."},
      {"17.12.2270\x1b",
       "'17.12.2270\\x1B' ist kein Datum der Form JJJJ-MM-TT oder "
       "TT.MM.JJJJ."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(meldung_von([&] { lies_gregorianisch(f.text).oder_werfen(); }),
              f.meldung);
  }
}

// A year beyond 9999 or before 1, in either form, is named as such; the
// month or day, when wrong, is named first, whatever the year.
TEST(LiesGregorianisch, YearsOutOfRange) {
  const char* ausserhalb[] = {
      "1.1.10000",        "01.01.10000",
      "10000-01-01",      "31.12.99999",
      "01.01.0000",       "0000-1-1",
      "-0001-01-01",      "-2272-04-30",
      "\u22120001-12-31", "1.1.100000000000000000000000000",
  };
  for (const char* text : ausserhalb) {
    SCOPED_TRACE(text);
    EXPECT_EQ(
        meldung_von([&] { lies_gregorianisch(text).oder_werfen(); }),
        zitiert(text) + " liegt außerhalb von 01.01.0001 bis 31.12.9999.");
  }
  const char* ungueltig[] = {"0000-00-01", "0000-13-01", "10000-00-01",
                             "32.1.10000", "-0001-02-32"};
  for (const char* text : ungueltig) {
    SCOPED_TRACE(text);
    EXPECT_EQ(meldung_von([&] { lies_gregorianisch(text).oder_werfen(); }),
              zitiert(text) + " ist kein gültiges Datum.");
  }
  // A year of more than four digits that starts with 0, and a "+", stay
  // no form.
  for (const char* text : {"1.1.01000", "01000-01-01", "+2272-04-30",
                           "1.1.-2272", "--2272-04-30"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(
        meldung_von([&] { lies_gregorianisch(text).oder_werfen(); }),
        zitiert(text) + " ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.");
  }
}

// Dates as other programs hand them over: invisible formatting marks
// anywhere, digits of any script, the other dashes and dots. Nothing else
// is taken.
TEST(LiesGregorianisch, AsPasted) {
  struct Fall {
    const char* regel;
    const char* text;
    TDate s;
  } faelle[] = {
      {"left-to-right mark before each part (Windows)",
       "\u200E17.\u200E12.\u200E2270", 135492},
      {"right-to-left marks around", "\u200F2272-04-30\u200F", 135992},
      {"Arabic letter mark before, isolates around",
       "\u061C\u2066\u200E30.04.2272\u2069", 135992},
      {"first-strong isolate and pop", "\u206830.04.2272\u2069", 135992},
      {"zero-width space and joiner, byte-order mark, soft hyphen",
       "\uFEFF3\u200B0.0\u200D4.22\u00AD72", 135992},
      {"tag characters, the last Cf", "30.04.2272\U000E0001\U000E007F", 135992},
      {"marks outside blanks", "\u200E 30.04.2272 \u200F", 135992},
      {"Arabic-Indic digits", "٣٠.٠٤.٢٢٧٢", 135992},
      {"Persian digits", "۲۲۷۲-۰۴-۳۰", 135992},
      {"Devanagari digits", "२२७२-०४-३०", 135992},
      {"full-width digits", "３０.０４.２２７２", 135992},
      {"full-width digits and dots", "３０．０４．２２７２", 135992},
      {"full-width hyphen-minus", "２２７２－０４－３０", 135992},
      {"mathematical digits, the last of five blocks in a row",
       "\U0001D7F9\U0001D7F6.\U0001D7F6\U0001D7FA.\U0001D7F8"
       "\U0001D7F8\U0001D7FD\U0001D7F8",
       135992},
      {"segmented digits, the last block", "\U0001FBF3\U0001FBF0.04.2272",
       135992},
      {"digits of scripts mixed", "3٠.०4.２272", 135992},
      {"hyphen U+2010", "2272\u201004\u201030", 135992},
      {"non-breaking hyphen U+2011", "2272\u201104\u201130", 135992},
      {"figure dash U+2012", "2272\u201204\u201230", 135992},
      {"en dash U+2013", "2272\u201304\u201330", 135992},
      {"minus sign U+2212", "2272\u221204\u221230", 135992},
      {"small hyphen-minus U+FE63", "2272\uFE6304\uFE6330", 135992},
      {"comma from a phone's number pad", "30,04,2272", 135992},
      {"Arabic decimal separator", "٣٠٫٠٤٫٢٢٧٢", 135992},
      {"no-break spaces around", "\u00A030.04.2272\u3000", 135992},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(lies_gregorianisch(f.text).oder_werfen(), f.s);
  }
}

// What only looks like a pasted date is still refused as no date.
TEST(LiesGregorianisch, PastedLookalikesRefused) {
  struct Fall {
    const char* regel;
    const char* text;
  } faelle[] = {
      {"a letter", "30.04.2272a"},
      {"a month's name", "30. April 2272"},
      {"two days", "30.04.2272 01.05.2272"},
      {"a time of day", "30.04.2272 12:00"},
      {"ISO time of day", "2272-04-30T12:00"},
      {"a blank within", "30. 04.2272"},
      {"a zero-width no-break space is no blank between days",
       "30.04.2272\uFEFF01.05.2272"},
      {"superscript digits are no decimal digits", "30.04.²²⁷²"},
      {"circled digits", "30.04.2272\u2460"},
      {"ideographic full stop", "30。04。2272"},
      {"a dash of another kind (em dash)", "2272\u201404\u201430"},
      {"a combining grapheme joiner is no formatting mark", "30.04.2272\u034F"},
      {"a broken sequence", "30.04.2272\xE2\x80"},
      {"only marks", "\u200E\u200F"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(lies_gregorianisch(f.text).meldung(),
              zitiert(f.text) +
                  " ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.");
  }
}

// A refusal quotes the text as it came, marks and all.
TEST(LiesGregorianisch, RefusalQuotesThePastedText) {
  EXPECT_EQ(lies_gregorianisch("\u200E31.\u200E04.\u200E2272").meldung(),
            "'\\xE2\\x80\\x8E31.\\xE2\\x80\\x8E04.\\xE2\\x80\\x8E2272' ist "
            "kein gültiges Datum.");
  EXPECT_EQ(lies_gregorianisch("٣١.٠٤.٢٢٧٢", Zitierweise::lesbar).meldung(),
            "'٣١.٠٤.٢٢٧٢' ist kein gültiges Datum.");
}

// The page's year field: digits of any script and a typographic minus.
TEST(MitAsciiZiffern, DigitsAndMinus) {
  EXPECT_EQ(mit_ascii_ziffern("\u2212٢٩"), "-29");
  EXPECT_EQ(mit_ascii_ziffern("\uFF0D２４０５"), "-2405");
  EXPECT_EQ(mit_ascii_ziffern("६. Vriha'vriha ५२४"), "6. Vriha'vriha 524");
  // Nothing else changes: marks, dots, commas and broken bytes stay.
  EXPECT_EQ(mit_ascii_ziffern("\u200E1,5\uFF0E\xE2"), "\u200E1,5\uFF0E\xE2");
}

TEST(LiesJebeem, GoodInput) {
  struct Fall {
    const char* regel;
    const char* text;
    JebeemDatum d;
  } faelle[] = {
      {"as written",
       "6. Vriha'vriha 524 nach der stummen Zeit",
       {6, 3, 3, 524}},
      {"tie day's fixed text",
       "1. Nargo'nargo 524 nach der Stummen Zeit",
       {1, 0, 0, 524}},
      {"without suffix", "15. Noctro'noctro 523", {15, 9, 9, 523}},
      {"names in any case", "2. nargo'DEIHU 524", {2, 0, 1, 524}},
      {"negative year",
       "3. Lagga'haerth -17 nach der stummen Zeit",
       {3, 6, 7, -17}},
      {"extra blanks", "  4.  Thalar'auethn\t1001  ", {4, 8, 4, 1001}},
      {"typographic apostrophe U+2019",
       "6. Vriha\u2019vriha 524",
       {6, 3, 3, 524}},
      {"acute accent U+00B4, as German keyboards give it",
       "6. Vriha\u00b4vriha 524",
       {6, 3, 3, 524}},
      {"modifier apostrophe U+02BC",
       "6. Vriha\u02bcvriha 524 nach der stummen Zeit",
       {6, 3, 3, 524}},
      {"large year still read",
       "1. Nargo'nargo 999999999",
       {1, 0, 0, 999999999}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(lies_jebeem(f.text).oder_werfen(), f.d);
  }
}

TEST(LiesJebeem, BadInput) {
  const char* faelle[] = {
      "",
      "6 Vriha'vriha 524",
      "6. Vriha vriha 524",
      "6. Vriha'vrih 524",
      "6. Vriha'vriha",
      "6. Vriha'vriha 52x4",
      "6. Vriha'vriha 524 nach der stummen",
      "6. Vriha'vriha 524 vor der stummen Zeit",
      "0. Vriha'vriha 524",
      "16. Vriha'vriha 524",
      "-6. Vriha'vriha 524",
      ". Vriha'vriha 524",
      "6. Vriha'vriha -",
      "6. Vriha'vriha 99999999999999999999",
      "6. 'vriha 524",
      "6. Vriha' 524",
      "6. Vriha\u2018vriha 524",    // an opening quote is no apostrophe
      "6. Vriha\xe2\x80vriha 524",  // a cut-off character
  };
  for (const char* f : faelle) {
    SCOPED_TRACE(f);
    EXPECT_THROW(lies_jebeem(f).oder_werfen(), Fehler);
  }
}

TEST(LiesJebeem, Messages) {
  struct Fall {
    const char* text;
    const char* meldung;
  } faelle[] = {
      {"6 Vriha'vriha 524",
       "'6 Vriha'vriha 524' ist kein J'ebeem-Datum der Form \"6. "
       "Vriha'vriha 524 nach der stummen Zeit\"."},
      {"16. Vriha'vriha 524",
       "'16. Vriha'vriha 524' nennt einen Tag außerhalb von 1 bis 15."},
      {"6. Vriha'vrih 524", "'6. Vriha'vrih 524' nennt keinen J'ebeem-Monat."},
      {"6. Vriha'vriha 2147483648",
       "'6. Vriha'vriha 2147483648' ergibt einen Tag außerhalb von "
       "01.01.0001 bis 31.12.9999."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(meldung_von([&] { lies_jebeem(f.text).oder_werfen(); }),
              f.meldung);
  }
  EXPECT_EQ(lies_jebeem("6. Vriha'vriha -2147483648").oder_werfen().jahr,
            INT32_MIN);
}

// Quoted input in messages: short, and nothing unprintable passes raw.
TEST(Zitiert, Table) {
  struct Fall {
    const char* regel;
    std::string text, zitat;
  } faelle[] = {
      {"plain", "2272-04-30", "'2272-04-30'"},
      {"umlauts and typographic quotes kept", "Mär\u2019z", "'Mär\u2019z'"},
      {"control characters", "a\tb\x1b[0m", "'a\\x09b\\x1B[0m'"},
      {"C1 control as UTF-8", "a\xc2\x85", "'a\\xC2\\x85'"},
      {"lone continuation byte", "a\x80", "'a\\x80'"},
      {"cut-off character", "a\xe2\x80", "'a\\xE2\\x80'"},
      {"overlong slash", "\xc0\xaf", "'\\xC0\\xAF'"},
      {"surrogate", "\xed\xa0\x80", "'\\xED\\xA0\\x80'"},
      {"byte-order mark inside",
       "\xef\xbb\xbf"
       "1",
       "'\\xEF\\xBB\\xBF1'"},
      {"no-break space", "1\xc2\xa0", "'1\\xC2\\xA0'"},
      {"right-to-left override",
       "a\xe2\x80\xae"
       "b",
       "'a\\xE2\\x80\\xAEb'"},
      {"DEL", "a\x7f", "'a\\x7F'"},
      // Characters that show as nothing or a blank, each range by its ends.
      {"soft hyphen", "a\u00ADb", "'a\\xC2\\xADb'"},
      {"en quad and right-to-left mark", "\u2000\u200F",
       "'\\xE2\\x80\\x80\\xE2\\x80\\x8F'"},
      {"line separator and narrow no-break space", "\u2028\u202F",
       "'\\xE2\\x80\\xA8\\xE2\\x80\\xAF'"},
      {"medium mathematical space, word joiner, nominal digit shapes",
       "\u205F\u2060\u206F", "'\\xE2\\x81\\x9F\\xE2\\x81\\xA0\\xE2\\x81\\xAF'"},
      {"ideographic space", "1\u3000", "'1\\xE3\\x80\\x80'"},
      {"interlinear annotation anchor and terminator", "\uFFF9\uFFFB",
       "'\\xEF\\xBF\\xB9\\xEF\\xBF\\xBB'"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(zitiert(f.text), f.zitat);
  }
}

// Visible characters pass as they are, and a long input is cut after 44
// characters, counted as characters.
TEST(Zitiert, VisibleCharactersAndLength) {
  struct Fall {
    const char* regel;
    std::string text, zitat;
  } faelle[] = {
      // Visible characters beside those ranges, of every length, as they
      // are: the first after the C1 controls, after the blanks, the first
      // of three bytes (lead byte 0xE0), a Thai letter, the object
      // replacement character, the first of four bytes, a calendar emoji
      // and the last plane's first.
      {"visible beside the hidden ones", "\u00A1\u2030\u2070\u3001\uFFFC",
       "'\u00A1\u2030\u2070\u3001\uFFFC'"},
      {"lead byte 0xE0: U+0800 and Thai", "\u0800\u0E01", "'\u0800\u0E01'"},
      {"four bytes", "\U00010000\U0001F4C5\U00100000",
       "'\U00010000\U0001F4C5\U00100000'"},
      {"cut after 44 characters", std::string(45, 'x'),
       "'" + std::string(44, 'x') + "…'"},
      {"44 characters whole", std::string(44, 'x'),
       "'" + std::string(44, 'x') + "'"},
      {"counted in characters, not bytes",
       std::string(20, 'x') + "ääääääääääää"
                              "äääääääääääää",
       "'" + std::string(20, 'x') + "ääääääääääääääääääääääää…'"},
      {"the longest J'ebeem text whole",
       "15. Kahleh\u2019kahleh 2405 nach der stummen Zeit",
       "'15. Kahleh\u2019kahleh 2405 nach der stummen Zeit'"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(zitiert(f.text), f.zitat);
  }
}

namespace {

// A reader of the German form "T.M.JJJJ" alone, from the library's parts:
// other shapes refused with their own sentence, the day by
// lies_gregorianisch.
TDate lies_tmj(std::string_view text) {
  const std::size_t punkt1 = text.find('.'), punkt2 = text.rfind('.');
  const bool form = punkt1 != std::string_view::npos && punkt2 > punkt1 &&
                    text.size() - punkt2 - 1 == 4;
  if (!form)
    throw Fehler(zitiert(text) + " ist kein Datum der Form TT.MM.JJJJ.");
  return lies_gregorianisch(text).oder_werfen();
}

}  // namespace

TEST(LiesTmj, TheGermanFormOnly) {
  EXPECT_EQ(lies_tmj("29.2.2272"),
            lies_gregorianisch("2272-02-29").oder_werfen());
  EXPECT_EQ(lies_tmj("17.12.2270"), tiedatum);
  EXPECT_EQ(meldung_von([] { lies_tmj("2270-12-17"); }),
            "'2270-12-17' ist kein Datum der Form TT.MM.JJJJ.");
  EXPECT_EQ(meldung_von([] { lies_tmj("29.02.2271"); }),
            "'29.02.2271' ist kein gültiges Datum.");
  EXPECT_EQ(meldung_von([] { lies_tmj("29.02.72"); }),
            "'29.02.72' ist kein Datum der Form TT.MM.JJJJ.");
}

TEST(Ganzzahl, Table) {
  struct Fall {
    const char* text;
    std::optional<std::int64_t> wert;
  } faelle[] = {
      {"0", 0},
      {"524", 524},
      {"0524", 524},
      {"+3", 3},
      {"-29", -29},
      {"99999999999999999999999", hoechste_grenze},
      {"-99999999999999999999999", -hoechste_grenze},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e3", std::nullopt},
      {"12,5", std::nullopt},
      {"\xd9\xa5", std::nullopt},  // an Arabic-Indic five
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(ganzzahl(f.text), f.wert);
  }
  EXPECT_EQ(ganzzahl("5000", 1000), 1000);
}

// The spin edit's rule: the number pulled into the range, the minimum when
// there is none.
TEST(Ganzzahl, PulledIntoARange) {
  struct Fall {
    const char* text;
    std::int64_t wert;
  } faelle[] = {
      {"17", 17}, {" 17\t", 17},  {"5000", 2405},
      {"-7", 0},  {"-", 0},       {"", 0},
      {"abc", 0}, {"2405", 2405}, {"99999999999999999999", 2405},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(ganzzahl_im_bereich(f.text, 0, 2405), f.wert);
  }
  EXPECT_EQ(ganzzahl_im_bereich("-100", -29, 2405), -29);
}

TEST(OhneLeerraum, TrimsBlanksTabsAndLineEnds) {
  EXPECT_EQ(ohne_leerraum(" \t2272-04-30\r\n"), "2272-04-30");
  EXPECT_EQ(ohne_leerraum("6. Vriha'vriha 524"), "6. Vriha'vriha 524");
  EXPECT_EQ(ohne_leerraum(" \t "), "");
  EXPECT_EQ(ohne_leerraum(""), "");
}

// For people, what does not show is named by its code point, a broken
// byte by its value; what shows stays as it is, and the cut counts the
// characters shown.
TEST(Zitiert, ReadableStandIns) {
  struct Fall {
    const char* regel;
    std::string text, zitat;
  } faelle[] = {
      {"left-to-right marks", "\u200E17.\u200E12.\u200E2270",
       "'‹U+200E›17.‹U+200E›12.‹U+200E›2270'"},
      {"zero-width space", "a\u200Bb", "'a‹U+200B›b'"},
      {"control character and no-break space", "\t\u00A0",
       "'‹U+0009›‹U+00A0›'"},
      {"tag beyond the BMP", "\U000E0041", "'‹U+E0041›'"},
      {"broken sequence", "a\xE2\x80", "'a‹\\xE2›‹\\x80›'"},
      {"visible characters as they are", "٣٠.٠٤.٢٢٧٢ Mär\u2019z",
       "'٣٠.٠٤.٢٢٧٢ Mär\u2019z'"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(zitiert(f.text, Zitierweise::lesbar), f.zitat);
  }
  std::string lang;
  for (int i = 0; i < 10000; ++i) lang += "\u200B";
  // Five stand-ins of eight characters fit in 44, not six.
  EXPECT_EQ(zitiert(lang, Zitierweise::lesbar),
            "'‹U+200B›‹U+200B›‹U+200B›‹U+200B›‹U+200B›…'");
  EXPECT_EQ(zitiert("1234\u200B", Zitierweise::lesbar, 12), "'1234‹U+200B›'");
  EXPECT_EQ(zitiert("12345\u200B", Zitierweise::lesbar, 12), "'12345…'");
  EXPECT_EQ(
      lies_jebeem("6.\u200BVriha'vriha 524", Zitierweise::lesbar).meldung(),
      "'6.‹U+200B›Vriha'vriha 524' ist kein J'ebeem-Datum der Form "
      "\"6. Vriha'vriha 524 nach der stummen Zeit\".");
}

// Every character that draws nothing or passes for another is escaped,
// byte by byte; what shows stays as it is.
TEST(Zitiert, InvisibleCharacters) {
  struct Fall {
    const char* regel;
    const char* zeichen;  // UTF-8
    bool escaped;
  } faelle[] = {
      {"tag letter A (U+E0041)", "\U000E0041", true},
      {"cancel tag (U+E007F)", "\U000E007F", true},
      {"variation selector 16 (U+FE0F)", "\uFE0F", true},
      {"variation selector 1 (U+FE00)", "\uFE00", true},
      {"supplementary variation selector (U+E0100)", "\U000E0100", true},
      {"Mongolian variation selector (U+180B)", "\u180B", true},
      {"half-width Hangul filler (U+FFA0)", "\uFFA0", true},
      {"Hangul filler (U+3164)", "\u3164", true},
      {"Hangul choseong filler (U+115F)", "\u115F", true},
      {"Braille blank (U+2800)", "\u2800", true},
      {"zero-width space (U+200B)", "\u200B", true},
      {"word joiner (U+2060)", "\u2060", true},
      {"byte-order mark (U+FEFF)", "\uFEFF", true},
      {"soft hyphen (U+00AD)", "\u00AD", true},
      {"right-to-left override (U+202E)", "\u202E", true},
      {"left-to-right isolate (U+2066)", "\u2066", true},
      {"combining grapheme joiner (U+034F)", "\u034F", true},
      {"Khmer inherent vowel (U+17B4)", "\u17B4", true},
      {"shorthand format control (U+1BCA0)", "\U0001BCA0", true},
      {"musical beam control (U+1D173)", "\U0001D173", true},
      {"no-break space (U+00A0)", "\u00A0", true},
      {"ogham space mark (U+1680)", "\u1680", true},
      {"en quad (U+2000)", "\u2000", true},
      {"thin space (U+2009)", "\u2009", true},
      {"narrow no-break space (U+202F)", "\u202F", true},
      {"medium mathematical space (U+205F)", "\u205F", true},
      {"ideographic space (U+3000)", "\u3000", true},
      {"line separator (U+2028)", "\u2028", true},
      {"next line (U+0085)", "\u0085", true},
      {"the plain space shows", " ", false},
      {"a typographic apostrophe shows", "\u2019", false},
      {"a Braille dot shows (U+2801)", "\u2801", false},
      {"an emoji shows", "\U0001F600", false},
      {"a Hangul letter shows (U+3131)", "\u3131", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const std::string zeichen = f.zeichen;
    std::string escaped;
    for (const char c : zeichen) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
      escaped += hex;
    }
    EXPECT_EQ(zitiert("2272-04-30" + zeichen),
              "'2272-04-30" + (f.escaped ? escaped : zeichen) + "'");
  }
}

// Digits and formatting marks by Unicode's published values, each block
// or range by its ends and a neighbour outside.
TEST(Utf8, DigitsAndFormattingMarks) {
  struct Ziffer {
    char32_t code;
    int wert;
  } ziffern[] = {
      {U'0', 0},     {U'9', 9},      {U'/', -1},   {U':', -1},   {0x660, 0},
      {0x669, 9},    {0x66A, -1},    {0x6F0, 0},   {0x6F9, 9},   {0x966, 0},
      {0x96F, 9},    {0xFF10, 0},    {0xFF19, 9},  {0xFF1A, -1}, {0x1D7CE, 0},
      {0x1D7D7, 9},  {0x1D7D8, 0},   {0x1D7FF, 9}, {0x1FBF0, 0}, {0x1FBF9, 9},
      {0x1FBFA, -1}, {0xB2, -1},     {0x2460, -1}, {0x3007, -1}, {0x1369, -1},
      {0xF2A, -1},   {0x10FFFF, -1}, {0x1E950, 0},
  };
  for (const Ziffer& z : ziffern) {
    SCOPED_TRACE(static_cast<unsigned>(z.code));
    EXPECT_EQ(ziffernwert(z.code), z.wert);
  }
  const char32_t formatzeichen[] = {
      0xAD,    0x600,   0x605,   0x61C,  0x180E,  0x200B,  0x200E,
      0x200F,  0x202A,  0x202E,  0x2060, 0x2064,  0x2066,  0x2069,
      0x206F,  0xFEFF,  0xFFF9,  0xFFFB, 0x110BD, 0x13430, 0x1343F,
      0x1D173, 0xE0001, 0xE0020, 0xE007F};
  for (const char32_t c : formatzeichen) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    EXPECT_TRUE(ist_formatzeichen(c));
  }
  const char32_t andere[] = {0x0,     0x20,    0xAC,    0xAE,    0x606,
                             0x34F,   0x200A,  0x2010,  0x2065,  0x2070,
                             0xFEFE,  0xFFFC,  0xFFFD,  0xE0000, 0xE0002,
                             0xE0080, 0xE0100, 0x10FFFF};
  for (const char32_t c : andere) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    EXPECT_FALSE(ist_formatzeichen(c));
  }
}

TEST(Utf8, Utf16AndCutPoints) {
  struct Fall {
    const char* regel;
    std::string_view text;
    std::u16string utf16;
  } faelle[] = {
      {"ASCII as it is", "6. Vriha", u"6. Vriha"},
      {"two, three and four bytes", "ä’😀", u"ä’\U0001F600"},
      {"a cut-short sequence is U+FFFD", "a\xC3", u"a\uFFFD"},
      {"a stray continuation byte is U+FFFD", "\x80z", u"\uFFFDz"},
      {"an overlong form is one U+FFFD a byte", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"a surrogate is no character", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(utf16(f.text), f.utf16);
  }
  // Cut points step back over continuation bytes only.
  EXPECT_EQ(zeichenanfang("a😀b", 3), 1u);
  EXPECT_EQ(zeichenanfang("a😀b", 5), 5u);
  EXPECT_EQ(zeichenanfang("abc", 3), 3u);
  // A text that starts with a character of several bytes: back to 0.
  EXPECT_EQ(zeichenanfang("ä", 1), 0u);
  EXPECT_EQ(zeichenanfang("😀b", 3), 0u);
  EXPECT_EQ(zeichenanfang("😀b", 4), 4u);
  // No character starts before the position: the position itself.
  EXPECT_EQ(zeichenanfang("\x80\x80", 1), 1u);
}

// A no-break space or another Unicode space is a blank: between the words
// of a J'ebeem date and around any input.
TEST(Leerraum, UnicodeSpacesAreBlanks) {
  struct Fall {
    const char* regel;
    std::string text;
  } faelle[] = {
      {"no-break space after the day", "6.\u00A0Vriha'vriha 524"},
      {"narrow no-break space", "6.\u202FVriha'vriha\u202F524"},
      {"ideographic space and en space", "6.\u3000Vriha'vriha\u2002524"},
      {"tab and spaces", "6.\t Vriha'vriha  524"},
      {"spaces in the suffix",
       "6. Vriha'vriha 524\u00A0nach der\u2009stummen Zeit"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    EXPECT_EQ(lies_jebeem(f.text).oder_werfen(), (JebeemDatum{6, 3, 3, 524}));
  }
  EXPECT_EQ(ohne_leerraum("\u00A0 2272-04-30\u3000\r"), "2272-04-30");
  EXPECT_EQ(ohne_leerraum("\u00A0\u2009"), "");
  // A character that merely ends in the bytes of a blank is none.
  EXPECT_EQ(ohne_leerraum("x\xE3\x80"), "x\xE3\x80");
  EXPECT_FALSE(lies_jebeem("6.\u200BVriha'vriha 524"));  // zero width: no blank
}
