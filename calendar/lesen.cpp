// SPDX-License-Identifier: MIT
#include "calendar/lesen.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "calendar/utf8.h"

namespace jebeem {

namespace {

// Appends `text` quoted, as zitiert gives it.
void zitat_anhaengen(std::string& ergebnis, std::string_view text,
                     Zitierweise weise, std::size_t laenge);

// The refusal of `eingabe`: the quoted input and `grund`, in one piece of
// memory, since a file may hold many refused lines.
Abweisung abweisen(std::string_view eingabe, std::string_view grund,
                   Zitierweise weise) {
  Abweisung a;
  a.meldung.reserve(std::min(eingabe.size(), zitatlaenge) + grund.size() + 16);
  zitat_anhaengen(a.meldung, eingabe, weise, zitatlaenge);
  a.meldung += ' ';
  a.meldung += grund;
  return a;
}

bool gleich_ohne_gross_klein(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (klein(a[i]) != klein(b[i])) return false;
  }
  return true;
}

std::optional<int> namensposition(std::string_view name) {
  for (int i = 0; i < anzahl_namen; ++i) {
    if (gleich_ohne_gross_klein(name,
                                monatsnamen[static_cast<std::size_t>(i)])) {
      return i;
    }
  }
  return std::nullopt;
}

// `text` split at every `trenner` into exactly three parts, or nothing.
std::optional<std::array<std::string_view, 3>> drei_teile(
    std::string_view text, std::string_view trenner) {
  std::array<std::string_view, 3> t;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t stelle = text.find(trenner);
    if ((stelle == std::string_view::npos) != (i == 2)) return std::nullopt;
    t[i] = text.substr(0, stelle);
    if (i < 2) text.remove_prefix(stelle + trenner.size());
  }
  return t;
}

// The bytes of the blank at the start of `text` (see ist_leerraum); 0
// when it starts with none.
std::size_t leerraum_vorn(std::string_view text) noexcept {
  if (text.empty()) return 0;
  const auto b = static_cast<unsigned char>(text[0]);
  if (b < 0x80) return ist_leerraum(b) ? 1 : 0;
  const std::optional<Zeichen> z = utf8_zeichen(text);
  return z && ist_leerraum(z->code) ? z->laenge : 0;
}

// The bytes of the blank at the end of `text`; 0 when it ends with none.
std::size_t leerraum_hinten(std::string_view text) noexcept {
  if (text.empty()) return 0;
  const auto b = static_cast<unsigned char>(text.back());
  if (b < 0x80) return ist_leerraum(b) ? 1 : 0;
  const std::size_t anfang = zeichenanfang(text, text.size() - 1);
  const std::size_t n = leerraum_vorn(text.substr(anfang));
  return anfang + n == text.size() ? n : 0;
}

// The words of `text` between blanks.
std::vector<std::string_view> woerter(std::string_view text) {
  std::vector<std::string_view> ergebnis;
  while (!text.empty()) {
    while (const std::size_t n = leerraum_vorn(text)) text.remove_prefix(n);
    std::size_t ende = 0;
    while (ende < text.size() && leerraum_vorn(text.substr(ende)) == 0) {
      ++ende;
    }
    if (ende > 0) ergebnis.push_back(text.substr(0, ende));
    text.remove_prefix(ende);
  }
  return ergebnis;
}

// Hyphens and minus signs that stand for "-" in a number or a day.
constexpr bool ist_strich(char32_t c) noexcept {
  return (c >= 0x2010 && c <= 0x2013) || c == 0x2212 || c == 0xfe63 ||
         c == 0xff0d;
}

// How far angleichen goes: digits and minus signs only (a number field's
// text), also without formatting marks (a J'ebeem date's text), or also
// with the day's other separators as "." (a Gregorian day's text).
enum class Angleichung { zahl, jebeem, tag };

// Appends `text` to `aus` with the digits of every script as ASCII digits
// and hyphens and minus signs as "-", and more as `weite` says.
void angleichen(std::string& aus, std::string_view text, Angleichung weite) {
  const bool tag = weite == Angleichung::tag;
  const bool ohne_marken = weite != Angleichung::zahl;
  while (!text.empty()) {
    const auto b = static_cast<unsigned char>(text[0]);
    const std::optional<Zeichen> z =
        b < 0x80 ? std::nullopt : utf8_zeichen(text);
    if (!z) {  // ASCII, or a byte that starts no character: as it is
      aus += tag && b == ',' ? '.' : text[0];
      text.remove_prefix(1);
      continue;
    }
    if (const int ziffer = ziffernwert(z->code); ziffer >= 0) {
      aus += static_cast<char>('0' + ziffer);
    } else if (ist_strich(z->code)) {
      aus += '-';
    } else if (tag && (z->code == 0x66b || z->code == 0xff0e)) {
      aus += '.';
    } else if (!ohne_marken || !ist_formatzeichen(z->code)) {
      aus += text.substr(0, z->laenge);
    }
    text.remove_prefix(z->laenge);
  }
}

// The three numbers of `text` split at `trenner`, when the year (at
// `jahr_stelle`, 0 or 2) has four digits, or more that start with no 0,
// and the other two one or two.
std::optional<GregorianischesDatum> teile_lesen(std::string_view text,
                                                std::string_view trenner,
                                                std::size_t jahr_stelle) {
  const auto t = drei_teile(text, trenner);
  if (!t) return std::nullopt;
  std::int32_t werte[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view teil = (*t)[i];
    // A year beyond 9999 reads as 10000: out of range, as it is.
    const std::optional<std::int64_t> wert = ziffern(teil, 10000);
    const bool form = i == jahr_stelle ? teil.size() == 4 ||
                                             (teil.size() > 4 && teil[0] != '0')
                                       : teil.size() <= 2;
    if (!wert || !form) return std::nullopt;
    werte[i] = static_cast<std::int32_t>(*wert);
  }
  return jahr_stelle == 0 ? GregorianischesDatum{werte[0], werte[1], werte[2]}
                          : GregorianischesDatum{werte[2], werte[1], werte[0]};
}

// The numbers of "JJJJ-MM-TT", when `text` has that shape; "-JJJJ-MM-TT"
// gives the year below 0. The full form, the one files hold, is read
// without splitting.
std::optional<GregorianischesDatum> iso_teile(std::string_view text) {
  if (text.starts_with('-')) {
    std::optional<GregorianischesDatum> t = teile_lesen(text.substr(1), "-", 0);
    if (t) t->jahr = -t->jahr;
    return t;
  }
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    const auto jahr = ziffern(text.substr(0, 4)),
               monat = ziffern(text.substr(5, 2)),
               tag = ziffern(text.substr(8, 2));
    if (!jahr || !monat || !tag) return std::nullopt;
    return GregorianischesDatum{static_cast<std::int32_t>(*jahr),
                                static_cast<std::int32_t>(*monat),
                                static_cast<std::int32_t>(*tag)};
  }
  return teile_lesen(text, "-", 0);
}

// The numbers of "T.M.JJJJ", when `text` has that shape.
std::optional<GregorianischesDatum> tmj_teile(std::string_view text) {
  return teile_lesen(text, ".", 2);
}

// Whether `c` draws nothing or can be taken for another character, so
// that a quote shows it escaped: controls, Unicode's default-ignorable
// code points (soft hyphen, joiners, direction marks and overrides,
// variation selectors, fillers, tags), every space other than U+0020,
// U+2800 (the blank Braille pattern), the interlinear annotation
// marks, and U+FFFD, which a decoder puts for what was no text (a lone
// UTF-16 surrogate or an odd last byte) and which would pass for text.
constexpr bool zeigt_nichts(char32_t c) noexcept {
  const auto in = [c](char32_t von, char32_t bis) {
    return c >= von && c <= bis;
  };
  return c < 0x20 || in(0x7f, 0x9f) || (c != 0x20 && ist_leerraum(c)) ||
         c == 0xad || c == 0x34f || c == 0x61c || in(0x115f, 0x1160) ||
         in(0x17b4, 0x17b5) || in(0x180b, 0x180f) || in(0x200b, 0x200f) ||
         in(0x202a, 0x202e) || in(0x2060, 0x206f) || c == 0x2800 ||
         c == 0x3164 || in(0xfe00, 0xfe0f) || c == 0xfeff || c == 0xffa0 ||
         in(0xfff0, 0xfffb) || c == 0xfffd || in(0x1bca0, 0x1bca3) ||
         in(0x1d173, 0x1d17a) || in(0xe0000, 0xe0fff);
}

Gelesen<TDate> serial_von(const GregorianischesDatum& t, std::string_view text,
                          Zitierweise weise) {
  const Tagesbefund befund = tagesbefund(t.jahr, t.monat, t.tag);
  if (befund != Tagesbefund::gueltig) {
    return Abweisung{tagesbefund_satz(befund, zitiert(text, weise))};
  }
  return tagesserial(t);
}

}  // namespace

std::optional<std::int64_t> ganzzahl(std::string_view text,
                                     std::int64_t grenze) noexcept {
  bool negativ = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negativ = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::optional<std::int64_t> wert = ziffern(text, grenze);
  if (!wert) return std::nullopt;
  return negativ ? -*wert : *wert;
}

std::int64_t ganzzahl_im_bereich(std::string_view text, std::int64_t minimum,
                                 std::int64_t maximum) noexcept {
  const std::optional<std::int64_t> wert = ganzzahl(ohne_leerraum(text));
  return wert ? std::clamp(*wert, minimum, maximum) : minimum;
}

std::string leeres_argument(std::string_view text) {
  return text.empty() ? "Ein Argument ist leer."
                      : "Ein Argument enthält nur Leerraum.";
}

std::string_view ohne_leerraum(std::string_view text) noexcept {
  const auto sichtbar = [](char c) { return c > ' ' && c < 0x7f; };
  if (text.empty() || (sichtbar(text.front()) && sichtbar(text.back()))) {
    return text;  // the common case, at once
  }
  while (const std::size_t n = leerraum_vorn(text)) text.remove_prefix(n);
  while (const std::size_t n = leerraum_hinten(text)) text.remove_suffix(n);
  return text;
}

std::string zitiert(std::string_view text, Zitierweise weise,
                    std::size_t laenge) {
  std::string ergebnis;
  zitat_anhaengen(ergebnis, text, weise, laenge);
  return ergebnis;
}

std::string mit_ascii_ziffern(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  angleichen(aus, text, Angleichung::zahl);
  return aus;
}

namespace {

void zitat_anhaengen(std::string& ergebnis, std::string_view text,
                     Zitierweise weise, std::size_t laenge) {
  static constexpr char hex[] = "0123456789ABCDEF";
  ergebnis += '\'';
  std::size_t zeichen = 0;
  while (!text.empty()) {
    if (zeichen == laenge) {
      ergebnis += "…";
      break;
    }
    // A run of visible ASCII at once, the common case.
    std::size_t ascii = 0;
    while (ascii < text.size() && zeichen + ascii < laenge &&
           text[ascii] >= 0x20 && text[ascii] < 0x7f) {
      ++ascii;
    }
    if (ascii > 0) {
      ergebnis += text.substr(0, ascii);
      text.remove_prefix(ascii);
      zeichen += ascii;
      continue;
    }
    const std::optional<Zeichen> z = utf8_zeichen(text);
    const auto b = static_cast<unsigned char>(text[0]);
    std::size_t n = z ? z->laenge : 1;
    if (z && !zeigt_nichts(z->code)) {
      ergebnis += text.substr(0, n);
    } else if (weise == Zitierweise::terminal) {
      ergebnis += "\\x";  // a byte at a time, each counted
      ergebnis += hex[b >> 4];
      ergebnis += hex[b & 0xf];
      n = 1;
    } else {
      // The stand-in counts the characters it shows.
      char code[16];
      const int breite = z ? std::snprintf(code, sizeof code, "U+%04X",
                                           static_cast<unsigned>(z->code))
                           : std::snprintf(code, sizeof code, "\\x%c%c",
                                           hex[b >> 4], hex[b & 0xf]);
      if (zeichen + static_cast<std::size_t>(breite) + 2 > laenge) {
        ergebnis += "…";
        break;
      }
      ergebnis += "‹";
      ergebnis += code;
      ergebnis += "›";
      zeichen += static_cast<std::size_t>(breite) + 1;
    }
    text.remove_prefix(n);
    ++zeichen;
  }
  ergebnis += '\'';
}

}  // namespace

Gelesen<TDate> lies_gregorianisch(std::string_view text, Zitierweise weise) {
  // Plain ASCII without a comma, the common case, is read as it stands.
  std::string angeglichen;
  std::string_view tag = text;
  if (std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || c == ',';
      })) {
    angleichen(angeglichen, text, Angleichung::tag);
    tag = angeglichen;
  }
  tag = ohne_leerraum(tag);
  std::optional<GregorianischesDatum> t = iso_teile(tag);
  if (!t) t = tmj_teile(tag);
  if (!t) {
    return abweisen(text, "ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.",
                    weise);
  }
  return serial_von(*t, text, weise);
}

std::optional<int> tageswort(std::string_view text) noexcept {
  static constexpr std::pair<std::string_view, int> woerter[] = {
      {"gestern", -1}, {"heute", 0}, {"morgen", 1}};
  // The word's letters, read as a day is: formatting marks passed over
  // wherever they stand, blanks around it.
  char buchstaben[7];
  std::size_t n = 0;
  bool hinter_wort = false;
  while (!text.empty()) {
    const auto b = static_cast<unsigned char>(text[0]);
    const std::optional<Zeichen> z = utf8_zeichen(text);
    if (!z) return std::nullopt;
    text.remove_prefix(z->laenge);
    if (b >= 0x80 && ist_formatzeichen(z->code)) continue;
    if (ist_leerraum(z->code)) {
      hinter_wort = n > 0;
      continue;
    }
    if (b >= 0x80 || hinter_wort || n == std::size(buchstaben)) {
      return std::nullopt;
    }
    buchstaben[n++] = static_cast<char>(b);
  }
  const std::string_view wort(buchstaben, n);
  for (const auto& [name, tage] : woerter) {
    if (gleich_ohne_gross_klein(wort, name)) return tage;
  }
  return std::nullopt;
}

Gelesen<TDate> lies_datum(std::string_view text, TDate heute) {
  if (const std::optional<int> tage = tageswort(text)) {
    // Today is a whole day in range, so only the range can fail.
    const TDate s = heute + *tage;
    if (!im_bereich(s))
      return Abweisung{ausserhalb_satz(zitiert(text), "liegt")};
    return s;
  }
  return lies_gregorianisch(text);
}

Gelesen<JebeemDatum> lies_jebeem(std::string_view text, Zitierweise weise) {
  static constexpr std::string_view form =
      "ist kein J'ebeem-Datum der Form \"6. Vriha'vriha 524 nach der "
      "stummen Zeit\".";
  static constexpr std::string_view nachsatz[] = {"nach", "der", "stummen",
                                                  "Zeit"};
  // Digits, minus signs and formatting marks as a Gregorian day takes
  // them; the refusal quotes the text as it came.
  std::string angeglichen;
  std::string_view gelesen = text;
  if (std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80;
      })) {
    angleichen(angeglichen, text, Angleichung::jebeem);
    gelesen = angeglichen;
  }
  const std::vector<std::string_view> w = woerter(gelesen);
  if (w.size() != 3 && w.size() != 3 + std::size(nachsatz)) {
    return abweisen(text, form, weise);
  }
  for (std::size_t i = 3; i < w.size(); ++i) {
    if (!gleich_ohne_gross_klein(w[i], nachsatz[i - 3]))
      return abweisen(text, form, weise);
  }

  JebeemDatum d;
  // Day: "6."
  const std::string_view tag = w[0];
  if (tag.size() < 2 || tag.back() != '.') return abweisen(text, form, weise);
  const std::optional<std::int64_t> tagzahl =
      ziffern(tag.substr(0, tag.size() - 1));
  if (!tagzahl) return abweisen(text, form, weise);
  if (*tagzahl < 1 || *tagzahl > tage_je_monat) {
    return abweisen(text, "nennt einen Tag außerhalb von 1 bis 15.", weise);
  }
  d.tag = static_cast<std::int32_t>(*tagzahl);

  // Month: "Vriha'vriha", the apostrophe also as word processors write it,
  // U+2019 or U+02BC, or as the acute accent U+00B4, in UTF-8.
  const std::string_view monat = w[1];
  std::size_t apostroph = std::string_view::npos, breite = 0;
  for (const std::string_view zeichen :
       {"'", "\xE2\x80\x99", "\xCA\xBC", "\xC2\xB4"}) {
    const std::size_t stelle = monat.find(zeichen);
    if (stelle < apostroph) {
      apostroph = stelle;
      breite = zeichen.size();
    }
  }
  if (apostroph == std::string_view::npos) return abweisen(text, form, weise);
  const std::optional<int> m1 = namensposition(monat.substr(0, apostroph));
  const std::optional<int> m2 =
      namensposition(monat.substr(apostroph + breite));
  if (!m1 || !m2) {
    return abweisen(text, "nennt keinen J'ebeem-Monat.", weise);
  }
  d.monat1 = *m1;
  d.monat2 = *m2;

  // Year: "524", "-17", "+3"
  const std::optional<std::int64_t> jahr = ganzzahl(w[2]);
  if (!jahr) return abweisen(text, form, weise);
  if (*jahr < std::numeric_limits<std::int32_t>::min() ||
      *jahr > std::numeric_limits<std::int32_t>::max()) {
    return Abweisung{ausserhalb_satz(zitiert(text, weise), "ergibt einen Tag")};
  }
  d.jahr = static_cast<std::int32_t>(*jahr);
  return d;
}

Gelesen<TDate> lies_in_form(std::string_view text, const Datumsform& form) {
  // This reader knows one failure only, whatever the day's fault.
  const Abweisung ungueltig{zitiert(text) + " ist kein gültiges Datum."};
  if (form.trenner.empty()) return ungueltig;
  const auto t = drei_teile(text, form.trenner);
  if (!t) return ungueltig;
  std::int64_t werte[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view zahl = ohne_leerraum((*t)[i]);
    const std::optional<std::int64_t> wert = ziffern(zahl);
    if (zahl.size() > 4 || !wert) return ungueltig;
    werte[static_cast<std::size_t>(form.reihenfolge[i])] = *wert;
  }
  if (tagesbefund(werte[2], werte[1], werte[0]) != Tagesbefund::gueltig) {
    return ungueltig;
  }
  return serial(werte[2], werte[1], werte[0]);
}

}  // namespace jebeem
