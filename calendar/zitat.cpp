// SPDX-License-Identifier: MIT
#include "calendar/zitat.h"

#include <cstdio>
#include <optional>

#include "calendar/utf8.h"

namespace jebeem {

namespace {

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

std::string zitiert(std::string_view text, Zitierweise weise,
                    std::size_t laenge) {
  std::string ergebnis;
  zitat_anhaengen(ergebnis, text, weise, laenge);
  return ergebnis;
}

Abweisung abweisen(std::string_view eingabe, std::string_view grund,
                   Zitierweise weise) {
  Abweisung a;
  a.meldung.reserve(std::min(eingabe.size(), zitatlaenge) + grund.size() + 16);
  zitat_anhaengen(a.meldung, eingabe, weise, zitatlaenge);
  a.meldung += ' ';
  a.meldung += grund;
  return a;
}

}  // namespace jebeem
