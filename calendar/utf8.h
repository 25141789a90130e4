// SPDX-License-Identifier: MIT
// UTF-8, decoded in one place: one character at a time for the readers,
// cut points that never split a character for writers that write in
// pieces, and UTF-16 for the Windows programs.
//
//   using namespace jebeem;
//   utf8_zeichen("ä!") == Zeichen{U'ä', 2}
//   utf8_zeichen("\xC3") == std::nullopt            // cut short
//   zeichenanfang("aä", 2) == 1                      // inside "ä": back to it
//   utf16("ä😀") == u"ä\U0001F600"
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace jebeem {

// One character: its code point and the bytes it takes.
struct Zeichen {
  char32_t code = 0;
  std::size_t laenge = 0;

  friend bool operator==(const Zeichen&, const Zeichen&) = default;
};

// The well-formed UTF-8 character at the start of `text`; nothing for an
// empty text, a byte that starts no character, a sequence cut short, an
// overlong form, a surrogate or a value beyond U+10FFFF.
std::optional<Zeichen> utf8_zeichen(std::string_view text) noexcept;

// The largest position <= `stelle` that is no continuation byte
// (10xxxxxx) of `text`, so that text.substr(0, result) ends no character
// in its middle; `stelle` itself when every byte back to 0 is one.
// Precondition: stelle <= text.size().
std::size_t zeichenanfang(std::string_view text, std::size_t stelle) noexcept;

// `text` as UTF-16; each byte that is no part of a well-formed character
// becomes U+FFFD.
std::u16string utf16(std::string_view text);

#ifdef _WIN32
// The same as Windows' wide strings, for its W functions.
inline std::wstring breit(std::string_view text) {
  const std::u16string u = utf16(text);
  return std::wstring(u.begin(), u.end());
}
#endif

}  // namespace jebeem
