// SPDX-License-Identifier: MIT
// Quoting a user's text for messages, so that nothing in it hides: what
// draws nothing, passes for a blank or turns the text's direction is shown
// escaped, and a long text is cut with "…". Every reader's refusal names
// its input this way. Texts are UTF-8.
//
//   using namespace jebeem;
//   zitiert("30.2.2272") == "'30.2.2272'"
//   zitiert("\u200B") == "'\\xE2\\x80\\x8B'"
//   zitiert("\u200B", Zitierweise::lesbar) == "'‹U+200B›'"
//   zitiert("abcdef", Zitierweise::terminal, 3) == "'abc…'"
//   abweisen("x", "ist kein Datum.", Zitierweise::terminal).meldung ==
//       "'x' ist kein Datum."
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/fehler.h"
#include "calendar/jebeem.h"

namespace jebeem {

// The longest text of a J'ebeem date in the range, such as
// "15. Kahleh'kahleh 2405 nach der stummen Zeit": 44 characters.
constexpr std::size_t laengster_datumstext() noexcept {
  std::size_t name = 0;
  for (const std::string_view n : monatsnamen) name = std::max(name, n.size());
  const auto stellen = [](std::int32_t jahr) {
    std::size_t n = jahr < 0 ? 2 : 1;
    for (jahr = jahr < 0 ? -jahr : jahr; jahr >= 10; jahr /= 10) ++n;
    return n;
  };
  return std::string_view("15. ").size() + 2 * name + 1 + 1 +
         std::max(stellen(erstes_jahr), stellen(letztes_jahr)) +
         std::string_view(" nach der stummen Zeit").size();
}
static_assert(laengster_datumstext() == 44);

// How a quote shows what does not show by itself: control characters,
// broken sequences, and characters that draw nothing or pass for a blank
// or turn the text's direction, such as the byte-order mark, U+00A0, a
// variation selector, a tag or U+202E, and U+FFFD, which stands for what
// was no text.
enum class Zitierweise {
  // Each of their bytes as \xNN: for terminals, which get nothing from
  // the input raw.
  terminal,
  // Each character as ‹U+200B›, a byte that is no part of a character as
  // ‹\xC3›: for people reading a window or a page.
  lesbar,
};

// `text` in single quotes, for messages: at most `laenge` characters of
// it, then "…" (by default as many as the longest valid input has, so
// that such an input shows whole), with what does not show written as
// `weise` says, so that nothing hides. In the readable form a stand-in
// counts the characters it shows, so that a quote stays as short.
inline constexpr std::size_t zitatlaenge = laengster_datumstext();
std::string zitiert(std::string_view text,
                    Zitierweise weise = Zitierweise::terminal,
                    std::size_t laenge = zitatlaenge);

// The refusal of `eingabe`: the input quoted as zitiert gives it, a blank
// and `grund`, in one piece of memory, since a file may hold many refused
// lines.
Abweisung abweisen(std::string_view eingabe, std::string_view grund,
                   Zitierweise weise);

}  // namespace jebeem
