// SPDX-License-Identifier: MIT
#include "calendar/serial.h"

#include <cmath>
#include <cstdio>

namespace jebeem {

namespace {

std::string serial_text(TDate s) {
  // Enough digits to show what was given, without a long tail of zeros.
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.17g", s);
  return puffer;
}

// The fields as chrono's. Precondition: each fits its chrono field.
std::chrono::year_month_day kalendertag(std::int64_t jahr, std::int64_t monat,
                                        std::int64_t tag) noexcept {
  return {std::chrono::year{static_cast<int>(jahr)},
          std::chrono::month{static_cast<unsigned>(monat)},
          std::chrono::day{static_cast<unsigned>(tag)}};
}

}  // namespace

std::string ausserhalb_text() { return "außerhalb von " + bereichstext(); }

std::string ausserhalb_satz(std::string_view subjekt,
                            std::string_view praedikat) {
  std::string satz(subjekt);
  satz += ' ';
  satz += praedikat;
  satz += ' ';
  satz += ausserhalb_text();
  satz += '.';
  return satz;
}

const std::string& bereichstext() {
  static const std::string text =
      tmj_text(erster_tag) + " bis " + tmj_text(letzter_tag);
  return text;
}

void serial_abweisen(TDate s, std::string_view subjekt) {
  std::string wer(subjekt);
  if (wer.empty()) {
    wer = std::isfinite(s) ? "Der Tag " + serial_text(s) : "Der Tag";
  }
  if (!std::isfinite(s)) throw Fehler(wer + " ist keine Zahl.");
  if (s != std::trunc(s)) throw Fehler(wer + " ist kein ganzer Tag.");
  throw Fehler(ausserhalb_satz(wer, "liegt"));
}

Tagesbefund tagesbefund(std::int64_t jahr, std::int64_t monat,
                        std::int64_t tag) noexcept {
  // Checked before the narrowing into chrono's fields.
  if (monat < 1 || monat > 12 || tag < 1 || tag > 31) {
    return Tagesbefund::ungueltig;
  }
  if (jahr < 1 || jahr > 9999) return Tagesbefund::ausserhalb;
  return kalendertag(jahr, monat, tag).ok() ? Tagesbefund::gueltig
                                            : Tagesbefund::ungueltig;
}

std::string tagesbefund_satz(Tagesbefund befund, std::string_view subjekt) {
  return befund == Tagesbefund::ausserhalb
             ? ausserhalb_satz(subjekt, "liegt")
             : std::string(subjekt) + " ist kein gültiges Datum.";
}

TDate serial(std::int64_t jahr, std::int64_t monat, std::int64_t tag,
             std::string_view subjekt) {
  const Tagesbefund befund = tagesbefund(jahr, monat, tag);
  if (befund != Tagesbefund::gueltig) {
    throw Fehler(tagesbefund_satz(befund, subjekt));
  }
  return tagesserial({static_cast<std::int32_t>(jahr),
                      static_cast<std::int32_t>(monat),
                      static_cast<std::int32_t>(tag)});
}

TDate serial(GregorianischesDatum tag, std::string_view subjekt) {
  return serial(tag.jahr, tag.monat, tag.tag, subjekt);
}

std::string tmj_text(TDate s) { return tmj_text(gregorianisch(s)); }

std::string tmj_text(const GregorianischesDatum& tag) {
  char puffer[48];
  std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", tag.tag, tag.monat,
                tag.jahr);
  return puffer;
}

std::string iso_text(TDate s) {
  const GregorianischesDatum d = gregorianisch(s);
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02d", d.jahr, d.monat,
                d.tag);
  return puffer;
}

}  // namespace jebeem
