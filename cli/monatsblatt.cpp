// SPDX-License-Identifier: MIT
#include "cli/monatsblatt.h"

#include <cstdio>

namespace jebeem {

std::string monatsblatt(const JebeemDatum& d, bool hervorheben) {
  std::string blatt = monatstitel(d) + '\n';
  const auto tage = monatstage(d);
  for (std::int32_t t = 1; t <= tage_je_monat; ++t) {
    const std::optional<TDate> s = tage[static_cast<std::size_t>(t - 1)];
    const std::string tag =
        s ? tmj_text(*s) + "  " + std::string(wochentagsnamen[wochentag(*s)])
          : ausserhalb_text();
    char nummer[8];
    std::snprintf(nummer, sizeof nummer, "%2d.  ", static_cast<int>(t));
    const std::string zeile = (t == d.tag ? "> " : "  ") + (nummer + tag);
    if (t == d.tag && hervorheben) {
      blatt += "\x1b[7m" + zeile + "\x1b[0m\n";
    } else {
      blatt += zeile + '\n';
    }
  }
  return blatt;
}

}  // namespace jebeem
