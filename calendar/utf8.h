// SPDX-License-Identifier: MIT
// UTF-8, decoded in one place: one character at a time for the readers,
// cut points that never split a character for writers that write in
// pieces, and UTF-16 for the Windows programs; and the few classes of
// characters the readers tell apart (unicodetabellen.h).
//
//   using namespace jebeem;
//   utf8_zeichen("ä!") == Zeichen{U'ä', 2}
//   utf8_zeichen("\xC3") == std::nullopt            // cut short
//   zeichenanfang("aä", 2) == 1                      // inside "ä": back to it
//   utf16("ä😀") == u"ä\U0001F600"
//   std::string s;
//   utf8_anhaengen(s, U'’');
//   s == "’"
//   ziffernwert(U'٣') == 3                          // Arabic-Indic three
//   ziffernwert(U'x') == -1
//   ist_formatzeichen(U'\u200E')                    // left-to-right mark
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

// Appends `code` in UTF-8; a surrogate or a value beyond U+10FFFF as
// U+FFFD.
void utf8_anhaengen(std::string& aus, char32_t code);

// Whether `code` is a blank: the ASCII blanks and line ends, and every
// Unicode space (U+00A0 no-break space, U+2000..U+200A, U+202F, U+3000
// and the others of category Zs, U+2028, U+2029). The C1 control U+0085
// is none.
constexpr bool ist_leerraum(char32_t c) noexcept {
  return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 ||
         c == 0x202f || c == 0x205f || c == 0x3000;
}

// Whether `code` is a formatting mark (Unicode category Cf): the direction
// marks U+200E, U+200F and U+061C, the embeddings, overrides and isolates
// U+202A..U+202E and U+2066..U+2069, the zero-width space and joiners,
// the soft hyphen, the byte-order mark, the tags and their kin.
bool ist_formatzeichen(char32_t code) noexcept;

// The value 0..9 of `code` when it is a decimal digit of any script
// (Unicode category Nd: ASCII, Arabic-Indic, Devanagari, full-width and
// the others); -1 for any other character.
int ziffernwert(char32_t code) noexcept;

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
