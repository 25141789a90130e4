// SPDX-License-Identifier: MIT
// The jebeem program end to end: arguments, standard input, exit status.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "jebeem.h"
#include "lesen.h"

namespace {

struct Lauf {
  std::string aus, fehler;
  int status = -1;
};

std::string lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

using Umgebung = std::vector<std::pair<std::string, std::string>>;

// The day every test takes for today.
const Umgebung heute_2272_04_30 = {{"JEBEEM_HEUTE", "2272-04-30"}};

void umgebung_setzen(const Umgebung& umgebung) {
  for (const auto& [name, wert] : umgebung) {
    setenv(name.c_str(), wert.c_str(), 1);
  }
}

// In a child process: sets `umgebung` and becomes jebeem with `argumente`.
[[noreturn]] void jebeem_werden(const std::vector<std::string>& argumente,
                                const Umgebung& umgebung) {
  umgebung_setzen(umgebung);
  std::vector<std::string> kopie = argumente;
  std::string programm = JEBEEM_PROGRAMM;
  std::vector<char*> argv = {programm.data()};
  for (std::string& a : kopie) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Runs jebeem with `argumente` and `eingabe` on standard input (a file),
// standard output and error going to files.
Lauf starte(const std::vector<std::string>& argumente,
            const std::string& eingabe = "",
            const Umgebung& umgebung = heute_2272_04_30) {
  char muster[] = "/tmp/jebeem_cli_XXXXXX";
  const std::string ordner = mkdtemp(muster);
  const std::string ein = ordner + "/ein", aus = ordner + "/aus",
                    fehler = ordner + "/fehler";
  std::ofstream(ein, std::ios::binary) << eingabe;

  const pid_t kind = fork();
  if (kind == 0) {
    if (!freopen(ein.c_str(), "r", stdin) ||
        !freopen(aus.c_str(), "w", stdout) ||
        !freopen(fehler.c_str(), "w", stderr)) {
      _exit(127);
    }
    jebeem_werden(argumente, umgebung);
  }
  int status = 0;
  waitpid(kind, &status, 0);
  Lauf lauf{lesen(aus), lesen(fehler),
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  std::remove(ein.c_str());
  std::remove(aus.c_str());
  std::remove(fehler.c_str());
  rmdir(ordner.c_str());
  return lauf;
}

}  // namespace

TEST(Cli, ConvertsArgumentsInOrder) {
  const Lauf l = starte({"2272-04-30", "17.12.2270", "16.12.2270"});
  EXPECT_EQ(l.aus,
            "6. Vriha'vriha 524 nach der stummen Zeit\n"
            "1. Nargo'nargo 524 nach der Stummen Zeit\n"
            "15. Noctro'noctro 523 nach der stummen Zeit\n");
  EXPECT_EQ(l.fehler, "");
  EXPECT_EQ(l.status, 0);
}

TEST(Cli, ReverseArguments) {
  const Lauf l = starte({"-r", "6. Vriha'vriha 524 nach der stummen Zeit",
                         "1. Nargo'nargo 524 nach der Stummen Zeit",
                         "4. noctro'thalar 2405"});
  EXPECT_EQ(l.aus, "2272-04-30\n2270-12-17\n9999-12-31\n");
  EXPECT_EQ(l.status, 0);
  EXPECT_EQ(starte({"--rueckwaerts", "1. Nargo'nargo 0"}).aus, "0118-12-19\n");
}

TEST(Cli, BadInputAmongGoodLines) {
  const Lauf l =
      starte({}, "2270-12-17\r\n2023-02-30\n\n9999-12-31\nquatsch\n");
  EXPECT_EQ(l.aus,
            "1. Nargo'nargo 524 nach der Stummen Zeit\n"
            "\n"
            "\n"
            "4. Noctro'thalar 2405 nach der stummen Zeit\n"
            "\n");
  EXPECT_EQ(l.fehler,
            "jebeem: '2023-02-30' ist kein gültiges Datum.\n"
            "jebeem: 'quatsch' ist kein Datum der Form JJJJ-MM-TT oder "
            "TT.MM.JJJJ.\n");
  EXPECT_EQ(l.status, 1);
}

TEST(Cli, ReverseFromStandardInput) {
  const Lauf l = starte({"-r"},
                        "6. Vriha'vriha 524\n"
                        "5. Noctro'thalar 2405\n"
                        "1. Nargo'nargo -30 nach der stummen Zeit\n"
                        "16. Nargo'nargo 524\n"
                        "15. Noctro'noctro 523");
  EXPECT_EQ(l.aus, "2272-04-30\n\n\n\n2270-12-16\n");
  EXPECT_EQ(l.fehler,
            "jebeem: '5. Noctro'thalar 2405' ergibt einen Tag außerhalb von "
            "01.01.0001 bis 31.12.9999.\n"
            "jebeem: '1. Nargo'nargo -30 nach der stummen Zeit' ergibt einen "
            "Tag außerhalb von 01.01.0001 bis 31.12.9999.\n"
            "jebeem: '16. Nargo'nargo 524' nennt einen Tag außerhalb von 1 "
            "bis 15.\n");
  EXPECT_EQ(l.status, 1);
}

TEST(Cli, OptionsAndUsageErrors) {
  Lauf l = starte({"--hilfe"});
  EXPECT_EQ(l.status, 2);
  EXPECT_EQ(l.aus, "");
  EXPECT_EQ(l.fehler,
            "jebeem: Die Option '--hilfe' gibt es nicht.\n"
            "Mehr mit: jebeem --help\n");

  l = starte({"--help"});
  EXPECT_EQ(l.status, 0);
  EXPECT_NE(l.aus.find("Aufruf: jebeem"), std::string::npos);

  l = starte({"--version"});
  EXPECT_EQ(l.status, 0);
  EXPECT_EQ(l.aus.rfind("jebeem ", 0), 0u);

  // After "--" everything is input, also what looks like an option.
  l = starte({"-r", "--", "-1. Nargo'nargo 524"});
  EXPECT_EQ(l.status, 1);
  EXPECT_NE(l.fehler.find("'-1. Nargo'nargo 524'"), std::string::npos);
}

namespace {

// Runs jebeem on a pseudo-terminal, as typed at a prompt: each of
// `zeilen` is typed once the answer to the one before has come, then the
// end of input. Returns what the terminal showed.
std::string im_terminal(const std::vector<std::string>& argumente,
                        const std::vector<std::string>& zeilen = {},
                        const Umgebung& umgebung = heute_2272_04_30) {
  int terminal = -1;
  const pid_t kind = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (kind == 0) jebeem_werden(argumente, umgebung);
  std::string gezeigt;
  // Reads until `zeilen_bis` lines have ended and nothing more comes for a
  // moment, or the program has gone.
  const auto lesen_bis = [&](std::size_t zeilen_bis) {
    for (;;) {
      std::size_t n = 0;
      for (const char c : gezeigt) n += c == '\n';
      pollfd p{terminal, POLLIN, 0};
      if (poll(&p, 1, n >= zeilen_bis ? 200 : 5000) <= 0) return;
      char puffer[4096];
      const ssize_t gelesen = read(terminal, puffer, sizeof puffer);
      if (gelesen <= 0) return;
      gezeigt.append(puffer, static_cast<std::size_t>(gelesen));
    }
  };
  std::size_t erwartet = 0;
  for (const std::string& z : zeilen) {
    const std::string getippt = z + "\n";
    EXPECT_EQ(write(terminal, getippt.data(), getippt.size()),
              static_cast<ssize_t>(getippt.size()));
    erwartet += 2;  // the echo of the line, then its answer
    lesen_bis(erwartet);
  }
  const char ende = 4;  // Ctrl+D
  if (!zeilen.empty()) {
    EXPECT_EQ(write(terminal, &ende, 1), 1);
  }
  lesen_bis(SIZE_MAX);
  int status = 0;
  waitpid(kind, &status, 0);
  close(terminal);
  // The terminal writes line ends as CR LF.
  std::string ohne_cr;
  for (const char c : gezeigt) {
    if (c != '\r') ohne_cr += c;
  }
  return ohne_cr;
}

}  // namespace

TEST(Cli, TodayYesterdayTomorrow) {
  struct Fall {
    const char* regel;
    std::vector<std::string> argumente;
    std::string eingabe, heute, aus;
  } faelle[] = {
      {"arguments, any case",
       {"heute", "gestern", "MORGEN"},
       "",
       "2272-04-30",
       "6. Vriha'vriha 524 nach der stummen Zeit\n"
       "5. Vriha'vriha 524 nach der stummen Zeit\n"
       "7. Vriha'vriha 524 nach der stummen Zeit\n"},
      {"standard input",
       {},
       "morgen\n heute \n",
       "2270-12-16",
       "1. Nargo'nargo 524 nach der Stummen Zeit\n"
       "15. Noctro'noctro 523 nach der stummen Zeit\n"},
      {"first day has no yesterday",
       {"gestern", "heute"},
       "",
       "0001-01-01",
       "\n11. Menkha'haerth -29 nach der stummen Zeit\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const Lauf l = starte(f.argumente, f.eingabe, {{"JEBEEM_HEUTE", f.heute}});
    EXPECT_EQ(l.aus, f.aus);
  }
  const Lauf l = starte({"morgen"}, "", {{"JEBEEM_HEUTE", "9999-12-31"}});
  EXPECT_EQ(l.fehler,
            "jebeem: 'morgen' liegt außerhalb von 01.01.0001 bis "
            "31.12.9999.\n");
  EXPECT_EQ(l.status, 1);
}

TEST(Cli, InputAsPeopleWriteIt) {
  const Lauf l = starte({" 2272-04-30", "30.4.2272\t", "1.1.2000"});
  EXPECT_EQ(l.aus,
            "6. Vriha'vriha 524 nach der stummen Zeit\n"
            "6. Vriha'vriha 524 nach der stummen Zeit\n"
            "5. Nargo'menkha 458 nach der stummen Zeit\n");
  EXPECT_EQ(l.status, 0);
  EXPECT_EQ(
      starte({"-r", "6. Vriha\u2019vriha 524", " 6. Vriha\u02bcvriha 524 "})
          .aus,
      "2272-04-30\n2272-04-30\n");
}

TEST(Cli, AloneAtATerminalShowsToday) {
  EXPECT_EQ(im_terminal({}), "6. Vriha'vriha 524 nach der stummen Zeit\n");
  // From a file or pipe it reads lines, as scripts expect.
  EXPECT_EQ(starte({}, "17.12.2270\n").aus,
            "1. Nargo'nargo 524 nach der Stummen Zeit\n");
}

TEST(Cli, DashReadsTypedLinesOneByOne) {
  // Each answer comes before the next line is typed.
  EXPECT_EQ(im_terminal({"-"}, {"2272-04-30", "quatsch", "17.12.2270"}),
            "2272-04-30\n6. Vriha'vriha 524 nach der stummen Zeit\n"
            "quatsch\n\njebeem: 'quatsch' ist kein Datum der Form JJJJ-MM-TT "
            "oder TT.MM.JJJJ.\n"
            "17.12.2270\n1. Nargo'nargo 524 nach der Stummen Zeit\n");
}

TEST(Cli, MonthSheet) {
  struct Fall {
    const char* regel;
    std::vector<std::string> argumente;
    std::string aus;
  } faelle[] = {
      {"tie day",
       {"-m", "17.12.2270"},
       "Nargo'nargo 524\n"
       ">  1.  17.12.2270  Samstag\n"
       "   2.  18.12.2270  Sonntag\n"
       "   3.  19.12.2270  Montag\n"
       "   4.  20.12.2270  Dienstag\n"
       "   5.  21.12.2270  Mittwoch\n"
       "   6.  22.12.2270  Donnerstag\n"
       "   7.  23.12.2270  Freitag\n"
       "   8.  24.12.2270  Samstag\n"
       "   9.  25.12.2270  Sonntag\n"
       "  10.  26.12.2270  Montag\n"
       "  11.  27.12.2270  Dienstag\n"
       "  12.  28.12.2270  Mittwoch\n"
       "  13.  29.12.2270  Donnerstag\n"
       "  14.  30.12.2270  Freitag\n"
       "  15.  31.12.2270  Samstag\n"},
      {"last month of a J'ebeem year",
       {"--monat", "16.12.2270"},
       "Noctro'noctro 523\n"
       "   1.  02.12.2270  Freitag\n"
       "   2.  03.12.2270  Samstag\n"
       "   3.  04.12.2270  Sonntag\n"
       "   4.  05.12.2270  Montag\n"
       "   5.  06.12.2270  Dienstag\n"
       "   6.  07.12.2270  Mittwoch\n"
       "   7.  08.12.2270  Donnerstag\n"
       "   8.  09.12.2270  Freitag\n"
       "   9.  10.12.2270  Samstag\n"
       "  10.  11.12.2270  Sonntag\n"
       "  11.  12.12.2270  Montag\n"
       "  12.  13.12.2270  Dienstag\n"
       "  13.  14.12.2270  Mittwoch\n"
       "  14.  15.12.2270  Donnerstag\n"
       "> 15.  16.12.2270  Freitag\n"},
      {"first day of the range",
       {"-m", "01.01.0001"},
       "Menkha'haerth -29\n"
       "   1.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   2.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   3.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   4.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   5.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   6.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   7.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   8.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   9.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "  10.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "> 11.  01.01.0001  Montag\n"
       "  12.  02.01.0001  Dienstag\n"
       "  13.  03.01.0001  Mittwoch\n"
       "  14.  04.01.0001  Donnerstag\n"
       "  15.  05.01.0001  Freitag\n"},
      {"last day of the range, from a J'ebeem text",
       {"-m", "-r", "4. Noctro'thalar 2405"},
       "Noctro'thalar 2405\n"
       "   1.  28.12.9999  Dienstag\n"
       "   2.  29.12.9999  Mittwoch\n"
       "   3.  30.12.9999  Donnerstag\n"
       ">  4.  31.12.9999  Freitag\n"
       "   5.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   6.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   7.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   8.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "   9.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "  10.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "  11.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "  12.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "  13.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "  14.  außerhalb von 01.01.0001 bis 31.12.9999\n"
       "  15.  außerhalb von 01.01.0001 bis 31.12.9999\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const Lauf l = starte(f.argumente);
    EXPECT_EQ(l.aus, f.aus);
    EXPECT_EQ(l.status, 0);
  }
  // Without DATUM: today's month.
  EXPECT_EQ(starte({"-m"}).aus.substr(0, 16), "Vriha'vriha 524\n");
  Lauf l = starte({"-m", "heute", "morgen"});
  EXPECT_EQ(l.status, 2);
  l = starte({"-m", "31.02.2272"});
  EXPECT_EQ(l.status, 1);
  EXPECT_EQ(l.fehler, "jebeem: '31.02.2272' ist kein gültiges Datum.\n");
}

TEST(Cli, MonthSheetMarkerOnATerminal) {
  const std::string markiert = ">  6.  30.04.2272  Dienstag";
  // Piped: the plain marker only.
  EXPECT_NE(starte({"-m"}).aus.find(markiert + "\n"), std::string::npos);
  EXPECT_EQ(starte({"-m"}).aus.find('\x1b'), std::string::npos);
  // On a terminal: the line in reverse video, unless NO_COLOR is set.
  EXPECT_NE(im_terminal({"-m"}).find("\x1b[7m" + markiert + "\x1b[0m\n"),
            std::string::npos);
  Umgebung ohne_farbe = heute_2272_04_30;
  ohne_farbe.emplace_back("NO_COLOR", "1");
  const std::string schlicht = im_terminal({"-m"}, {}, ohne_farbe);
  EXPECT_EQ(schlicht.find('\x1b'), std::string::npos);
  EXPECT_NE(schlicht.find(markiert + "\n"), std::string::npos);
}

// A seeded random batch over the whole range with bad lines among the
// days: the shared walk gives what converting each day alone gives.
TEST(Cli, SharedWalkMatchesEachDayAlone) {
  std::mt19937 zufall(20261215);
  std::uniform_int_distribution<int> tag(static_cast<int>(jebeem::erster_tag),
                                         static_cast<int>(jebeem::letzter_tag));
  std::string eingabe, erwartet;
  for (int i = 0; i < 1500; ++i) {
    if (i % 97 == 5) {
      eingabe += "31.02.2000\n";
      erwartet += "\n";
      continue;
    }
    const auto s = static_cast<jebeem::TDate>(tag(zufall));
    if (i % 2) {
      eingabe += jebeem::iso_text(s) + "\n";
    } else {  // the German form, without leading zeros
      const auto ymd = jebeem::gregorianisch(s);
      eingabe += std::to_string(static_cast<unsigned>(ymd.day())) + "." +
                 std::to_string(static_cast<unsigned>(ymd.month())) + "." +
                 jebeem::iso_text(s).substr(0, 4) + "\n";
    }
    erwartet += jebeem::nach_jebeem(s, jebeem::tiedatum).text + "\n";
  }
  eingabe += "17.12.2270\n";
  erwartet += "1. Nargo'nargo 524 nach der Stummen Zeit\n";
  const Lauf l = starte({}, eingabe);
  EXPECT_EQ(l.aus, erwartet);
  EXPECT_EQ(l.status, 1);
}
