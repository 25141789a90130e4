// SPDX-License-Identifier: MIT
// The Gregorian reader: "JJJJ-MM-TT" and "T.M.JJJJ", as lesen.h describes.
#include <algorithm>
#include <optional>

#include "calendar/lesen.h"
#include "calendar/serial.h"
#include "calendar/zahlen.h"
#include "calendar/zitat.h"

namespace jebeem {

namespace {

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

Gelesen<TDate> serial_von(const GregorianischesDatum& t, std::string_view text,
                          Zitierweise weise) {
  const Tagesbefund befund = tagesbefund(t.jahr, t.monat, t.tag);
  if (befund != Tagesbefund::gueltig) {
    return Abweisung{tagesbefund_satz(befund, zitiert(text, weise))};
  }
  return tagesserial(t);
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

}  // namespace jebeem
