// SPDX-License-Identifier: MIT
#include "jebeem.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace jebeem {

std::string kleingeschrieben(int position) {
  std::string name(monatsnamen[static_cast<std::size_t>(position)]);
  for (char& c : name) c = klein(c);
  return name;
}

std::string datumstext(const JebeemDatum& d) {
  if (d.monat1 < 0 || d.monat1 >= anzahl_namen || d.monat2 < 0 ||
      d.monat2 >= anzahl_namen) {
    throw Fehler("Der Monat " + std::to_string(d.monat1) + "/" +
                 std::to_string(d.monat2) + " hat keinen Namen.");
  }
  std::string text = std::to_string(d.tag);
  text += ". ";
  text += monatsnamen[static_cast<std::size_t>(d.monat1)];
  text += '\'';
  text += kleingeschrieben(d.monat2);
  text += ' ';
  text += std::to_string(d.jahr);
  text += " nach der stummen Zeit";
  return text;
}

namespace {

// `d` walked `tage` single days on: forward for tage > 0, back for
// tage < 0. Walked in a local copy; unrolled, the walk costs little more
// than counting its steps.
JebeemDatum gehen(JebeemDatum d, std::int32_t tage) noexcept {
#pragma GCC unroll 4
  for (std::int32_t i = 0; i < tage; ++i) {
    d = naechster_tag(d);
  }
#pragma GCC unroll 4
  for (std::int32_t i = 0; i > tage; --i) {
    d = vorheriger_tag(d);
  }
  return d;
}

// Both lie in the serial range, so the distance fits in 32 bits.
std::int32_t abstand(TDate von, TDate bis) noexcept {
  return static_cast<std::int32_t>(bis - von);
}

}  // namespace

Ergebnis nach_jebeem(TDate s, TDate e) {
  pruefe_serial(s);
  pruefe_serial(e);
  if (s == e) return {tie_jebeem, std::string(tietag_text)};
  const JebeemDatum d = gehen(tie_jebeem, abstand(e, s));
  return {d, datumstext(d)};
}

std::vector<Ergebnis> nach_jebeem(std::span<const TDate> tage, TDate e) {
  pruefe_serial(e);
  for (const TDate s : tage) pruefe_serial(s);

  // The positions of the days in the order the walks meet them.
  std::vector<std::size_t> reihe(tage.size());
  std::iota(reihe.begin(), reihe.end(), std::size_t{0});
  std::sort(reihe.begin(), reihe.end(),
            [&](std::size_t a, std::size_t b) { return tage[a] < tage[b]; });
  const auto erster_danach = std::partition_point(
      reihe.begin(), reihe.end(), [&](std::size_t i) { return tage[i] <= e; });

  std::vector<Ergebnis> ergebnisse(tage.size());
  // One walk forward from the tie day through the days after it, one walk
  // back through the days before it (and the tie day itself).
  const auto weg = [&](auto von, auto bis) {
    JebeemDatum d = tie_jebeem;
    TDate hier = e;
    for (auto i = von; i != bis; ++i) {
      d = gehen(d, abstand(hier, tage[*i]));
      hier = tage[*i];
      ergebnisse[*i].datum = d;
    }
  };
  weg(erster_danach, reihe.end());
  weg(std::make_reverse_iterator(erster_danach), reihe.rend());
  for (std::size_t i = 0; i < tage.size(); ++i) {
    ergebnisse[i].text = tage[i] == e ? std::string(tietag_text)
                                      : datumstext(ergebnisse[i].datum);
  }
  return ergebnisse;
}

TDate nach_gregorianisch(const JebeemDatum& d, TDate e) {
  pruefe_serial(std::trunc(e), "Das Bezugsdatum");
  // |s| < 2^53, so the double holds it exactly.
  const auto s = static_cast<TDate>(static_cast<std::int64_t>(std::trunc(e)) +
                                    tage_seit_tietag(d));
  pruefe_serial(s, "Das J'ebeem-Datum");
  return s;
}

}  // namespace jebeem
