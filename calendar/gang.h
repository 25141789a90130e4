// SPDX-License-Identifier: MIT
// The walks behind nach_jebeem and jebeem_daten (jebeem.h), an inner part
// of the calendar library that its callers need not include: a day walked
// from the tie day one day at a time, and a batch's days sorted and met
// in order by one walk each way. What a batch costs, its single-day steps
// and the passes of its sort over the days, goes to a counter the caller
// brings: the library's own calls count nothing (Ungezaehlt); a counter
// that counts both shows whether a batch stays linear.
//
//   using namespace jebeem;
//   gang::gehen(tie_jebeem, 15) == JebeemDatum{1, 0, 1, 524}
//   gang::gehen(tie_jebeem, -1) == JebeemDatum{15, 9, 9, 523}
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <span>
#include <vector>

#include "calendar/fehler.h"
#include "calendar/jebeem.h"
#include "calendar/serial.h"

namespace jebeem::gang {

// `d` walked `tage` single days on: forward for tage > 0, back for
// tage < 0. Walked in a local copy; unrolled, the walk costs little more
// than counting its steps.
inline JebeemDatum gehen(JebeemDatum d, std::int32_t tage) noexcept {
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
inline std::int32_t abstand(TDate von, TDate bis) noexcept {
  return static_cast<std::int32_t>(bis - von);
}

// A counter of a batch's cost that counts nothing, the library's own.
// A counter has `gegangen(schritte)`, called with the steps of each leg
// of a walk, and `sortiert()`, called at each pass of the sort.
struct Ungezaehlt {
  void gegangen(std::uint64_t) noexcept {}
  void sortiert() noexcept {}
};

// Sorts keys whose high half is a day counted from erster_tag by that
// day, keeping keys of the same day in their order: two passes of a
// counting sort over 11 bits each, since the days need 22 bits. Faster
// than a comparison sort for the thousands of days of a block.
template <class Zaehler>
void nach_tagen_sortieren(std::vector<std::uint64_t>& schluessel,
                          Zaehler& zaehler) {
  static_assert(letzter_tag - erster_tag < (1 << 22));
  std::vector<std::uint64_t> hilfe(schluessel.size());
  for (const int verschiebung : {32, 43}) {
    zaehler.sortiert();
    std::array<std::size_t, (1 << 11) + 1> stelle{};
    const auto ziffer = [&](std::uint64_t k) {
      return static_cast<std::size_t>((k >> verschiebung) & ((1 << 11) - 1));
    };
    for (const std::uint64_t k : schluessel) ++stelle[ziffer(k) + 1];
    for (std::size_t i = 1; i < stelle.size(); ++i) stelle[i] += stelle[i - 1];
    for (const std::uint64_t k : schluessel) hilfe[stelle[ziffer(k)]++] = k;
    schluessel.swap(hilfe);
  }
}

// jebeem_daten (jebeem.h), its cost told to `zaehler`.
template <class Zaehler>
std::vector<JebeemDatum> jebeem_daten(std::span<const TDate> tage, TDate tie,
                                      Zaehler& zaehler) {
  pruefe_serial(tie);
  for (const TDate s : tage) pruefe_serial(s);
  if (tage.size() > UINT32_MAX)
    throw Fehler("Es sind zu viele Tage auf einmal.");

  // The days in the order the walks meet them, each with its position:
  // the day (counted from erster_tag) in the high half of a key, the
  // position in the low half, so that sorting the keys sorts the days.
  const auto schluessel = [](TDate s, std::size_t i) {
    return (static_cast<std::uint64_t>(s - erster_tag) << 32) | i;
  };
  const auto tag = [](std::uint64_t k) {
    return erster_tag + static_cast<TDate>(k >> 32);
  };
  std::vector<std::uint64_t> reihe(tage.size());
  for (std::size_t i = 0; i < tage.size(); ++i) {
    reihe[i] = schluessel(tage[i], i);
  }
  nach_tagen_sortieren(reihe, zaehler);
  const auto erster_danach =
      std::upper_bound(reihe.begin(), reihe.end(), schluessel(tie, UINT32_MAX));

  std::vector<JebeemDatum> daten(tage.size());
  // One walk forward from the tie day through the days after it, one walk
  // back through the days before it (and the tie day itself).
  const auto weg = [&](auto von, auto bis) {
    JebeemDatum d = tie_jebeem;
    TDate hier = tie;
    for (auto k = von; k != bis; ++k) {
      const std::int32_t schritte = abstand(hier, tag(*k));
      zaehler.gegangen(static_cast<std::uint64_t>(std::abs(schritte)));
      d = gehen(d, schritte);
      hier = tag(*k);
      daten[*k & UINT32_MAX] = d;
    }
  };
  weg(erster_danach, reihe.end());
  weg(std::make_reverse_iterator(erster_danach), reihe.rend());
  return daten;
}

}  // namespace jebeem::gang
