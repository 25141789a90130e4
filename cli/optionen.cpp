// SPDX-License-Identifier: MIT
#include "cli/optionen.h"

#include "calendar/lesen.h"
#include "cli/plattform.h"

namespace jebeem {

namespace {

constexpr Optionsangabe tabelle[] = {
    {Option::rueckwaerts, "-r", "--rueckwaerts", "",
     "J'ebeem-Daten in gregorianische Tage (JJJJ-MM-TT)"},
    {Option::monat, "-m", "--monat", "",
     "das Monatsblatt: die 15 Tage des J'ebeem-Monats, in\n"
     "dem DATUM (ohne DATUM: heute) oder mit -r TEXT liegt,\n"
     "je mit gregorianischem Tag und Wochentag; der Tag\n"
     "selbst ist mit > markiert und im Terminal hervorgehoben\n"
     "(nicht mit TERM=dumb oder gesetztem NO_COLOR)"},
    {Option::ics, "", "--ics", "JAHR",
     "das J'ebeem-Jahr als iCalendar-Datei für jede\n"
     "Kalender-App: je Tag ein ganztägiger Termin mit dem\n"
     "J'ebeem-Datum als Titel (der 31.12.9999 ein Zeitpunkt\n"
     "um 09:00 UTC, da kein Datum seinen Folgetag nennt)",
     "ein J'ebeem-Jahr"},
    {Option::fantasy_calendar, "", "--fantasy-calendar", "",
     "der J'ebeem-Kalender als Datei für Fantasy-Calendar,\n"
     "mit DATUM (ohne DATUM: heute) oder -r TEXT als\n"
     "aktuellem Tag und den jährlichen Terminen\n"
     "Jahresbeginn und Jahrestag des Bezugstags; die Woche\n"
     "hat 15 Tage wie ein Monat, so ist jeder Monat eine\n"
     "Zeile und die Spalte nennt den Tag des Monats.\n"
     "Beobachtet im Dezember 2026: Fantasy-Calendar\n"
     "übernimmt alles; Calendarium 2.0.0 (Obsidian) zählt\n"
     "nur die Jahre ab 1 richtig; Calendaria 1.1.2 (Foundry\n"
     "VTT) übernimmt Kalender und Namen, den aktuellen Tag\n"
     "dort nach dem Import von Hand setzen, seine\n"
     "Chat-Zeitstempel kürzen die Monatsnamen"},
    {Option::format, "-f", "--format", "FORMAT",
     "jeden Tag nach FORMAT schreiben statt als J'ebeem-Datum,\n"
     "etwa -f '%K|%G' (die Zeichen nach % stehen unten),\n"
     "für Skripte und Statusleisten; auch mit -r",
     "ein FORMAT wie '%K|%G'"},
    {Option::hilfe, "-h", "--help", "", "diese Hilfe zeigen"},
    {Option::version, "-V", "--version", "", "die Version zeigen"},
    {Option::ende, "", "--", "", "alles Folgende ist Eingabe, keine Option"},
    {Option::standardeingabe, "-", "", "",
     "allein: von der Standardeingabe lesen, auch im Terminal\n"
     "(Ende mit " JEBEEM_EINGABE_ENDE ")"},
};

constexpr std::size_t namensspalte = 19;

const Optionsangabe* finden(std::string_view wort) {
  for (const Optionsangabe& o : tabelle) {
    if (wort == o.kurz || wort == o.lang) return &o;
  }
  return nullptr;
}

// Short options given together, as getopt reads them: "-rm" as "-r -m";
// an option with an argument takes the rest of the word as it ("-f%K",
// "-rf%K") or, where the word ends with it, the next word ("-rf %K").
// Adds the options to `optionen` and returns true; `i` then indexes the
// last word read. False, adding nothing, when the word is no such cluster;
// `fehlt` then names the option whose argument is missing, if that is why.
bool buendel(std::span<const char* const> argv, std::size_t& i,
             std::vector<Gegeben>& optionen, const Optionsangabe*& fehlt) {
  const std::string_view wort = argv[i];
  if (wort.size() < 3 || wort[0] != '-' || wort[1] == '-') return false;
  std::vector<Gegeben> einzeln;
  for (std::size_t k = 1; k < wort.size(); ++k) {
    const char kurz[] = {'-', wort[k]};
    const Optionsangabe* o = finden(std::string_view(kurz, 2));
    // "-" in a cluster is no option: "-r-" would otherwise read as "--".
    if (!o || o->kurz != std::string_view(kurz, 2)) return false;
    if (o->argument.empty()) {
      einzeln.push_back({o->option, {}});
      continue;
    }
    if (k + 1 < wort.size()) {
      einzeln.push_back({o->option, wort.substr(k + 1)});
    } else if (i + 1 < argv.size()) {
      einzeln.push_back({o->option, argv[++i]});
    } else {
      fehlt = o;
      return false;
    }
    break;
  }
  optionen.insert(optionen.end(), einzeln.begin(), einzeln.end());
  return true;
}

}  // namespace

const std::span<const Optionsangabe> optionsliste() { return tabelle; }

std::string optionshilfe() {
  std::string text;
  for (const Optionsangabe& o : tabelle) {
    std::string namen(o.kurz);
    if (!o.kurz.empty() && !o.lang.empty()) namen += ", ";
    namen += o.lang;
    if (!o.argument.empty()) {
      namen += ' ';
      namen += o.argument;
    }
    std::string einzug;
    if (namen.size() + 2 > namensspalte) {
      // Too long for the column: the names on a line of their own.
      text += "  " + namen + '\n';
      einzug.assign(2 + namensspalte, ' ');
    } else {
      namen.resize(namensspalte, ' ');
      einzug = "  " + namen;
    }
    std::string_view zeilen = o.hilfe;
    for (;;) {
      const std::size_t ende = zeilen.find('\n');
      text += einzug;
      text += zeilen.substr(0, ende);
      text += '\n';
      if (ende == std::string_view::npos) break;
      zeilen.remove_prefix(ende + 1);
      einzug.assign(2 + namensspalte, ' ');
    }
  }
  return text;
}

Argumente argumente_lesen(std::span<const char* const> argv) {
  Argumente a;
  bool nur_eingaben = false;
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const std::string_view wort = argv[i];
    if (nur_eingaben || (wort.size() < 2 && wort != "-") || wort[0] != '-') {
      a.eingaben.push_back(wort);
      continue;
    }
    std::string_view wert;
    const Optionsangabe* o = finden(wort);
    const Optionsangabe* fehlt = nullptr;
    if (!o && buendel(argv, i, a.optionen, fehlt)) continue;
    if (fehlt) {
      a.fehler = std::string(fehlt->lang) + " braucht " +
                 std::string(fehlt->braucht) + ".";
      return a;
    }
    if (!o) {
      // "--lang=WERT" for an option with an argument.
      const std::size_t gleich = wort.find('=');
      o = wort.starts_with("--") && gleich != std::string_view::npos
              ? finden(wort.substr(0, gleich))
              : nullptr;
      if (!o) {
        a.fehler = "Die Option " + zitiert(wort) + " gibt es nicht.";
        return a;
      }
      if (o->argument.empty()) {
        a.fehler = "Die Option " + zitiert(o->lang) + " nimmt keinen Wert.";
        return a;
      }
      wert = wort.substr(gleich + 1);
    } else if (!o->argument.empty()) {
      if (++i == argv.size()) {
        a.fehler =
            std::string(o->lang) + " braucht " + std::string(o->braucht) + ".";
        return a;
      }
      wert = argv[i];
    }
    if (o->option == Option::ende) nur_eingaben = true;
    a.optionen.push_back({o->option, wert});
  }
  return a;
}

}  // namespace jebeem
