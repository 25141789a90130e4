// SPDX-License-Identifier: MIT
#include "calendar/utf8.h"

#include <algorithm>

#include "calendar/unicodetabellen.h"

namespace jebeem {

bool ist_formatzeichen(char32_t code) noexcept {
  if (code < unicode::formatzeichen.front().first) return false;
  // The last range that starts at or before `code`.
  const auto* bereich = std::upper_bound(
      unicode::formatzeichen.begin(), unicode::formatzeichen.end(), code,
      [](char32_t c, const auto& b) { return c < b.first; });
  return code <= std::prev(bereich)->second;
}

int ziffernwert(char32_t code) noexcept {
  if (code >= U'0' && code <= U'9') return static_cast<int>(code - U'0');
  const auto* null = std::upper_bound(unicode::ziffernullen.begin(),
                                      unicode::ziffernullen.end(), code);
  if (null == unicode::ziffernullen.begin()) return -1;
  const char32_t abstand = code - *std::prev(null);
  return abstand < 10 ? static_cast<int>(abstand) : -1;
}

std::optional<Zeichen> utf8_zeichen(std::string_view text) noexcept {
  if (text.empty()) return std::nullopt;
  const auto byte = [&](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char b = byte(0);
  if (b < 0x80) return Zeichen{b, 1};
  std::size_t laenge = 0;
  char32_t c = 0;
  if (b >= 0xc2 && b <= 0xdf) {
    laenge = 2;
    c = b & 0x1fu;
  } else if (b >= 0xe0 && b <= 0xef) {
    laenge = 3;
    c = b & 0x0fu;
  } else if (b >= 0xf0 && b <= 0xf4) {
    laenge = 4;
    c = b & 0x07u;
  } else {
    return std::nullopt;
  }
  if (text.size() < laenge) return std::nullopt;
  for (std::size_t i = 1; i < laenge; ++i) {
    if ((byte(i) & 0xc0u) != 0x80u) return std::nullopt;
    c = (c << 6) | (byte(i) & 0x3fu);
  }
  if ((laenge == 3 && c < 0x800) || (laenge == 4 && c < 0x10000) ||
      (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) {
    return std::nullopt;
  }
  return Zeichen{c, laenge};
}

std::size_t zeichenanfang(std::string_view text, std::size_t stelle) noexcept {
  std::size_t n = stelle;
  while (n > 0 && n < text.size() &&
         (static_cast<unsigned char>(text[n]) & 0xc0u) == 0x80u) {
    --n;
  }
  // Back at 0 with a continuation byte there, no character starts before
  // `stelle`.
  const bool ohne_anfang =
      n == 0 && !text.empty() &&
      (static_cast<unsigned char>(text[0]) & 0xc0u) == 0x80u;
  return ohne_anfang ? stelle : n;
}

void utf8_anhaengen(std::string& aus, char32_t code) {
  if ((code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) code = 0xfffd;
  const auto byte = [&](char32_t b) { aus += static_cast<char>(b); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xc0 | (code >> 6));
    byte(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    byte(0xe0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3f));
    byte(0x80 | (code & 0x3f));
  } else {
    byte(0xf0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3f));
    byte(0x80 | ((code >> 6) & 0x3f));
    byte(0x80 | (code & 0x3f));
  }
}

std::u16string utf16(std::string_view text) {
  std::u16string aus;
  aus.reserve(text.size());
  while (!text.empty()) {
    const std::optional<Zeichen> z = utf8_zeichen(text);
    if (!z) {
      aus += u'\uFFFD';
      text.remove_prefix(1);
      continue;
    }
    if (z->code >= 0x10000) {
      const char32_t v = z->code - 0x10000;
      aus += static_cast<char16_t>(0xd800 + (v >> 10));
      aus += static_cast<char16_t>(0xdc00 + (v & 0x3ff));
    } else {
      aus += static_cast<char16_t>(z->code);
    }
    text.remove_prefix(z->laenge);
  }
  return aus;
}

}  // namespace jebeem
