// SPDX-License-Identifier: MIT
#include "calendar/zahlen.h"

#include <algorithm>

#include "calendar/utf8.h"

namespace jebeem {

namespace {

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

// Hyphens and minus signs that stand for "-" in a number or a day.
constexpr bool ist_strich(char32_t c) noexcept {
  return (c >= 0x2010 && c <= 0x2013) || c == 0x2212 || c == 0xfe63 ||
         c == 0xff0d;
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

std::string_view ohne_leerraum(std::string_view text) noexcept {
  const auto sichtbar = [](char c) { return c > ' ' && c < 0x7f; };
  if (text.empty() || (sichtbar(text.front()) && sichtbar(text.back()))) {
    return text;  // the common case, at once
  }
  while (const std::size_t n = leerraum_vorn(text)) text.remove_prefix(n);
  while (const std::size_t n = leerraum_hinten(text)) text.remove_suffix(n);
  return text;
}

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

std::string mit_ascii_ziffern(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  angleichen(aus, text, Angleichung::zahl);
  return aus;
}

}  // namespace jebeem
