// SPDX-License-Identifier: MIT
// The wiki's files, made from the calendar library at build time, and the
// library's answers for the tests that hold the wiki's module against it.
//
//   wiki_erzeugen daten DATEI
//       the module's data (Module:J'ebeem-Datum/Daten): names, tie day,
//       texts, messages and the reader's character tables, as Lua
//   wiki_erzeugen export DATEI ZEIT VERSION (TITEL MODELL QUELLE)...
//       the pages in MediaWiki's export format, every revision dated ZEIT
//       (seconds since 1970), so that one commit gives the same bytes
//   wiki_erzeugen tage [TEIL ANZAHL]
//       every day from 01.01.0001 to 31.12.9999, one line each:
//       TT.MM.JJJJ, a tab, its J'ebeem text; or only part TEIL (from 0)
//       of ANZAHL equal parts
//   wiki_erzeugen lesen gregorianisch|jebeem|wort < TABELLE
//       for each row of a table in the form of tests/eingefuegte_tage.tsv
//       (its first column, \uXXXX for a character) the reader's answer:
//       the serial, or "!" and the message as a page shows it; for a word
//       ("heute") the days from today, or "!". In a table whose rows start
//       with "r" or "w" (tests/eingefuegte_jebeem_texte.tsv) the J'ebeem
//       reader takes the "r" rows and the word reader the "w" rows.
//
// The messages and character classes are not copied here: each is asked
// of the library, so that the wiki reads and answers as the programs do.
//
// Over 400 lines because it is one build tool with the four jobs above,
// each a section of its own below in that order (the export with the
// SHA-1 MediaWiki checks its pages by), so that the build makes and runs
// one program for the wiki.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/jebeem.h"
#include "calendar/lesen.h"
#include "calendar/utf8.h"
#include "frontend/argument.h"

namespace {

using namespace jebeem;

constexpr char32_t hoechster_code = 0x10ffff;

bool ist_zeichen(char32_t c) { return c < 0xd800 || c > 0xdfff; }

std::string utf8(char32_t c) {
  std::string s;
  utf8_anhaengen(s, c);
  return s;
}

// A Lua string literal: printable ASCII as it is, every other byte as \ddd.
std::string lua_text(std::string_view s) {
  std::string aus = "\"";
  for (const char z : s) {
    const auto b = static_cast<unsigned char>(z);
    if (b == '"' || b == '\\') {
      aus += '\\';
      aus += z;
    } else if (b >= 0x20 && b < 0x7f) {
      aus += z;
    } else {
      aus += '\\' + std::to_string(b);
    }
  }
  return aus + "\"";
}

// The ranges of code points for which `gilt` holds, as a flat Lua list
// {von, bis, von, bis, ...}, ascending.
template <typename Bedingung>
std::string bereiche(Bedingung gilt, char32_t ab = 0) {
  std::string aus = "{";
  bool offen = false;
  char32_t von = 0;
  for (char32_t c = ab; c <= hoechster_code + 1; ++c) {
    const bool ja = c <= hoechster_code && ist_zeichen(c) && gilt(c);
    if (ja && !offen) {
      von = c;
      offen = true;
    } else if (!ja && offen) {
      aus += std::to_string(von) + ", " + std::to_string(c - 1) + ", ";
      offen = false;
    }
  }
  return aus + "}";
}

// The message of a refusal with the quote of `eingabe` replaced by "$1",
// for the module's own quote; fails loudly when the library's message
// does not start with the quote.
std::string vorlage(const std::string& meldung, std::string_view eingabe) {
  const std::string zitat = zitiert(eingabe, Zitierweise::lesbar);
  const std::size_t stelle = meldung.find(zitat);
  if (stelle == std::string::npos) {
    std::cerr << "wiki_erzeugen: '" << meldung << "' zitiert nicht " << zitat
              << "\n";
    std::exit(1);
  }
  return meldung.substr(0, stelle) + "$1" +
         meldung.substr(stelle + zitat.size());
}

std::string g_meldung(std::string_view eingabe) {
  return vorlage(lies_gregorianisch(eingabe, Zitierweise::lesbar).meldung(),
                 eingabe);
}
std::string j_meldung(std::string_view eingabe) {
  return vorlage(lies_jebeem(eingabe, Zitierweise::lesbar).meldung(), eingabe);
}
// The refusal of an input longer than the program reads, as it says it.
std::string zu_lang_meldung() {
  const std::string lang(laengste_eingabe + 1, 'x');
  return vorlage(zu_lang(lang, Zitierweise::lesbar), lang);
}

bool liest_gregorianisch(std::string_view text, TDate erwartet) {
  const Gelesen<TDate> g = lies_gregorianisch(text);
  return g && *g == erwartet;
}
bool liest_jebeem(std::string_view text, const JebeemDatum& erwartet) {
  const Gelesen<JebeemDatum> g = lies_jebeem(text);
  return g && *g == erwartet;
}

// The pieces of a date text between its fields, taken from one; false
// when the text is not as expected.
bool textstuecke_schreiben(std::ostream& l) {
  const std::string text = datumstext({6, 3, 3, 524});
  const std::size_t name1 = text.find("Vriha"),
                    name2 = text.find("vriha", name1 + 5),
                    jahr = text.find("524", name2 + 5);
  if (!text.starts_with('6') || name1 == std::string::npos ||
      name2 == std::string::npos || jahr == std::string::npos) {
    std::cerr << "wiki_erzeugen: unerwarteter Datumstext " << text << "\n";
    return false;
  }
  l << "  nach_tag = " << lua_text(text.substr(1, name1 - 1)) << ",\n";
  l << "  apostroph = " << lua_text(text.substr(name1 + 5, name2 - name1 - 5))
    << ",\n";
  l << "  vor_jahr = " << lua_text(text.substr(name2 + 5, jahr - name2 - 5))
    << ",\n";
  l << "  nachsatz = " << lua_text(text.substr(jahr + 3)) << ",\n";
  return true;
}

// The calendar's numbers and the range.
void zahlen_schreiben(std::ostream& l) {
  l << "  tietag_text = " << lua_text(tietag_text) << ",\n";
  l << "  tiedatum = " << static_cast<long>(tiedatum) << ",\n";
  l << "  tiejahr = " << tiejahr << ",\n";
  l << "  tage_je_monat = " << tage_je_monat << ",\n";
  l << "  anzahl_namen = " << anzahl_namen << ",\n";
  l << "  tage_je_jahr = " << tage_je_jahr << ",\n";
  l << "  erster_tag = " << static_cast<long>(erster_tag) << ",\n";
  l << "  letzter_tag = " << static_cast<long>(letzter_tag) << ",\n";
  l << "  erstes_jahr = " << erstes_jahr << ",\n";
  l << "  letztes_jahr = " << letztes_jahr << ",\n";
  l << "  wochentage = {";  // by wochentag + 1: Sunday first
  for (const std::string_view w : wochentagsnamen) l << lua_text(w) << ", ";
  l << "},\n";
  l << "  ausserhalb = " << lua_text(ausserhalb_text()) << ",\n";
  l << "  zitatlaenge = " << zitatlaenge << ",\n";
  l << "  laengste_eingabe = " << laengste_eingabe << ",\n";
}

// The messages, "$1" for the quoted input.
void meldungen_schreiben(std::ostream& l) {
  l << "  meldungen = {\n";
  l << "    form = " << lua_text(g_meldung("x")) << ",\n";
  l << "    ungueltig = " << lua_text(g_meldung("30.02.2272")) << ",\n";
  l << "    ausserhalb = " << lua_text(g_meldung("01.01.10000")) << ",\n";
  l << "    jebeem_form = " << lua_text(j_meldung("x")) << ",\n";
  l << "    jebeem_tag = " << lua_text(j_meldung("16. Nargo'nargo 5")) << ",\n";
  l << "    jebeem_monat = " << lua_text(j_meldung("1. Xy'nargo 5")) << ",\n";
  l << "    jebeem_ausserhalb = "
    << lua_text(j_meldung("1. Nargo'nargo 99999999999")) << ",\n";
  l << "    tag_ausserhalb = "
    << lua_text(vorlage(lies_datum("morgen", letzter_tag).meldung(), "morgen"))
    << ",\n";
  l << "    leer = " << lua_text(leeres_argument("")) << ",\n";
  l << "    nur_leerraum = " << lua_text(leeres_argument(" ")) << ",\n";
  l << "    zu_lang = " << lua_text(zu_lang_meldung()) << ",\n";
  l << "  },\n";
}

// The reader's characters, as the library classes them.
void zeichen_schreiben(std::ostream& l) {
  l << "  leerraum = "
    << bereiche([](char32_t c) { return ohne_leerraum(utf8(c)).empty(); }, 1)
    << ",\n";
  l << "  formatzeichen = " << bereiche(ist_formatzeichen) << ",\n";
  l << "  ziffernullen = {";
  for (char32_t c = 0x80; c <= hoechster_code; ++c) {
    if (ist_zeichen(c) && ziffernwert(c) == 0)
      l << static_cast<unsigned long>(c) << ", ";
  }
  l << "},\n";
  l << "  striche = " << bereiche([](char32_t c) {
    return c >= 0x80 && mit_ascii_ziffern(utf8(c)) == "-";
  }) << ",\n";
  // Separators that stand for "." in a day, beside ASCII (digits and
  // blanks have their own tables).
  l << "  punkte = " << bereiche([](char32_t c) {
    const std::string z = utf8(c);
    return c != '.' && ziffernwert(c) < 0 && !ist_formatzeichen(c) &&
           liest_gregorianisch("30" + z + "04" + z + "2272", 135992);
  }) << ",\n";
  // What a quote shows as a stand-in.
  l << "  unsichtbar = " << bereiche([](char32_t c) {
    const std::string z = utf8(c);
    return zitiert(z, Zitierweise::lesbar) != "'" + z + "'";
  }) << ",\n";
  l << "  apostrophe = {";
  for (char32_t c = 1; c <= hoechster_code; ++c) {
    if (ist_zeichen(c) &&
        liest_jebeem("6. Vriha" + utf8(c) + "vriha 524", {6, 3, 3, 524})) {
      l << lua_text(utf8(c)) << ", ";
    }
  }
  l << "},\n";
  // How far the J'ebeem reader takes a text as a day's: digits of other
  // scripts, minus signs, formatting marks.
  const auto ja = [](bool b) { return b ? "true" : "false"; };
  l << "  jebeem_ziffern = "
    << ja(liest_jebeem("\u0666. Vriha'vriha 524", {6, 3, 3, 524})) << ",\n";
  l << "  jebeem_striche = "
    << ja(liest_jebeem("6. Vriha'vriha \u221217", {6, 3, 3, -17})) << ",\n";
  l << "  jebeem_marken = "
    << ja(liest_jebeem("6. Vriha'\u200Evriha \u200E524", {6, 3, 3, 524}))
    << ",\n";
  l << "  tageswort_marken = " << ja(tageswort("\u200Eheute ").has_value())
    << ",\n";
}

int daten(const char* datei) {
  std::ostringstream l;
  l << "-- SPDX-License-Identifier: MIT\n"
       "-- Die Daten des Moduls J'ebeem-Datum: Namen, Bezugstag, Texte,\n"
       "-- Meldungen und die Zeichentabellen des Datumslesers. Beim Bau aus\n"
       "-- der Kalenderbibliothek des Programms J'ebeem-Datum erzeugt; nicht\n"
       "-- von Hand ändern (Änderungen gehören in die Bibliothek).\n"
       "return {\n";
  l << "  namen = {";
  for (const std::string_view n : monatsnamen) l << lua_text(n) << ", ";
  l << "},\n  kleine_namen = {";
  for (int i = 0; i < anzahl_namen; ++i)
    l << lua_text(kleingeschrieben(i)) << ", ";
  l << "},\n";
  if (!textstuecke_schreiben(l)) return 1;
  zahlen_schreiben(l);
  meldungen_schreiben(l);
  zeichen_schreiben(l);
  l << "}\n";
  std::ofstream aus(datei, std::ios::binary);
  aus << l.str();
  return aus ? 0 : 1;
}

// SHA-1, for the export's checksums.
std::array<std::uint8_t, 20> sha1(std::string_view text) {
  std::uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
                        0xC3D2E1F0};
  std::string m(text);
  const std::uint64_t bits = static_cast<std::uint64_t>(text.size()) * 8;
  m += static_cast<char>(0x80);
  while (m.size() % 64 != 56) m += '\0';
  for (int i = 7; i >= 0; --i) m += static_cast<char>((bits >> (i * 8)) & 0xff);
  const auto rol = [](std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
  };
  for (std::size_t block = 0; block < m.size(); block += 64) {
    std::uint32_t w[80];
    for (std::size_t i = 0; i < 16; ++i) {
      w[i] = 0;
      for (std::size_t j = 0; j < 4; ++j) {
        w[i] = (w[i] << 8) | static_cast<unsigned char>(m[block + i * 4 + j]);
      }
    }
    for (std::size_t i = 16; i < 80; ++i)
      w[i] = rol(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (std::size_t i = 0; i < 80; ++i) {
      std::uint32_t f = 0, k = 0;
      if (i < 20) {
        f = (b & c) | (~b & d);
        k = 0x5A827999;
      } else if (i < 40) {
        f = b ^ c ^ d;
        k = 0x6ED9EBA1;
      } else if (i < 60) {
        f = (b & c) | (b & d) | (c & d);
        k = 0x8F1BBCDC;
      } else {
        f = b ^ c ^ d;
        k = 0xCA62C1D6;
      }
      const std::uint32_t t = rol(a, 5) + f + e + k + w[i];
      e = d;
      d = c;
      c = rol(b, 30);
      b = a;
      a = t;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
  }
  std::array<std::uint8_t, 20> aus{};
  for (std::size_t i = 0; i < 20; ++i)
    aus[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
  return aus;
}

// The SHA-1 of `text` in base 36, 31 digits, as MediaWiki keeps it.
std::string sha1_base36(std::string_view text) {
  std::array<std::uint8_t, 20> zahl = sha1(text);
  std::string ziffern;
  for (int stelle = 0; stelle < 31; ++stelle) {
    unsigned rest = 0;
    for (std::uint8_t& byte : zahl) {
      const unsigned wert = rest * 256 + byte;
      byte = static_cast<std::uint8_t>(wert / 36);
      rest = wert % 36;
    }
    ziffern.insert(ziffern.begin(),
                   "0123456789abcdefghijklmnopqrstuvwxyz"[rest]);
  }
  return ziffern;
}

std::string xml(std::string_view text) {
  std::string aus;
  for (const char c : text) {
    switch (c) {
      case '&':
        aus += "&amp;";
        break;
      case '<':
        aus += "&lt;";
        break;
      case '>':
        aus += "&gt;";
        break;
      case '"':
        aus += "&quot;";
        break;
      default:
        aus += c;
    }
  }
  return aus;
}

std::string zeitstempel(long long sekunden) {
  const std::chrono::sys_seconds t{std::chrono::seconds{sekunden}};
  const auto tag = std::chrono::floor<std::chrono::days>(t);
  const std::chrono::year_month_day ymd{tag};
  const std::chrono::hh_mm_ss uhr{t - tag};
  char puffer[32];
  std::snprintf(
      puffer, sizeof puffer, "%04d-%02u-%02uT%02d:%02d:%02dZ",
      static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
      static_cast<unsigned>(ymd.day()), static_cast<int>(uhr.hours().count()),
      static_cast<int>(uhr.minutes().count()),
      static_cast<int>(uhr.seconds().count()));
  return puffer;
}

// The export's head: the wiki's name and its namespaces.
void kopf_schreiben(std::ostream& x, const std::string& version) {
  x << "<mediawiki xmlns=\"http://www.mediawiki.org/xml/export-0.11/\" "
       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
       "xsi:schemaLocation=\"http://www.mediawiki.org/xml/export-0.11/ "
       "http://www.mediawiki.org/xml/export-0.11.xsd\" version=\"0.11\" "
       "xml:lang=\"de\">\n"
       "  <siteinfo>\n"
       "    <sitename>J'ebeem-Datum</sitename>\n"
       "    <dbname>jebeemdatum</dbname>\n"
       "    <base>https://jebeem-datum.invalid/wiki/Hauptseite</base>\n"
       "    <generator>J'ebeem-Datum "
    << xml(version)
    << "</generator>\n"
       "    <case>first-letter</case>\n"
       "    <namespaces>\n"
       "      <namespace key=\"0\" case=\"first-letter\" />\n"
       "      <namespace key=\"10\" "
       "case=\"first-letter\">Template</namespace>\n"
       "      <namespace key=\"828\" case=\"first-letter\">Module</namespace>\n"
       "    </namespaces>\n"
       "  </siteinfo>\n";
}

// One page of the export, its revision made at `zeit`.
void seite_schreiben(std::ostream& x, int id, const std::string& titel,
                     const std::string& modell, const std::string& text,
                     const std::string& zeit, const std::string& version) {
  const int ns = titel.starts_with("Module:")     ? 828
                 : titel.starts_with("Template:") ? 10
                                                  : 0;
  const bool lua = modell == "Scribunto";
  const std::string pruefsumme = sha1_base36(text);
  x << "  <page>\n"
       "    <title>"
    << xml(titel) << "</title>\n    <ns>" << ns << "</ns>\n    <id>" << id
    << "</id>\n    <revision>\n      <id>" << id << "</id>\n      <timestamp>"
    << zeit
    << "</timestamp>\n      <contributor>\n"
       "        <username>J'ebeem-Datum</username>\n"
       "        <id>0</id>\n"
       "      </contributor>\n"
       "      <comment>J'ebeem-Datum "
    << xml(version) << "</comment>\n      <model>" << modell
    << "</model>\n      <format>" << (lua ? "text/plain" : "text/x-wiki")
    << "</format>\n      <text bytes=\"" << text.size() << "\" sha1=\""
    << pruefsumme << "\" xml:space=\"preserve\">" << xml(text)
    << "</text>\n      <sha1>" << pruefsumme
    << "</sha1>\n    </revision>\n  </page>\n";
}

int exportieren(int argc, char** argv) {
  if (argc < 5 || (argc - 5) % 3 != 0) return 2;
  const std::string zeit = zeitstempel(std::stoll(argv[3]));
  const std::string version = argv[4];
  std::ostringstream x;
  kopf_schreiben(x, version);
  int id = 0;
  for (int i = 5; i < argc; i += 3) {
    std::ifstream ein(argv[i + 2], std::ios::binary);
    if (!ein) {
      std::cerr << "wiki_erzeugen: " << argv[i + 2] << " fehlt\n";
      return 1;
    }
    std::string text((std::istreambuf_iterator<char>(ein)),
                     std::istreambuf_iterator<char>());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    seite_schreiben(x, ++id, argv[i], argv[i + 1], text, zeit, version);
  }
  x << "</mediawiki>\n";
  std::ofstream aus(argv[2], std::ios::binary);
  aus << x.str();
  return aus ? 0 : 1;
}

int tage(int teil, int teile) {
  // One walk of the library through the part's days, as its batch takes
  // them.
  const auto anzahl = static_cast<long>(letzter_tag - erster_tag + 1);
  const long von = anzahl * teil / teile, bis = anzahl * (teil + 1) / teile;
  std::vector<TDate> alle;
  alle.reserve(static_cast<std::size_t>(bis - von));
  for (long i = von; i < bis; ++i)
    alle.push_back(erster_tag + static_cast<TDate>(i));
  const std::vector<JebeemDatum> daten = jebeem_daten(alle, tiedatum);
  std::string zeilen;
  for (std::size_t i = 0; i < alle.size(); ++i) {
    zeilen += tmj_text(alle[i]);
    zeilen += '\t';
    ergebnistext_anhaengen(zeilen, alle[i], tiedatum, daten[i]);
    zeilen += '\n';
    if (zeilen.size() > (1 << 20)) {
      std::fwrite(zeilen.data(), 1, zeilen.size(), stdout);
      zeilen.clear();
    }
  }
  std::fwrite(zeilen.data(), 1, zeilen.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// The first column of a table row, with \uXXXX, \UXXXXXXXX and \\ as
// their characters.
std::string eingabe_der_zeile(std::string_view zeile) {
  zeile = zeile.substr(0, zeile.find('\t'));
  std::string aus;
  for (std::size_t i = 0; i < zeile.size(); ++i) {
    if (zeile[i] == '\\' && i + 1 < zeile.size()) {
      const char art = zeile[i + 1];
      const std::size_t n = art == 'u' ? 4 : art == 'U' ? 8 : 0;
      if (art == '\\') {
        aus += '\\';
        ++i;
        continue;
      }
      if (n && i + 2 + n <= zeile.size()) {
        utf8_anhaengen(aus,
                       static_cast<char32_t>(std::stoul(
                           std::string(zeile.substr(i + 2, n)), nullptr, 16)));
        i += 1 + n;
        continue;
      }
    }
    aus += zeile[i];
  }
  return aus;
}

int lesen(std::string_view art) {
  std::string zeile;
  while (std::getline(std::cin, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    // A table whose rows start with their kind: "r" for a J'ebeem date,
    // "w" for a word for a day.
    if (zeile.size() > 1 && (zeile[0] == 'r' || zeile[0] == 'w') &&
        zeile[1] == '\t') {
      if ((zeile[0] == 'w') != (art == "wort")) continue;
      zeile.erase(0, 2);
    } else if (art == "wort") {
      continue;
    }
    const std::string e = eingabe_der_zeile(zeile);
    if (art == "wort") {
      const std::optional<int> tage = tageswort(e);
      std::cout << (tage ? std::to_string(*tage) : "!") << '\n';
    } else if (art == "gregorianisch") {
      const Gelesen<TDate> g = lies_gregorianisch(e, Zitierweise::lesbar);
      std::cout << (g ? std::to_string(static_cast<long>(*g))
                      : "!" + g.meldung())
                << '\n';
    } else {
      const Gelesen<JebeemDatum> d = lies_jebeem(e, Zitierweise::lesbar);
      if (!d) {
        std::cout << '!' << d.meldung() << '\n';
        continue;
      }
      try {
        std::cout << static_cast<long>(nach_gregorianisch(*d, tiedatum))
                  << '\n';
      } catch (const Fehler&) {
        std::cout << '!'
                  << ausserhalb_satz(zitiert(e, Zitierweise::lesbar),
                                     "ergibt einen Tag")
                  << '\n';
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view was = argc > 1 ? argv[1] : "";
  if (was == "daten" && argc == 3) return daten(argv[2]);
  if (was == "export") return exportieren(argc, argv);
  if (was == "tage" && argc == 2) return tage(0, 1);
  if (was == "tage" && argc == 4) {
    const int teil = std::atoi(argv[2]), teile = std::atoi(argv[3]);
    if (teile >= 1 && teil >= 0 && teil < teile) return tage(teil, teile);
  }
  if (was == "lesen" && argc == 3) return lesen(argv[2]);
  std::cerr << "Aufruf: wiki_erzeugen daten DATEI | export DATEI ZEIT VERSION "
               "(TITEL MODELL QUELLE)... | tage [TEIL ANZAHL] | lesen "
               "gregorianisch|jebeem\n";
  return 2;
}
