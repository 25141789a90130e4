// SPDX-License-Identifier: MIT
// jebeem's options, written once: the parser reads the arguments by this
// table and `--help` lists it; the tests hold the bash completion and the
// man page to what `--help` lists.
//
//   using namespace jebeem;
//   const char* argv[] = {"jebeem", "-rm", "--ics=524", "--", "-m"};
//   const Argumente a = argumente_lesen(argv);
//   a.optionen.size() == 4
//   a.optionen[0].option == Option::rueckwaerts
//   a.optionen[1].option == Option::monat
//   a.optionen[2].wert == "524"
//   a.optionen[3].option == Option::ende
//   a.eingaben.size() == 1
//   a.eingaben[0] == "-m"
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jebeem {

enum class Option {
  rueckwaerts,
  monat,
  ics,
  fantasy_calendar,
  format,
  hilfe,
  version,
  ende,             // "--": everything after it is input
  standardeingabe,  // "-" alone: read standard input, also at a terminal
};

struct Optionsangabe {
  Option option;
  std::string_view kurz;      // "-r"; empty when there is none
  std::string_view lang;      // "--rueckwaerts"; empty when there is none
  std::string_view argument;  // the name of its argument; empty: none
  std::string_view hilfe;     // its lines in --help, "\n" between them
  // What the message says the option needs when its argument is missing.
  std::string_view braucht = {};
};

// Every option, in the order --help lists them.
const std::span<const Optionsangabe> optionsliste();

// The lines of --help that list the options: each option's names (and
// argument) in a column of 19 characters, its text beside them; names
// that leave less than two blanks before the text stand on a line of
// their own, the text below.
std::string optionshilfe();

// An option as given, with its argument.
struct Gegeben {
  Option option;
  std::string_view wert;  // the argument; empty for options without one
};

// The arguments after the program's name, split into options (in their
// order) and inputs. Short options may be given together, as with
// getopt: "-rm" is "-r -m", "-f%K" is "-f %K", "-rf%K" and "-rf %K" are
// "-r -f %K" (an option with an argument takes the rest of the word, or
// the next word where it ends the word). Reading stops at the first argument
// that is no option of the table or lacks its argument; `fehler` then holds the
// sentence for the user, and the options before it are kept, so that a
// --help given earlier still counts.
struct Argumente {
  std::vector<Gegeben> optionen;
  std::vector<std::string_view> eingaben;
  std::optional<std::string> fehler;
};
Argumente argumente_lesen(std::span<const char* const> argv);

}  // namespace jebeem
