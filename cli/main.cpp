// SPDX-License-Identifier: MIT
// jebeem: converts Gregorian days to J'ebeem dates and back.
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jebeem.h"
#include "lesen.h"
#include "umrechnen.h"

namespace {

constexpr std::string_view hilfe =
    "Aufruf: jebeem [DATUM...]\n"
    "        jebeem -r [TEXT...]\n"
    "        jebeem -m [DATUM]\n"
    "        jebeem -m -r TEXT\n"
    "\n"
    "Rechnet gregorianische Tage in J'ebeem-Daten um und zurück.\n"
    "Der 17.12.2270 ist der 1. Nargo'nargo 524 nach der stummen Zeit.\n"
    "\n"
    "  DATUM  ein gregorianischer Tag, JJJJ-MM-TT oder TT.MM.JJJJ (Tag und\n"
    "         Monat auch einstellig, z. B. 1.1.2000), von 0001-01-01 bis\n"
    "         9999-12-31; oder heute, gestern, morgen\n"
    "  TEXT   ein J'ebeem-Datum, z. B. \"6. Vriha'vriha 524 nach der stummen "
    "Zeit\";\n"
    "         der Zusatz \"nach der stummen Zeit\" darf fehlen, der Apostroph\n"
    "         darf auch ’ oder ʼ sein\n"
    "\n"
    "Optionen:\n"
    "  -r, --rueckwaerts  J'ebeem-Daten in gregorianische Tage (JJJJ-MM-TT)\n"
    "  -m, --monat        das Monatsblatt: die 15 Tage des J'ebeem-Monats, in\n"
    "                     dem DATUM (ohne DATUM: heute) oder mit -r TEXT "
    "liegt,\n"
    "                     je mit gregorianischem Tag und Wochentag; der Tag\n"
    "                     selbst ist mit > markiert und im Terminal "
    "hervorgehoben\n"
    "                     (nicht mit NO_COLOR)\n"
    "  -h, --help         diese Hilfe zeigen\n"
    "  -V, --version      die Version zeigen\n"
    "  --                 alles Folgende ist Eingabe, keine Option\n"
    "  -                  allein: von der Standardeingabe lesen, auch im "
    "Terminal\n"
    "\n"
    "Ohne DATUM zeigt jebeem im Terminal das heutige J'ebeem-Datum. Ist die\n"
    "Standardeingabe eine Datei oder Pipe (oder steht - allein), liest jebeem\n"
    "eine Eingabe je Zeile und schreibt je Zeile eine Ausgabezeile; für eine\n"
    "Eingabe, die sich nicht umrechnen lässt, bleibt die Ausgabezeile leer\n"
    "und eine Meldung geht auf die Standardfehlerausgabe. Viele Zeilen teilen\n"
    "sich einen Weg durch den Kalender.\n"
    "\n"
    "Rückgabewert: 0 alles umgerechnet, 1 mindestens eine Eingabe fehlerhaft,\n"
    "2 falscher Aufruf.\n";

// Lines read from a pipe or file in one block: they share one walk.
constexpr std::size_t block_zeilen = 65536;

int nutzungsfehler(std::string_view was) {
  std::cerr << "jebeem: " << was << "\n"
            << "Mehr mit: jebeem --help\n";
  return 2;
}

// Today's local calendar day; JEBEEM_HEUTE=JJJJ-MM-TT sets another (for
// tests and examples).
std::optional<jebeem::TDate> heute_ermitteln() {
  if (const char* gesetzt = std::getenv("JEBEEM_HEUTE")) {
    try {
      return jebeem::lies_gregorianisch(gesetzt);
    } catch (const jebeem::Fehler&) {
      return std::nullopt;
    }
  }
  const std::time_t jetzt = std::time(nullptr);
  std::tm ortszeit{};
  if (!localtime_r(&jetzt, &ortszeit)) return std::nullopt;
  using namespace std::chrono;
  return jebeem::serial(year{ortszeit.tm_year + 1900} /
                        month{static_cast<unsigned>(ortszeit.tm_mon + 1)} /
                        day{static_cast<unsigned>(ortszeit.tm_mday)});
}

int monatsblatt_zeigen(std::string_view eingabe, jebeem::Richtung richtung,
                       jebeem::TDate heute) {
  try {
    const std::string_view e = jebeem::ohne_leerraum(eingabe);
    const jebeem::JebeemDatum d =
        richtung == jebeem::Richtung::rueckwaerts
            ? jebeem::lies_jebeem(e)
            : jebeem::nach_jebeem(jebeem::lies_datum(e, heute),
                                  jebeem::tiedatum)
                  .datum;
    const bool hervorheben = isatty(STDOUT_FILENO) && !std::getenv("NO_COLOR");
    std::cout << jebeem::monatsblatt(d, hervorheben);
    return 0;
  } catch (const jebeem::Fehler& f) {
    std::cerr << "jebeem: " << f.what() << '\n';
    return 1;
  }
}

// Standard input, line by line: from a terminal each line is answered at
// once, otherwise in blocks that share one walk.
bool standardeingabe(jebeem::Richtung richtung, jebeem::TDate heute) {
  const std::size_t block = isatty(STDIN_FILENO) ? 1 : block_zeilen;
  bool alle_gut = true;
  std::vector<std::string> zeilen;
  std::string zeile;
  bool ende = false;
  while (!ende) {
    zeilen.clear();
    while (zeilen.size() < block) {
      if (!std::getline(std::cin, zeile)) {
        ende = true;
        break;
      }
      zeilen.push_back(std::move(zeile));
    }
    alle_gut =
        jebeem::umrechnen(zeilen, richtung, heute, std::cout, std::cerr) &&
        alle_gut;
    std::cout.flush();
  }
  return alle_gut;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  auto richtung = jebeem::Richtung::vorwaerts;
  bool monat = false;
  std::vector<std::string> eingaben;
  bool optionen_zu_ende = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (optionen_zu_ende || a.size() < 2 || a[0] != '-') {
      eingaben.emplace_back(a);
    } else if (a == "--") {
      optionen_zu_ende = true;
    } else if (a == "-r" || a == "--rueckwaerts") {
      richtung = jebeem::Richtung::rueckwaerts;
    } else if (a == "-m" || a == "--monat") {
      monat = true;
    } else if (a == "-h" || a == "--help") {
      std::cout << hilfe;
      return 0;
    } else if (a == "-V" || a == "--version") {
      std::cout << "jebeem " JEBEEM_VERSION "\n";
      return 0;
    } else {
      return nutzungsfehler("Die Option " + jebeem::zitiert(a) +
                            " gibt es nicht.");
    }
  }
  const std::optional<jebeem::TDate> heute = heute_ermitteln();
  if (!heute)
    return nutzungsfehler("Der heutige Tag ließ sich nicht ermitteln.");

  const bool strich =
      eingaben.size() == 1 && eingaben[0] == "-" && !optionen_zu_ende;
  int status = 0;
  if (monat) {
    if (eingaben.size() > 1) {
      return nutzungsfehler("-m zeigt den Monat eines einzigen Tages.");
    }
    if (eingaben.empty() && richtung == jebeem::Richtung::rueckwaerts) {
      return nutzungsfehler("-m -r braucht ein J'ebeem-Datum.");
    }
    status = monatsblatt_zeigen(eingaben.empty() ? "heute" : eingaben[0],
                                richtung, *heute);
  } else if (!eingaben.empty() && !strich) {
    status = jebeem::umrechnen(eingaben, richtung, *heute, std::cout, std::cerr)
                 ? 0
                 : 1;
  } else if (strich || !isatty(STDIN_FILENO) ||
             richtung == jebeem::Richtung::rueckwaerts) {
    status = standardeingabe(richtung, *heute) ? 0 : 1;
  } else {
    // Alone at a terminal: today, as `date` shows it.
    const std::vector<std::string> heute_eingabe = {"heute"};
    status =
        jebeem::umrechnen(heute_eingabe, richtung, *heute, std::cout, std::cerr)
            ? 0
            : 1;
  }
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "jebeem: Die Ausgabe ließ sich nicht schreiben.\n";
    return 1;
  }
  return status;
}
