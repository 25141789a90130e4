// SPDX-License-Identifier: MIT
// Digits, whole numbers and blanks as the readers take them: ASCII digits
// and whole numbers that no length of text overflows, the digits of every
// script and the many minus signs brought to ASCII, and the blanks around
// and between words (see ist_leerraum in utf8.h). Texts are UTF-8.
//
//   using namespace jebeem;
//   *ziffern("0042") == 42
//   !ziffern("4 2")
//   ganzzahl("-17") == -17
//   ganzzahl_im_bereich("5000", 0, 2405) == 2405
//   ganzzahl_im_bereich(" 12\u00A0", 0, 2405) == 12
//   mit_ascii_ziffern("\u2212٢٩") == "-29"
//   ohne_leerraum("\t 2272 \n") == "2272"
//   woerter(" 6. Vriha'vriha\u00A0524 ").size() == 3
//   (*drei_teile("30.4.2272", "."))[1] == "4"
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jebeem {

// The largest `grenze` that the number readers take.
inline constexpr std::int64_t hoechste_grenze = INT64_MAX / 10 - 9;

// The value of `text` when it is one or more ASCII digits and nothing
// else; nothing for an empty text or any other character. A value above
// `grenze` reads as `grenze`, so that no length of text overflows.
// Precondition: 0 <= grenze <= hoechste_grenze.
constexpr std::optional<std::int64_t> ziffern(
    std::string_view text, std::int64_t grenze = hoechste_grenze) noexcept {
  if (text.empty()) return std::nullopt;
  std::int64_t wert = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    if (wert < grenze) wert = wert * 10 + (c - '0');
  }
  return wert < grenze ? wert : grenze;
}

// A whole number: ASCII digits with an optional leading "+" or "-", and
// nothing else. A value beyond +-grenze reads as +-grenze.
// Precondition: 0 <= grenze <= hoechste_grenze.
std::optional<std::int64_t> ganzzahl(
    std::string_view text, std::int64_t grenze = hoechste_grenze) noexcept;

// The whole number in `text`, blanks around it allowed, pulled into
// minimum..maximum; `minimum` when the text holds no whole number.
// Precondition: minimum <= maximum.
std::int64_t ganzzahl_im_bereich(std::string_view text, std::int64_t minimum,
                                 std::int64_t maximum) noexcept;

// `text` without blanks around it: spaces, tabs, line ends and the other
// Unicode spaces such as U+00A0 (see ist_leerraum in utf8.h).
std::string_view ohne_leerraum(std::string_view text) noexcept;

// The words of `text` between blanks.
std::vector<std::string_view> woerter(std::string_view text);

// `text` split at every `trenner` into exactly three parts, or nothing.
// Precondition: `trenner` is not empty.
std::optional<std::array<std::string_view, 3>> drei_teile(
    std::string_view text, std::string_view trenner);

// How far angleichen goes: digits and minus signs only (a number field's
// text), also without formatting marks (a J'ebeem date's text), or also
// with the day's other separators as "." (a Gregorian day's text: the
// comma, U+066B and the full-width full stop U+FF0E).
enum class Angleichung { zahl, jebeem, tag };

// Appends `text` to `aus` with the digits of every script as ASCII digits
// and the hyphens and minus signs U+2010 to U+2013, U+2212, U+FE63 and
// U+FF0D as "-", and more as `weite` says; all else as it is.
void angleichen(std::string& aus, std::string_view text, Angleichung weite);

// `text` with the decimal digits of every script as ASCII digits and the
// hyphens and minus signs of the day's reading as "-"; all else as it is.
// For a number field that takes the digits the keyboard gives.
std::string mit_ascii_ziffern(std::string_view text);

}  // namespace jebeem
