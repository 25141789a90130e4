// SPDX-License-Identifier: MIT
#include "windows/datumseinstellungen.h"

#include "frontend/datumsmuster.h"
#include "windows/jahre.h"
#include "windows/text.h"

SYSTEMTIME systemtag(const jebeem::GregorianischesDatum& tag) {
  SYSTEMTIME s{};
  s.wYear = static_cast<WORD>(tag.jahr);
  s.wMonth = static_cast<WORD>(tag.monat);
  s.wDay = static_cast<WORD>(tag.tag);
  return s;
}

jebeem::GregorianischesDatum gregorianischer_tag(const SYSTEMTIME& tag) {
  return {tag.wYear, tag.wMonth, tag.wDay};
}

std::string kurzmuster() {
  wchar_t muster[LOCALE_NAME_MAX_LENGTH * 4] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, muster,
                      static_cast<int>(std::size(muster))) == 0) {
    return {};  // a form that reads nothing
  }
  return utf8(muster);
}

std::wstring kurzdatum(jebeem::TDate s, const std::string& muster) {
  jebeem::GregorianischesDatum datum = jebeem::gregorianisch(s);
  const int jahr = datum.jahr;
  constexpr int erstes_systemjahr = 1601;  // SYSTEMTIME's first year
  // An earlier year is written as one with the same calendar, its own
  // number put into the pattern as text.
  datum.jahr = static_cast<std::int32_t>(
      jahr_mit_gleichem_kalender(jahr, erstes_systemjahr));
  const SYSTEMTIME tag = systemtag(datum);
  const std::string format = jahr >= erstes_systemjahr
                                 ? jebeem::mit_vollem_jahr(muster)
                                 : jebeem::mit_jahreszahl(muster, jahr);
  const std::wstring breites_format = breit(format);
  wchar_t text[256] = {};
  const int laenge =
      GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &tag, breites_format.c_str(),
                      text, static_cast<int>(std::size(text)), nullptr);
  if (laenge <= 0) {
    throw jebeem::Fehler(
        "Das Datum lässt sich im Kurzformat der Ländereinstellungen nicht "
        "schreiben.");
  }
  return text;
}
