// SPDX-License-Identifier: MIT
// Standard input as jebeem reads it: lines as they arrive.
//
//   using namespace jebeem;
//   Zeilenleser leser(eingabe_fd, 1024);  // lines of at most 1,024 bytes
//   std::vector<std::string> zeilen;
//   while (leser.lesen(zeilen)) {  // each call: the lines one read brought
//     for (const std::string& z : zeilen) schreiben(ausgabe_fd, z + "\n");
//   }
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plattform.h"

namespace jebeem {

// Reads lines from a file descriptor. Each call of `lesen` waits for one
// read and gives the complete lines it brought (a line that arrives alone
// comes alone; a file comes in large blocks); at the end of input, the
// last line even without a line end. A byte-order mark at the very start
// is skipped; line ends may be LF or CRLF (the CR stays for the reader to
// trim). A line longer than `laengste` bytes is cut there and marked by
// one byte more, so that memory stays flat however long lines are.
class Zeilenleser {
 public:
  Zeilenleser(int fd, std::size_t laengste);

  // Replaces `zeilen` with the next lines; false once the input has ended
  // and every line was given. Throws EinAusgabeFehler when a read fails.
  bool lesen(std::vector<std::string>& zeilen);

 private:
  // Splits `text` at its line ends into `zeilen`, the rest kept begun.
  void zerlegen(std::string_view text, std::vector<std::string>& zeilen);

  int fd;
  std::size_t laengste;
  std::string puffer;      // what one read brings, kept between reads
  std::string anfang;      // the first bytes, until a mark can be told
  std::string angefangen;  // the line read so far, at most laengste + 1
  bool am_anfang = true;
  bool zu_ende = false;
};

}  // namespace jebeem
