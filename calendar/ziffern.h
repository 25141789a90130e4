// SPDX-License-Identifier: MIT
// Reading whole numbers written in ASCII digits, in any character type:
// char for the command line, char16_t for Qt's strings.
//
//   ziffern(std::string_view("0524"))     == 524
//   ziffern(std::u16string_view(u"5a"))   == std::nullopt
//   ziffern(std::string_view("99999"), 1000) == 1000
//   ziffern(QStringView(u"17"))             == 17
//
// Only '0'..'9' count as digits; signs, blanks and other scripts' digits
// are the caller's business.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace jebeem {

// The largest `grenze` that `ziffern` takes.
inline constexpr std::int64_t hoechste_grenze = INT64_MAX / 10 - 9;

// The value of `text` when it is one or more ASCII digits and nothing
// else; nothing for an empty text or any other character. A value above
// `grenze` reads as `grenze`, so that no length of text overflows.
// Precondition: 0 <= grenze <= hoechste_grenze.
template <typename Zeichen>
constexpr std::optional<std::int64_t> ziffern(
    std::basic_string_view<Zeichen> text,
    std::int64_t grenze = hoechste_grenze) noexcept {
  if (text.empty()) return std::nullopt;
  std::int64_t wert = 0;
  for (const Zeichen c : text) {
    if (c < Zeichen('0') || c > Zeichen('9')) return std::nullopt;
    if (wert < grenze) wert = wert * 10 + (c - Zeichen('0'));
  }
  return wert < grenze ? wert : grenze;
}

// The same for a text that hands out its UTF-16 code units as utf16()
// and size(), such as Qt's QStringView.
template <typename Text>
requires requires(const Text& t) {
  { t.utf16() } -> std::convertible_to<const char16_t*>;
  t.size();
}
constexpr std::optional<std::int64_t> ziffern(
    const Text& text, std::int64_t grenze = hoechste_grenze) noexcept {
  return ziffern(
      std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())),
      grenze);
}

}  // namespace jebeem
