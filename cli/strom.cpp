// SPDX-License-Identifier: MIT
#include "strom.h"

namespace jebeem {

namespace {

// What one read takes at most. The lines of a block share one walk, so a
// file goes through in few walks; memory stays bounded, and a block this
// size stays in the processor's cache (measured: 64 KiB and 256 KiB are
// both slower on a file of a million days).
constexpr std::size_t block = 1 << 17;

constexpr std::string_view bom = "\xEF\xBB\xBF";

}  // namespace

Zeilenleser::Zeilenleser(int fd_, std::size_t laengste_)
    : fd(fd_), laengste(laengste_) {}

void Zeilenleser::zerlegen(std::string_view text,
                           std::vector<std::string>& zeilen) {
  for (;;) {
    const std::size_t ende = text.find('\n');
    const std::string_view stueck = text.substr(0, ende);
    if (angefangen.size() <= laengste) {
      angefangen.append(stueck.substr(0, laengste + 1 - angefangen.size()));
    }
    if (ende == std::string_view::npos) return;
    zeilen.push_back(std::move(angefangen));
    angefangen.clear();
    text.remove_prefix(ende + 1);
  }
}

bool Zeilenleser::lesen(std::vector<std::string>& zeilen) {
  zeilen.clear();
  puffer.resize(block);
  while (zeilen.empty() && !zu_ende) {
    const std::size_t n = einmal_lesen(fd, puffer);
    const std::string_view gelesen(puffer.data(), n);
    zu_ende = n == 0;
    if (am_anfang) {
      // The mark may come in pieces: wait until it is whole or cannot be.
      anfang += gelesen;
      if (!zu_ende && anfang.size() < bom.size() && bom.starts_with(anfang)) {
        continue;
      }
      am_anfang = false;
      std::string_view text = anfang;
      if (text.starts_with(bom)) text.remove_prefix(bom.size());
      zerlegen(text, zeilen);
      anfang = std::string();
    } else {
      zerlegen(gelesen, zeilen);
    }
  }
  if (zu_ende && !angefangen.empty()) {
    zeilen.push_back(std::move(angefangen));
    angefangen.clear();
  }
  return !zeilen.empty();
}

}  // namespace jebeem
