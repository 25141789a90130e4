// SPDX-License-Identifier: MIT
// jebeem: converts Gregorian days to J'ebeem dates and back.
//
// Over 400 lines because the whole command line is read here: the help
// text, the options, the checks of which go together and the dispatch to
// the actions; the actions themselves live in umrechnen.cpp,
// monatsblatt.cpp, kalenderdatei.cpp and frontend/fantasykalender.cpp.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/jebeem.h"
#include "calendar/lesen.h"
#include "cli/format.h"
#include "cli/kalenderdatei.h"
#include "cli/monatsblatt.h"
#include "cli/optionen.h"
#include "cli/plattform.h"
#include "cli/strom.h"
#include "cli/umrechnen.h"
#include "frontend/argument.h"
#include "frontend/fantasykalender.h"

namespace {

constexpr std::string_view hilfe_kopf =
    "Aufruf: jebeem [DATUM...]\n"
    "        jebeem -r [TEXT...]\n"
    "        jebeem -m [DATUM]\n"
    "        jebeem -m -r TEXT\n"
    "        jebeem --ics JAHR > JAHR.ics\n"
    "        jebeem --fantasy-calendar [DATUM] > jebeem-kalender.json\n"
    "        jebeem --fantasy-calendar -r TEXT > jebeem-kalender.json\n"
    "        jebeem -f FORMAT [DATUM...]\n"
    "\n"
    "Rechnet gregorianische Tage in J'ebeem-Daten um und zurück.\n"
    "Der 17.12.2270 ist der 1. Nargo'nargo 524 nach der Stummen Zeit.\n"
    "\n"
    "  DATUM  ein gregorianischer Tag, JJJJ-MM-TT oder TT.MM.JJJJ, Tag und\n"
    "         Monat in beiden Formen auch einstellig (2000-1-1, 1.1.2000),\n"
    "         von ";
// Between hilfe_kopf and hilfe_mitte: the range, as every message names it.
constexpr std::string_view hilfe_mitte =
    "; oder heute, gestern, morgen\n"
    "  TEXT   ein J'ebeem-Datum, z. B. \"6. Vriha'vriha 524 nach der stummen "
    "Zeit\";\n"
    "         der Zusatz \"nach der stummen Zeit\" darf fehlen, der Apostroph\n"
    "         darf auch ’, ʼ oder ´ sein\n"
    "  JAHR   ein J'ebeem-Jahr, z. B. 524\n"
    "\n"
    "Optionen:\n";

// Under the options: what FORMAT may hold (cli/format.h), then hilfe_fuss.
std::string formathilfe() {
  std::string text = "\nIn FORMAT steht % mit einem dieser Zeichen für:\n";
  for (const jebeem::Formatangabe& a : jebeem::formatangaben) {
    text += "  %";
    text += a.zeichen;
    text += "  ";
    text += a.hilfe;
    text += '\n';
  }
  return text +
         "Jedes andere Zeichen steht, wie es ist; jeder Tag endet mit "
         "einem\nZeilenwechsel, eine Eingabe, die sich nicht umrechnen "
         "lässt, ergibt\neine leere Zeile. Beispiel:\n"
         "  jebeem -f '%K%n%G' 2272-04-30   ergibt   6. Vriha'vriha 524\n"
         "                                           30.04.2272\n";
}

constexpr std::string_view hilfe_fuss =
    "\n"
    "Ohne DATUM zeigt jebeem das heutige J'ebeem-Datum, wenn die\n"
    "Standardeingabe keine Zeilen hat (" JEBEEM_KEINE_ZEILEN
    "). Ist sie eine\n"
    "Datei oder Pipe (oder steht - allein), liest jebeem eine Eingabe je\n"
    "Zeile und beantwortet jede, sobald sie da ist; für eine Eingabe, die\n"
    "sich nicht umrechnen lässt, bleibt die Ausgabezeile leer und eine\n"
    "Meldung mit der Zeilennummer geht auf die Standardfehlerausgabe.\n"
    "\n"
    "Umgebung:\n"
    "  JEBEEM_HEUTE  ein Tag wie DATUM, den heute, gestern und morgen statt\n"
    "                des heutigen meinen; leer oder ungesetzt: die Uhr\n"
    "  NO_COLOR      nicht leer: keine Hervorhebung\n"
    "\n"
    "Rückgabewert: 0 alles umgerechnet, 1 mindestens eine Eingabe fehlerhaft,\n"
    "2 falscher Aufruf, 3 Ein- oder Ausgabefehler.\n";

enum Rueckgabe {
  alles_gut = 0,
  eingabefehler = 1,
  aufruffehler = 2,
  ein_ausgabefehler = 3
};

// A message on the error stream; a failure to write it has nowhere to go.
void melden(std::string_view meldung) {
  try {
    jebeem::schreiben(jebeem::fehler_fd,
                      "jebeem: " + std::string(meldung) + "\n");
  } catch (const jebeem::EinAusgabeFehler&) {
  }
}

Rueckgabe nutzungsfehler(std::string_view was) {
  melden(std::string(was) + "\nMehr mit: jebeem --help");
  return aufruffehler;
}

// Today's local calendar day; JEBEEM_HEUTE=JJJJ-MM-TT sets another (for
// tests and examples; empty counts as unset). Throws Fehler when neither
// gives a day in range.
jebeem::TDate heute_ermitteln() {
  const char* gesetzt = std::getenv("JEBEEM_HEUTE");
  if (gesetzt && *gesetzt) {
    const jebeem::Gelesen<jebeem::TDate> s =
        jebeem::lies_gregorianisch(jebeem::ohne_leerraum(gesetzt));
    if (!s) throw jebeem::Fehler("JEBEEM_HEUTE: " + s.meldung());
    return *s;
  }
  const std::time_t jetzt = std::time(nullptr);
  std::tm ortszeit{};
  if (jetzt == static_cast<std::time_t>(-1) ||
      !jebeem::ortszeit(jetzt, ortszeit)) {
    throw jebeem::Fehler("Die Uhr des Systems lässt sich nicht lesen.");
  }
  try {
    return jebeem::serial(std::int64_t{ortszeit.tm_year} + 1900,
                          ortszeit.tm_mon + 1, ortszeit.tm_mday);
  } catch (const jebeem::Fehler&) {
    throw jebeem::Fehler("Die Uhr des Systems zeigt keinen Tag von " +
                         jebeem::bereichstext() + ".");
  }
}

// Today, found at the first call and kept: the day of the call, for the
// arguments.
jebeem::Heute heute_bei_bedarf() {
  return [gemerkt = std::optional<jebeem::TDate>()]() mutable {
    if (!gemerkt) gemerkt = heute_ermitteln();
    return *gemerkt;
  };
}

// Reverse video for the marked line: only on a terminal that can show it,
// and not when NO_COLOR is set to anything.
bool hervorheben() {
  const char* keine_farbe = std::getenv("NO_COLOR");
  return !(keine_farbe && *keine_farbe) &&
         jebeem::zeigt_hervorhebung(jebeem::ausgabe_fd);
}

// The one day that -m and --fantasy-calendar work on: DATUM in `eingabe`,
// or with -r the J'ebeem date there. Throws Fehler with the message.
jebeem::TDate einen_tag_lesen(std::string_view eingabe,
                              jebeem::Richtung richtung) {
  const std::string_view e = jebeem::ohne_leerraum(eingabe);
  if (e.empty()) throw jebeem::Fehler(jebeem::leeres_argument(eingabe));
  if (richtung == jebeem::Richtung::rueckwaerts) {
    // Refuses a date whose day is out of range.
    return jebeem::tag_aus_jebeem_text(e).oder_werfen();
  }
  return jebeem::tageswort(e)
             ? jebeem::lies_datum(e, heute_bei_bedarf()()).oder_werfen()
             : jebeem::lies_gregorianisch(e).oder_werfen();
}

// The J'ebeem date that -m -r shows the month of: any date of a month
// that holds a day of 01.01.0001..31.12.9999, also a day of it beyond the
// range (its line says so, as the month's other days there); a month
// wholly outside is refused as tag_aus_jebeem_text refuses it.
jebeem::JebeemDatum monat_aus_jebeem_text(std::string_view eingabe) {
  const std::string_view e = jebeem::ohne_leerraum(eingabe);
  if (e.empty()) throw jebeem::Fehler(jebeem::leeres_argument(eingabe));
  const jebeem::JebeemDatum d = jebeem::lies_jebeem(e).oder_werfen();
  for (const std::optional<jebeem::TDate>& s : jebeem::monatstage(d)) {
    if (s) return d;
  }
  jebeem::tag_aus_jebeem_text(e).oder_werfen();
  return d;  // not reached: the month holds no day in range
}

Rueckgabe monatsblatt_zeigen(std::string_view eingabe,
                             jebeem::Richtung richtung) {
  try {
    const jebeem::JebeemDatum d =
        richtung == jebeem::Richtung::rueckwaerts
            ? monat_aus_jebeem_text(eingabe)
            : jebeem::nach_jebeem(einen_tag_lesen(eingabe, richtung),
                                  jebeem::tiedatum)
                  .datum;
    jebeem::schreiben(jebeem::ausgabe_fd,
                      jebeem::monatsblatt(d, hervorheben()));
    return alles_gut;
  } catch (const jebeem::Fehler& f) {
    melden(f.what());
    return eingabefehler;
  }
}

// The calendar as a Fantasy-Calendar file with the day in `eingabe` as its
// current date; made whole before anything is written, so that a day it
// refuses leaves standard output empty.
Rueckgabe fantasy_kalender_schreiben(std::string_view eingabe,
                                     jebeem::Richtung richtung) {
  std::string datei;
  try {
    datei = jebeem::fantasy_kalender(einen_tag_lesen(eingabe, richtung));
  } catch (const jebeem::Fehler& f) {
    melden(f.what());
    return eingabefehler;
  }
  jebeem::schreiben(jebeem::ausgabe_fd, datei);
  return alles_gut;
}

// Converts, writes the results, then the messages.
bool umrechnen_und_schreiben(std::span<const std::string_view> eingaben,
                             jebeem::Richtung richtung,
                             const jebeem::Heute& heute, jebeem::Quelle quelle,
                             const jebeem::Format* format) {
  std::string aus, fehler;
  aus.reserve(eingaben.size() * 48);  // a date text and its line end
  const bool gut =
      jebeem::umrechnen(eingaben, richtung, heute, quelle, aus, fehler, format);
  const auto meldungen = [&] {
    if (fehler.empty()) return;
    try {
      jebeem::schreiben(jebeem::fehler_fd, fehler);
    } catch (const jebeem::EinAusgabeFehler&) {
    }
  };
  try {
    jebeem::schreiben(jebeem::ausgabe_fd, aus);
  } catch (const jebeem::EinAusgabeFehler&) {
    meldungen();  // what was wrong with the input, before the write error
    throw;
  }
  meldungen();
  return gut;
}

// Standard input, line by line: every line that has arrived is answered
// before the next read; the lines of one read share one walk.
bool standardeingabe(jebeem::Richtung richtung, const jebeem::Format* format) {
  // "heute" is the day on which its line is read: a long run goes on past
  // midnight. The clock is asked only for lines that name a day by word.
  const jebeem::Heute heute = heute_ermitteln;
  jebeem::Zeilenleser leser(jebeem::eingabe_fd, jebeem::laengste_eingabe);
  std::vector<std::string_view> zeilen;
  std::size_t nummer = 1;
  bool alle_gut = true;
  while (leser.lesen(zeilen)) {
    alle_gut = umrechnen_und_schreiben(zeilen, richtung, heute,
                                       {"Zeile", nummer}, format) &&
               alle_gut;
    nummer += zeilen.size();
  }
  return alle_gut;
}

// The J'ebeem year in `text` as an iCalendar file on standard output.
Rueckgabe kalender_schreiben(std::string_view text) {
  const std::optional<std::int64_t> jahr =
      jebeem::ganzzahl(jebeem::mit_ascii_ziffern(jebeem::ohne_leerraum(text)));
  if (!jahr) {
    return nutzungsfehler(
        "--ics braucht ein J'ebeem-Jahr als ganze Zahl, "
        "nicht " +
        jebeem::zitiert(text) + ".");
  }
  if (*jahr < INT32_MIN || *jahr > INT32_MAX) {
    melden(jebeem::ausserhalb_satz(
        "Alle Tage des J'ebeem-Jahres " + jebeem::zitiert(text), "liegen"));
    return eingabefehler;
  }
  // DTSTAMP: now, in UTC; the Unix epoch where the clock says nothing.
  char stempel[32] = "19700101T000000Z";
  const std::time_t jetzt = std::time(nullptr);
  std::tm utc{};
  if (jebeem::weltzeit(jetzt, utc) && utc.tm_year >= -1899 &&
      utc.tm_year <= 8099) {
    std::strftime(stempel, sizeof stempel, "%Y%m%dT%H%M%SZ", &utc);
  }
  const jebeem::Kalenderdatei k = jebeem::kalenderdatei(
      static_cast<std::int32_t>(*jahr), stempel, JEBEEM_VERSION);
  if (k.tage == 0) {
    melden(jebeem::ausserhalb_satz(
        "Alle Tage des J'ebeem-Jahres " + std::to_string(*jahr), "liegen"));
    return eingabefehler;
  }
  jebeem::schreiben(jebeem::ausgabe_fd, k.text);
  if (k.fehlend > 0) {
    melden(std::to_string(k.fehlend) + " Tage des J'ebeem-Jahres " +
           std::to_string(*jahr) + " liegen " + jebeem::ausserhalb_text() +
           " und fehlen in der Datei.");
  }
  return alles_gut;
}

// What the options ask for.
struct Auftrag {
  jebeem::Richtung richtung = jebeem::Richtung::vorwaerts;
  bool monat = false;
  bool fantasy = false;  // --fantasy-calendar
  std::optional<std::string_view> ics;
  std::optional<jebeem::Format> format;  // -f
  int striche = 0;  // "-": standard input, also at a terminal
  std::vector<std::string_view> eingaben;
};

// The conversions of the inputs: the arguments, else standard input when
// it holds lines, else today.
Rueckgabe eingaben_umrechnen(const Auftrag& a) {
  bool gut = true;
  const jebeem::Format* format = a.format ? &*a.format : nullptr;
  if (!a.eingaben.empty()) {
    gut = umrechnen_und_schreiben(a.eingaben, a.richtung, heute_bei_bedarf(),
                                  {}, format);
  } else if (a.striche > 0 || jebeem::hat_zeilen(jebeem::eingabe_fd)) {
    gut = standardeingabe(a.richtung, format);
  } else if (a.richtung == jebeem::Richtung::rueckwaerts) {
    return nutzungsfehler(
        "-r braucht ein J'ebeem-Datum; mit - liest jebeem J'ebeem-Daten von "
        "der Standardeingabe.");
  } else {
    // Alone, with no lines to read: today, as `date` shows it.
    const std::string_view heute[] = {"heute"};
    gut = umrechnen_und_schreiben(heute, a.richtung, heute_bei_bedarf(), {},
                                  format);
  }
  return gut ? alles_gut : eingabefehler;
}

// Does what the options ask for, once they fit together.
Rueckgabe ausfuehren(const Auftrag& a) {
  if (a.striche > 1 || (a.striche > 0 && (a.ics || a.monat || a.fantasy ||
                                          !a.eingaben.empty()))) {
    return nutzungsfehler(
        "- steht allein: es liest die Eingaben von der Standardeingabe.");
  }
  if (a.format && (a.ics || a.monat || a.fantasy)) {
    return nutzungsfehler(
        "-f gilt für das Umrechnen, nicht für -m, --ics oder "
        "--fantasy-calendar.");
  }
  if (a.ics) {
    if (a.monat || a.fantasy || a.richtung == jebeem::Richtung::rueckwaerts ||
        !a.eingaben.empty()) {
      return nutzungsfehler("--ics steht allein, mit dem Jahr als Argument.");
    }
    return kalender_schreiben(*a.ics);
  }
  if (a.fantasy) {
    if (a.monat) {
      return nutzungsfehler(
          "--fantasy-calendar und -m lassen sich nicht verbinden.");
    }
    if (a.eingaben.size() > 1) {
      return nutzungsfehler(
          "--fantasy-calendar nimmt einen einzigen Tag als aktuellen.");
    }
    if (a.eingaben.empty() && a.richtung == jebeem::Richtung::rueckwaerts) {
      return nutzungsfehler("--fantasy-calendar -r braucht ein J'ebeem-Datum.");
    }
    return fantasy_kalender_schreiben(
        a.eingaben.empty() ? "heute" : a.eingaben[0], a.richtung);
  }
  if (a.monat) {
    if (a.eingaben.size() > 1) {
      return nutzungsfehler("-m zeigt den Monat eines einzigen Tages.");
    }
    if (a.eingaben.empty() && a.richtung == jebeem::Richtung::rueckwaerts) {
      return nutzungsfehler("-m -r braucht ein J'ebeem-Datum.");
    }
    return monatsblatt_zeigen(a.eingaben.empty() ? "heute" : a.eingaben[0],
                              a.richtung);
  }
  return eingaben_umrechnen(a);
}

// Reads the arguments by the option table; help and version are shown at
// once, in the order given.
Rueckgabe aufrufen(std::span<const char* const> argv) {
  using jebeem::Option;
  const jebeem::Argumente gelesen = jebeem::argumente_lesen(argv);
  Auftrag a;
  a.eingaben = gelesen.eingaben;
  for (const jebeem::Gegeben& g : gelesen.optionen) {
    switch (g.option) {
      case Option::rueckwaerts:
        a.richtung = jebeem::Richtung::rueckwaerts;
        break;
      case Option::monat:
        a.monat = true;
        break;
      case Option::ics:
        a.ics = g.wert;
        break;
      case Option::fantasy_calendar:
        a.fantasy = true;
        break;
      case Option::format: {
        jebeem::Gelesen<jebeem::Format> f = jebeem::format_lesen(g.wert);
        if (!f) return nutzungsfehler(f.meldung());
        a.format = *f;
        break;
      }
      case Option::hilfe:
        jebeem::schreiben(jebeem::ausgabe_fd,
                          std::string(hilfe_kopf) + jebeem::bereichstext() +
                              std::string(hilfe_mitte) +
                              jebeem::optionshilfe() + formathilfe() +
                              std::string(hilfe_fuss));
        return alles_gut;
      case Option::version:
        jebeem::schreiben(jebeem::ausgabe_fd, "jebeem " JEBEEM_VERSION "\n");
        return alles_gut;
      case Option::ende:
        break;
      case Option::standardeingabe:
        ++a.striche;
        break;
    }
  }
  if (gelesen.fehler) return nutzungsfehler(*gelesen.fehler);
  return ausfuehren(a);
}

}  // namespace

int main(int argc, char** argv) {
  jebeem::prozess_einrichten();
  try {
    const char* const* argumente = argv;
    return aufrufen({argumente, static_cast<std::size_t>(argc)});
  } catch (const jebeem::EinAusgabeFehler& f) {
    melden(f.what());
    return ein_ausgabefehler;
  }
}
