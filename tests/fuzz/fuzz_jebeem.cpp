// SPDX-License-Identifier: MIT
// The command line's J'ebeem reader: every date it reads whose day lies in
// range converts there and back to the same date, and reads again from
// its own text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/lesen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  jebeem::JebeemDatum d;
  try {
    d = jebeem::lies_jebeem(text).oder_werfen();
  } catch (const jebeem::Fehler&) {
    return 0;
  }
  if (jebeem::lies_jebeem(jebeem::datumstext(d)).oder_werfen() != d)
    __builtin_trap();
  jebeem::TDate s = 0;
  try {
    s = jebeem::nach_gregorianisch(d, jebeem::tiedatum);
  } catch (const jebeem::Fehler&) {
    return 0;
  }
  if (jebeem::nach_jebeem(s, jebeem::tiedatum).datum != d) __builtin_trap();
  return 0;
}
