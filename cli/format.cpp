// SPDX-License-Identifier: MIT
#include "cli/format.h"

#include <charconv>
#include <iterator>

#include "calendar/serial.h"
#include "calendar/utf8.h"

namespace jebeem {

namespace {

bool bekannt(char c) {
  for (const Formatangabe& a : formatangaben) {
    if (a.zeichen == c) return true;
  }
  return false;
}

void zahl_anhaengen(std::string& aus, std::int32_t n) {
  char text[12];
  aus.append(text, std::to_chars(std::begin(text), std::end(text), n).ptr);
}

}  // namespace

Gelesen<Format> format_lesen(std::string_view text) {
  // Written as it stands, so only whole UTF-8 characters.
  for (std::string_view rest = text; !rest.empty();) {
    const std::optional<Zeichen> z = utf8_zeichen(rest);
    if (!z) {
      return Abweisung{"Das Format " + zitiert(text) +
                       " ist kein gültiger UTF-8-Text."};
    }
    rest.remove_prefix(z->laenge);
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 1 == text.size() || !bekannt(text[i + 1])) {
      std::string liste;
      for (const Formatangabe& a : formatangaben) {
        liste += liste.empty() ? "%" : " %";
        liste += a.zeichen;
      }
      if (i + 1 == text.size()) {
        return Abweisung{"Im Format " + zitiert(text) +
                         " steht ein % am Ende; es gibt " + liste + "."};
      }
      // The whole character after %, also one of several UTF-8 bytes.
      std::size_t ende = i + 2;
      while (ende < text.size() &&
             (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) {
        ++ende;
      }
      return Abweisung{"Im Format " + zitiert(text) + " gibt es " +
                       std::string(text.substr(i, ende - i)) +
                       " nicht; es gibt " + liste + "."};
    }
    ++i;
  }
  return Format{std::string(text)};
}

void format_anhaengen(std::string& aus, const Format& f, TDate s,
                      const JebeemDatum& d) {
  const std::string_view text = f.text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' || i + 1 == text.size()) {
      aus += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'J':
        ergebnistext_anhaengen(aus, s, tiedatum, d);
        break;
      case 'K':
        zahl_anhaengen(aus, d.tag);
        aus += ". ";
        aus += monatstitel(d);
        break;
      case 'd':
        zahl_anhaengen(aus, d.tag);
        break;
      case 'm':
        aus += monatsname(d);
        break;
      case 'Y':
        zahl_anhaengen(aus, d.jahr);
        break;
      case 'G':
        aus += tmj_text(s);
        break;
      case 'F':
        aus += iso_text(s);
        break;
      case 'n':
        aus += '\n';
        break;
      case 't':
        aus += '\t';
        break;
      default:  // "%%"; format_lesen lets no other through
        aus += text[i];
        break;
    }
  }
}

}  // namespace jebeem
