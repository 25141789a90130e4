// SPDX-License-Identifier: MIT
// Standard input as jebeem reads it: lines as they arrive.
//
//   using namespace jebeem;
//   Zeilenleser leser(eingabe_fd, 1024);  // lines of at most 1,024 bytes
//   std::vector<std::string_view> zeilen;
//   std::string aus;
//   while (leser.lesen(zeilen)) {  // each call: the lines one read brought
//     for (const std::string_view z : zeilen) (aus += z) += '\n';
//   }
//   schreiben(ausgabe_fd, aus);
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/plattform.h"

namespace jebeem {

// Reads lines from a file descriptor. Each call of `lesen` waits for one
// read and gives the complete lines it brought (a line that arrives alone
// comes alone; a file comes in large blocks); at the end of input, the
// last line even without a line end.
//
// A line ends at LF, CRLF or a lone CR (old Mac files); the ending is no
// part of the line. The input is UTF-8, with or without a byte-order
// mark, or UTF-16 (little or big endian) with its byte-order mark, which
// is read as UTF-8 (a lone surrogate as U+FFFD). A line longer than
// `laengste` bytes, its ending not counted, is cut there and marked by one
// byte more, so that memory stays flat however long lines are.
class Zeilenleser {
 public:
  Zeilenleser(int fd, std::size_t laengste);

  // Replaces `zeilen` with the next lines, valid until the next call;
  // false once the input has ended and every line was given. Throws
  // EinAusgabeFehler when a read fails.
  bool lesen(std::vector<std::string_view>& zeilen);

 private:
  enum class Kodierung { unbekannt, utf8, utf16le, utf16be };

  // The bytes read as UTF-8 text: `gelesen` itself, or its UTF-16
  // converted into `umgewandelt`.
  std::string_view als_utf8(std::string_view gelesen);
  // Splits `text` at its line ends into `zeilen`, the rest kept begun.
  void zerlegen(std::string_view text, std::vector<std::string_view>& zeilen);
  // Appends a piece of the line begun, up to laengste + 1 bytes.
  void anfuegen(std::string_view stueck);

  int fd;
  std::size_t laengste;
  Kodierung kodierung = Kodierung::unbekannt;
  std::string puffer;       // what one read brings
  std::string anfang;       // the first bytes, until the mark can be told
  std::string umgewandelt;  // UTF-16 input of one read, as UTF-8
  std::string ungerade;     // a UTF-16 unit's first byte, left over
  char32_t hoch = 0;        // a high surrogate waiting for its partner
  std::string angefangen;   // the line begun in an earlier read
  std::string fertig;       // that line once complete, while it is given
  bool nach_cr = false;     // the last line ended in CR: skip one LF
  bool zu_ende = false;
};

}  // namespace jebeem
