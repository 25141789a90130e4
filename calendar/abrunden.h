// SPDX-License-Identifier: MIT
// Division and remainder that round toward minus infinity.
//
// The calendar counts days and months from the tie day in both directions.
// The day before the tie day lies in the year before (523), but C++'s `/`
// rounds toward zero and would put it in 524 (-1 / 1500 == 0); these round
// down, so that every span of `teiler` values shares one quotient and the
// remainder stays in 0..teiler-1 on both sides of zero.
//
//   using namespace jebeem;
//   abgerundet_geteilt(-1, 1500) == -1
//   abgerundeter_rest(-1, 1500) == 1499
//   abgerundet_geteilt(1499, 1500) == 0
#pragma once

#include <cstdint>

namespace jebeem {

// Precondition: teiler > 0.
constexpr std::int64_t abgerundet_geteilt(std::int64_t zahl,
                                          std::int64_t teiler) noexcept {
  return zahl >= 0 ? zahl / teiler : -((teiler - 1 - zahl) / teiler);
}

// zahl - teiler * abgerundet_geteilt(zahl, teiler), in 0..teiler-1.
// Precondition: teiler > 0.
constexpr std::int64_t abgerundeter_rest(std::int64_t zahl,
                                         std::int64_t teiler) noexcept {
  return zahl - teiler * abgerundet_geteilt(zahl, teiler);
}

}  // namespace jebeem
