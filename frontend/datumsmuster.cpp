// SPDX-License-Identifier: MIT
#include "frontend/datumsmuster.h"

#include <array>
#include <charconv>
#include <optional>

#include "calendar/utf8.h"

namespace jebeem {

namespace {

// The bytes of the character that starts at `i`: a whole UTF-8 sequence,
// or a single byte where the text is no valid UTF-8.
std::string_view zeichen_bei(std::string_view text, std::size_t i) {
  const std::optional<Zeichen> z = utf8_zeichen(text.substr(i));
  return text.substr(i, z ? z->laenge : 1);
}

// Blanks of every script, and the line ends; in a pattern also U+0085,
// which Qt's QChar::isSpace counts as one, as the settings' own readers do.
bool ist_leerraum(std::string_view zeichen) {
  const std::optional<Zeichen> z = utf8_zeichen(zeichen);
  const char32_t c = z ? z->code : static_cast<unsigned char>(zeichen[0]);
  return c == 0x85 || jebeem::ist_leerraum(c);
}

bool ist_buchstabe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Calls `lauf(buchstabe, laenge)` for each run of one pattern letter and
// `text(zeichen)` for each literal character, quoted ones included.
template <typename Lauf, typename Text>
void zerlege(std::string_view muster, Lauf lauf, Text text) {
  for (std::size_t i = 0; i < muster.size();) {
    const char c = muster[i];
    if (c == '\'') {
      std::size_t j = i + 1;
      if (j < muster.size() && muster[j] == '\'') {  // '' is one quote
        text(std::string_view("'"));
        i = j + 1;
        continue;
      }
      while (j < muster.size()) {
        if (muster[j] == '\'') {
          if (j + 1 < muster.size() && muster[j + 1] == '\'') {
            text(std::string_view("'"));
            j += 2;
            continue;
          }
          break;
        }
        const std::string_view z = zeichen_bei(muster, j);
        text(z);
        j += z.size();
      }
      i = j + 1;
      continue;
    }
    if (ist_buchstabe(c)) {
      std::size_t j = i;
      while (j < muster.size() && muster[j] == c) ++j;
      lauf(c, j - i);
      i = j;
      continue;
    }
    const std::string_view z = zeichen_bei(muster, i);
    text(z);
    i += z.size();
  }
}

// The pattern again with each year field as "yyyy", or as the literal
// `jahreszahl` when there is one, and each literal quoted.
std::string neu_geschrieben(std::string_view muster,
                            const std::optional<std::string>& jahreszahl) {
  std::string ergebnis, woertlich;
  const auto woertlich_anhaengen = [&] {
    if (woertlich.empty()) return;
    ergebnis += '\'';
    for (const char c : woertlich) {
      ergebnis += c;
      if (c == '\'') ergebnis += '\'';
    }
    ergebnis += '\'';
    woertlich.clear();
  };
  zerlege(
      muster,
      [&](char c, std::size_t laenge) {
        if (c == 'y' && jahreszahl) {
          woertlich += *jahreszahl;
          return;
        }
        woertlich_anhaengen();
        if (c == 'y') {
          ergebnis += "yyyy";
        } else {
          ergebnis.append(laenge, c);
        }
      },
      [&](std::string_view z) { woertlich += z; });
  woertlich_anhaengen();
  return ergebnis;
}

}  // namespace

Datumsform datumsform(std::string_view muster) {
  std::array<Datumsfeld, 3> reihenfolge{};
  std::size_t anzahl = 0;
  std::optional<std::string_view> trenner;
  bool gesehen[3] = {false, false, false};
  const auto feld = [&](Datumsfeld f) {
    const auto n = static_cast<std::size_t>(f);
    if (gesehen[n] || anzahl == 3) return;
    gesehen[n] = true;
    reihenfolge[anzahl++] = f;
  };
  zerlege(
      muster,
      [&](char c, std::size_t laenge) {
        if (c == 'd' && laenge <= 2) feld(Datumsfeld::tag);
        if (c == 'M') feld(Datumsfeld::monat);
        if (c == 'y') feld(Datumsfeld::jahr);
      },
      [&](std::string_view z) {
        if (anzahl == 1 && !trenner && !ist_leerraum(z)) trenner = z;
      });
  if (anzahl != 3 || !trenner) return {reihenfolge, {}};
  return {reihenfolge, std::string(*trenner)};
}

std::string mit_vollem_jahr(std::string_view muster) {
  return neu_geschrieben(muster, std::nullopt);
}

std::string mit_jahreszahl(std::string_view muster, std::int32_t jahr) {
  std::array<char, 16> ziffern{};
  const char* const ende =
      std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), jahr).ptr;
  const std::string_view zahl(ziffern.data(),
                              static_cast<std::size_t>(ende - ziffern.data()));
  std::string jahreszahl;
  if (zahl.size() < 4) jahreszahl.append(4 - zahl.size(), '0');
  jahreszahl += zahl;
  return neu_geschrieben(muster, jahreszahl);
}

}  // namespace jebeem
