// SPDX-License-Identifier: MIT
// The command line's Gregorian reader: whatever it reads writes back to
// the same text form and reads again as the same day.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/lesen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  jebeem::TDate s = 0;
  try {
    s = jebeem::lies_gregorianisch(text).oder_werfen();
  } catch (const jebeem::Fehler&) {
    return 0;
  }
  if (s < jebeem::erster_tag || s > jebeem::letzter_tag) __builtin_trap();
  if (jebeem::lies_gregorianisch(jebeem::iso_text(s)).oder_werfen() != s)
    __builtin_trap();
  return 0;
}
