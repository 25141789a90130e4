// SPDX-License-Identifier: MIT
#include "cli/strom.h"

#include <algorithm>
#include <cstring>

#include "calendar/utf8.h"

namespace jebeem {

namespace {

// What one read takes at most. The lines of a block share one walk, so a
// file goes through in few walks; memory stays bounded whatever the
// input's length.
constexpr std::size_t block = 1 << 18;

constexpr std::string_view bom_utf8 = "\xEF\xBB\xBF";
constexpr std::string_view bom_utf16le = "\xFF\xFE";
constexpr std::string_view bom_utf16be = "\xFE\xFF";

}  // namespace

Zeilenleser::Zeilenleser(int fd_, std::size_t laengste_)
    : fd(fd_), laengste(laengste_) {}

std::string_view Zeilenleser::als_utf8(std::string_view gelesen) {
  if (kodierung == Kodierung::utf8) return gelesen;
  umgewandelt.clear();
  const bool le = kodierung == Kodierung::utf16le;
  const auto einheit = [&](unsigned char a, unsigned char b) {
    const char32_t u = le ? (char32_t{b} << 8 | a) : (char32_t{a} << 8 | b);
    if (hoch != 0) {
      const char32_t h = hoch;
      hoch = 0;
      if (u >= 0xdc00 && u <= 0xdfff) {
        utf8_anhaengen(umgewandelt,
                       0x10000 + ((h - 0xd800) << 10) + (u - 0xdc00));
        return;
      }
      utf8_anhaengen(umgewandelt, 0xfffd);  // a high surrogate alone
    }
    if (u >= 0xd800 && u <= 0xdbff) {
      hoch = u;
    } else {
      utf8_anhaengen(umgewandelt, u);  // a low one alone becomes U+FFFD
    }
  };
  std::size_t i = 0;
  if (!ungerade.empty() && !gelesen.empty()) {
    einheit(static_cast<unsigned char>(ungerade[0]),
            static_cast<unsigned char>(gelesen[0]));
    ungerade.clear();
    i = 1;
  }
  for (; i + 1 < gelesen.size(); i += 2) {
    einheit(static_cast<unsigned char>(gelesen[i]),
            static_cast<unsigned char>(gelesen[i + 1]));
  }
  if (i < gelesen.size()) ungerade = gelesen.substr(i);
  if (gelesen.empty()) {
    // The end: what is left over is no character.
    if (hoch != 0 || !ungerade.empty()) utf8_anhaengen(umgewandelt, 0xfffd);
    hoch = 0;
    ungerade.clear();
  }
  return umgewandelt;
}

void Zeilenleser::anfuegen(std::string_view stueck) {
  if (angefangen.size() <= laengste) {
    angefangen.append(stueck.substr(0, laengste + 1 - angefangen.size()));
  }
}

void Zeilenleser::zerlegen(std::string_view text,
                           std::vector<std::string_view>& zeilen) {
  if (nach_cr && !text.empty()) {
    if (text[0] == '\n') text.remove_prefix(1);
    nach_cr = false;
  }
  const auto stelle_von = [&](char c, std::size_t ab, std::size_t bis) {
    const void* p = std::memchr(text.data() + ab, c, bis - ab);
    return p ? static_cast<std::size_t>(static_cast<const char*>(p) -
                                        text.data())
             : bis;
  };
  // LF ends most lines; a CR before it, or alone, ends one too. Each is
  // searched for once per stretch: the next LF for all the CR-ended lines
  // before it, the next CR for all the LF-ended lines before it.
  std::size_t von = 0, lf = stelle_von('\n', 0, text.size()),
              cr = stelle_von('\r', 0, text.size());
  while (von < text.size()) {
    if (lf < von) lf = stelle_von('\n', von, text.size());
    if (cr < von) cr = stelle_von('\r', von, text.size());
    std::size_t ende = std::min(cr, lf), weiter = ende + 1;
    if (ende < lf) {  // a CR
      if (ende + 1 == lf) ++weiter;
      if (ende + 1 == text.size()) nach_cr = true;
    } else if (lf == text.size()) {
      anfuegen(text.substr(von));  // the line goes on in the next read
      return;
    }
    const std::string_view zeile = text.substr(von, ende - von);
    if (angefangen.empty()) {
      zeilen.push_back(zeile.substr(0, laengste + 1));
    } else {
      anfuegen(zeile);
      fertig = std::move(angefangen);
      angefangen.clear();
      zeilen.push_back(fertig);
    }
    von = weiter;
  }
}

bool Zeilenleser::lesen(std::vector<std::string_view>& zeilen) {
  zeilen.clear();
  puffer.resize(block);
  while (zeilen.empty() && !zu_ende) {
    const std::size_t n = einmal_lesen(fd, puffer);
    std::string_view gelesen(puffer.data(), n);
    zu_ende = n == 0;
    if (kodierung == Kodierung::unbekannt) {
      // The mark may come in pieces: wait until it can be told.
      anfang += gelesen;
      const auto beginnt = [&](std::string_view bom) {
        return anfang.size() < bom.size() && bom.starts_with(anfang);
      };
      if (!zu_ende &&
          (beginnt(bom_utf8) || beginnt(bom_utf16le) || beginnt(bom_utf16be))) {
        continue;
      }
      std::string_view text = anfang;
      kodierung = Kodierung::utf8;
      if (text.starts_with(bom_utf8)) {
        text.remove_prefix(bom_utf8.size());
      } else if (text.starts_with(bom_utf16le)) {
        kodierung = Kodierung::utf16le;
        text.remove_prefix(bom_utf16le.size());
      } else if (text.starts_with(bom_utf16be)) {
        kodierung = Kodierung::utf16be;
        text.remove_prefix(bom_utf16be.size());
      }
      puffer.assign(text);  // the views given point into the buffer
      puffer.resize(std::max(puffer.size(), block));
      gelesen = std::string_view(puffer.data(), text.size());
      anfang = std::string();
    }
    zerlegen(als_utf8(gelesen), zeilen);
  }
  if (zu_ende && !angefangen.empty()) {
    fertig = std::move(angefangen);
    angefangen.clear();
    zeilen.push_back(fertig);
  }
  return !zeilen.empty();
}

}  // namespace jebeem
