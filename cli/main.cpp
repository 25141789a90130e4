// SPDX-License-Identifier: MIT
// jebeem: converts Gregorian days to J'ebeem dates and back.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "jebeem.h"
#include "lesen.h"

namespace {

constexpr std::string_view hilfe =
    "Aufruf: jebeem [DATUM...]\n"
    "        jebeem -r [TEXT...]\n"
    "\n"
    "Rechnet gregorianische Tage in J'ebeem-Daten um und zurück.\n"
    "Der 17.12.2270 ist der 1. Nargo'nargo 524 nach der stummen Zeit.\n"
    "\n"
    "  DATUM  ein gregorianischer Tag, JJJJ-MM-TT oder TT.MM.JJJJ,\n"
    "         von 0001-01-01 bis 9999-12-31\n"
    "  TEXT   ein J'ebeem-Datum, z. B. \"6. Vriha'vriha 524 nach der stummen "
    "Zeit\";\n"
    "         der Zusatz \"nach der stummen Zeit\" darf fehlen\n"
    "\n"
    "Optionen:\n"
    "  -r, --rueckwaerts  J'ebeem-Daten in gregorianische Tage (JJJJ-MM-TT)\n"
    "  -h, --help         diese Hilfe zeigen\n"
    "  -V, --version      die Version zeigen\n"
    "  --                 alles Folgende ist Eingabe, keine Option\n"
    "\n"
    "Ohne DATUM oder TEXT liest jebeem eine Eingabe je Zeile von der\n"
    "Standardeingabe und schreibt je Zeile eine Ausgabezeile; für eine\n"
    "Eingabe, die sich nicht umrechnen lässt, bleibt die Ausgabezeile leer\n"
    "und eine Meldung geht auf die Standardfehlerausgabe.\n"
    "\n"
    "Rückgabewert: 0 alles umgerechnet, 1 mindestens eine Eingabe fehlerhaft,\n"
    "2 falscher Aufruf.\n";

// Converts one input; on failure writes the message to standard error and
// an empty line to standard output, so output lines match input lines.
bool umrechnen(std::string_view eingabe, bool rueckwaerts) {
  try {
    if (rueckwaerts) {
      const jebeem::JebeemDatum d = jebeem::lies_jebeem(eingabe);
      jebeem::TDate s = 0;
      try {
        s = jebeem::nach_gregorianisch(d, jebeem::tiedatum);
      } catch (const jebeem::Fehler&) {
        throw jebeem::Fehler(jebeem::zitiert(eingabe) +
                             " ergibt einen Tag außerhalb von 0001-01-01 bis "
                             "9999-12-31");
      }
      std::cout << jebeem::iso_text(s) << '\n';
    } else {
      const jebeem::TDate s = jebeem::lies_gregorianisch(eingabe);
      std::cout << jebeem::nach_jebeem(s, jebeem::tiedatum).text << '\n';
    }
    return true;
  } catch (const jebeem::Fehler& f) {
    std::cout << '\n';
    std::cout.flush();
    std::cerr << "jebeem: " << f.what() << ".\n";
    return false;
  }
}

int nutzungsfehler(std::string_view was) {
  std::cerr << "jebeem: " << was << "\n"
            << "Mehr mit: jebeem --help\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool rueckwaerts = false;
  std::vector<std::string_view> eingaben;
  bool optionen_zu_ende = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (optionen_zu_ende || a.size() < 2 || a[0] != '-') {
      eingaben.push_back(a);
    } else if (a == "--") {
      optionen_zu_ende = true;
    } else if (a == "-r" || a == "--rueckwaerts") {
      rueckwaerts = true;
    } else if (a == "-h" || a == "--help") {
      std::cout << hilfe;
      return 0;
    } else if (a == "-V" || a == "--version") {
      std::cout << "jebeem " JEBEEM_VERSION "\n";
      return 0;
    } else {
      return nutzungsfehler("unbekannte Option " + jebeem::zitiert(a));
    }
  }

  bool alle_gut = true;
  if (!eingaben.empty()) {
    for (const std::string_view e : eingaben) {
      alle_gut = umrechnen(e, rueckwaerts) && alle_gut;
    }
  } else {
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
      std::string_view e = zeile;
      while (!e.empty() &&
             (e.back() == '\r' || e.back() == ' ' || e.back() == '\t')) {
        e.remove_suffix(1);
      }
      while (!e.empty() && (e.front() == ' ' || e.front() == '\t')) {
        e.remove_prefix(1);
      }
      if (e.empty()) {
        std::cout << '\n';
        continue;
      }
      alle_gut = umrechnen(e, rueckwaerts) && alle_gut;
    }
  }
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "jebeem: Die Ausgabe ließ sich nicht schreiben.\n";
    return 1;
  }
  return alle_gut ? 0 : 1;
}
