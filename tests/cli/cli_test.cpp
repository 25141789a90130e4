// SPDX-License-Identifier: MIT
// The jebeem program end to end: arguments, standard input, exit status.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "jebeem.h"
#include "kalenderdatei.h"
#include "lesen.h"
#include "testhilfe.h"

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
  // What the test's own environment may hold is no part of the test.
  unsetenv("NO_COLOR");
  unsetenv("TERM");
  umgebung_setzen(umgebung);
  std::vector<std::string> kopie = argumente;
  std::string programm = JEBEEM_PROGRAMM;
  std::vector<char*> argv = {programm.data()};
  for (std::string& a : kopie) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Other places for standard input and output than the test's files.
struct Umleitung {
  const char* ein = nullptr;  // a path to read instead of `eingabe`
  bool ein_geschlossen = false;
  const char* aus = nullptr;  // a path to write instead
  // Output into a pipe whose reader has gone, with SIGPIPE ignored as
  // some parents leave it.
  bool leser_gegangen = false;
};

// Runs jebeem with `argumente` and `eingabe` on standard input (a file),
// standard output and error going to files.
Lauf starte(const std::vector<std::string>& argumente,
            const std::string& eingabe = "",
            const Umgebung& umgebung = heute_2272_04_30,
            const Umleitung& umleitung = {}) {
  char muster[] = "/tmp/jebeem_cli_XXXXXX";
  const std::string ordner = mkdtemp(muster);
  const std::string ein = ordner + "/ein", aus = ordner + "/aus",
                    fehler = ordner + "/fehler";
  std::ofstream(ein, std::ios::binary) << eingabe;

  const pid_t kind = fork();
  if (kind == 0) {
    if (!freopen(umleitung.ein ? umleitung.ein : ein.c_str(), "r", stdin) ||
        !freopen(umleitung.aus ? umleitung.aus : aus.c_str(), "w", stdout) ||
        !freopen(fehler.c_str(), "w", stderr)) {
      _exit(127);
    }
    if (umleitung.ein_geschlossen) close(STDIN_FILENO);
    int rohr[2];
    if (umleitung.leser_gegangen) {
      if (pipe(rohr) != 0 || dup2(rohr[1], STDOUT_FILENO) < 0) _exit(127);
      close(rohr[0]);
      close(rohr[1]);
      signal(SIGPIPE, SIG_IGN);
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
            "jebeem: Zeile 2: '2023-02-30' ist kein gültiges Datum.\n"
            "jebeem: Zeile 5: 'quatsch' ist kein Datum der Form JJJJ-MM-TT "
            "oder TT.MM.JJJJ.\n");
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
            "jebeem: Zeile 2: '5. Noctro'thalar 2405' ergibt einen Tag "
            "außerhalb von 01.01.0001 bis 31.12.9999.\n"
            "jebeem: Zeile 3: '1. Nargo'nargo -30 nach der stummen Zeit' "
            "ergibt einen Tag außerhalb von 01.01.0001 bis 31.12.9999.\n"
            "jebeem: Zeile 4: '16. Nargo'nargo 524' nennt einen Tag außerhalb "
            "von 1 bis 15.\n");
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
  for (const char* steht_da :
       {"Aufruf: jebeem", "--ics JAHR", "JEBEEM_HEUTE", "3 Ein- oder",
        "nach der Stummen Zeit", "2000-1-1",
        // the range as every message writes it
        "von 01.01.0001 bis 31.12.9999; oder heute",
        // lines filled to the width, none broken early
        "(oder steht - allein), liest jebeem eine Eingabe je\nZeile"}) {
    EXPECT_NE(l.aus.find(steht_da), std::string::npos) << steht_da;
  }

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

// Days as other programs hand them over (tests/eingefuegte_tage.tsv), as
// arguments and as lines of standard input: read as the window and the
// page read them, messages quoting what does not show as \xNN.
TEST(Cli, PastedDays) {
  std::vector<std::string> argumente;
  std::string eingabe, aus, fehler_argumente, fehler_zeilen;
  for (const EingefuegterTag& t : eingefuegte_tage()) {
    argumente.push_back(t.eingabe);
    eingabe += t.eingabe + "\n";
    if (t.tag.empty()) {
      aus += "\n";
      fehler_argumente += "jebeem: " + t.meldung_jebeem + "\n";
      fehler_zeilen += "jebeem: Zeile " + std::to_string(argumente.size()) +
                       ": " + t.meldung_jebeem + "\n";
    } else {
      const jebeem::TDate s = jebeem::lies_gregorianisch(t.tag).oder_werfen();
      aus += jebeem::nach_jebeem(s, jebeem::tiedatum).text + "\n";
    }
  }
  const Lauf mit_argumenten = starte(argumente);
  EXPECT_EQ(mit_argumenten.aus, aus);
  EXPECT_EQ(mit_argumenten.fehler, fehler_argumente);
  EXPECT_EQ(mit_argumenten.status, 1);
  const Lauf mit_zeilen = starte({}, eingabe);
  EXPECT_EQ(mit_zeilen.aus, aus);
  EXPECT_EQ(mit_zeilen.fehler, fehler_zeilen);
  EXPECT_EQ(mit_zeilen.status, 1);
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
            "quatsch\n\njebeem: Zeile 2: 'quatsch' ist kein Datum der Form "
            "JJJJ-MM-TT oder TT.MM.JJJJ.\n"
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
  Umgebung terminal = heute_2272_04_30;
  terminal.emplace_back("TERM", "xterm");
  EXPECT_NE(im_terminal({"-m"}, {}, terminal)
                .find("\x1b[7m" + markiert + "\x1b[0m\n"),
            std::string::npos);
  Umgebung ohne_farbe = terminal;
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

namespace {

// jebeem reading from a pipe that the test writes to, as a script or a
// coproc would use it.
class AmRohr {
 public:
  explicit AmRohr(const Umgebung& umgebung = heute_2272_04_30) {
    int ein[2], aus[2];
    if (pipe(ein) != 0 || pipe(aus) != 0) std::abort();
    kind = fork();
    if (kind == 0) {
      dup2(ein[0], STDIN_FILENO);
      dup2(aus[1], STDOUT_FILENO);
      for (const int fd : {ein[0], ein[1], aus[0], aus[1]}) close(fd);
      jebeem_werden({}, umgebung);
    }
    close(ein[0]);
    close(aus[1]);
    schreibende = ein[1];
    leseende = aus[0];
  }
  ~AmRohr() {
    if (schreibende >= 0) close(schreibende);
    close(leseende);
    waitpid(kind, nullptr, 0);
  }

  void schreiben(const std::string& text) {
    ASSERT_EQ(write(schreibende, text.data(), text.size()),
              static_cast<ssize_t>(text.size()));
  }

  // What comes back up to the next line end, or "" after 5 s of silence.
  std::string antwort() {
    std::string zeile;
    for (;;) {
      pollfd p{leseende, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0) return "(keine Antwort)";
      char c = 0;
      if (read(leseende, &c, 1) != 1) return "(Ende)";
      if (c == '\n') return zeile;
      zeile += c;
    }
  }

  // Waits until jebeem has taken all that was written from the pipe.
  void gelesen_abwarten() {
    for (int i = 0; i < 5000; ++i) {
      int offen = 0;
      if (ioctl(schreibende, FIONREAD, &offen) != 0 || offen == 0) return;
      usleep(1000);
    }
  }

  int beenden() {
    close(schreibende);
    schreibende = -1;
    int status = 0;
    waitpid(kind, &status, 0);
    kind = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t kind = -1;
  int schreibende = -1, leseende = -1;
};

}  // namespace

// Each line written into the pipe is answered before the next is written,
// also one cut in two writes.
TEST(Cli, AnswersEachLineFromAPipeAtOnce) {
  AmRohr rohr;
  rohr.schreiben("2272-04-30\n");
  EXPECT_EQ(rohr.antwort(), "6. Vriha'vriha 524 nach der stummen Zeit");
  rohr.schreiben("2272-05");
  rohr.schreiben("-01\n");
  EXPECT_EQ(rohr.antwort(), "7. Vriha'vriha 524 nach der stummen Zeit");
  rohr.schreiben("17.12.2270");  // no line end: answered at the end
  EXPECT_EQ(rohr.beenden(), 0);
}

// A byte-order mark counts only at the very start of the input, also
// when it comes in pieces; after the first line it is input (which the
// date reader takes for a formatting mark, see MessagesStayShortAndPrintable).
TEST(Cli, ByteOrderMarkFromAPipe) {
  AmRohr rohr;
  rohr.schreiben("\xef\xbb");
  rohr.gelesen_abwarten();  // the mark's first bytes alone in one read
  rohr.schreiben(
      "\xbf"
      "2272-04-30\n");
  EXPECT_EQ(rohr.antwort(), "6. Vriha'vriha 524 nach der stummen Zeit");
  rohr.schreiben(
      "\xef\xbb\xbf"
      "BAD\n");
  EXPECT_EQ(rohr.antwort(), "");  // refused: a message, an empty line
  EXPECT_EQ(rohr.beenden(), 1);
}

// "heute" in a stream is the day on which its line is read: a run that
// goes on past midnight moves on with the clock (libfaketime's clock,
// re-read from its file at each look).
TEST(Cli, TodayInAStreamMovesOnAtMidnight) {
  const std::string faketime =
      "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
  ASSERT_EQ(access(faketime.c_str(), R_OK), 0)
      << "libfaketime fehlt (Debian-Paket faketime)";
  char muster[] = "/tmp/jebeem_uhr_XXXXXX";
  const int fd = mkstemp(muster);
  ASSERT_GE(fd, 0);
  close(fd);
  const std::string uhr = muster;
  const auto stellen = [&](const char* zeit) {
    std::ofstream(uhr, std::ios::trunc) << zeit << "\n";
  };
  stellen("@2272-04-30 23:59:58");
  // libfaketime comes first in the preload list; a jebeem built with
  // AddressSanitizer is told not to mind that.
  std::string asan = "verify_asan_link_order=0";
  if (const char* a = std::getenv("ASAN_OPTIONS")) asan = a + (":" + asan);
  {
    AmRohr rohr({{"LD_PRELOAD", faketime},
                 {"FAKETIME_TIMESTAMP_FILE", uhr},
                 {"FAKETIME_NO_CACHE", "1"},
                 {"TZ", "UTC"},
                 {"ASAN_OPTIONS", asan}});
    rohr.schreiben("heute\n");
    EXPECT_EQ(rohr.antwort(), "6. Vriha'vriha 524 nach der stummen Zeit");
    stellen("@2272-05-01 00:00:01");
    rohr.schreiben("heute\ngestern\n");
    EXPECT_EQ(rohr.antwort(), "7. Vriha'vriha 524 nach der stummen Zeit");
    EXPECT_EQ(rohr.antwort(), "6. Vriha'vriha 524 nach der stummen Zeit");
    EXPECT_EQ(rohr.beenden(), 0);
  }
  std::remove(uhr.c_str());
}

TEST(Cli, MessagesNameTheLine) {
  std::string eingabe;
  for (int i = 1; i < 70000; ++i) eingabe += "2272-04-30\n";
  eingabe += "BAD1\n2272-04-30\nBAD1\n";
  const Lauf l = starte({}, eingabe);
  EXPECT_EQ(l.fehler,
            "jebeem: Zeile 70000: 'BAD1' ist kein Datum der Form JJJJ-MM-TT "
            "oder TT.MM.JJJJ.\n"
            "jebeem: Zeile 70002: 'BAD1' ist kein Datum der Form JJJJ-MM-TT "
            "oder TT.MM.JJJJ.\n");
  EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 70002);
  EXPECT_EQ(l.status, 1);
}

namespace {

// Input whose line 257 is `zeile`, starting `davor` bytes before the end
// of jebeem's first read of a file (256 KiB); the 256 lines before it are
// blank (up to 1,023 blanks each), which gives empty output lines.
std::string ueber_die_lesegrenze(std::size_t davor, const std::string& zeile) {
  const std::size_t vorher = (std::size_t{1} << 18) - davor;
  std::string eingabe;
  for (std::size_t i = 0; i < 256; ++i) {
    eingabe.append(vorher / 256 + (i < vorher % 256 ? 1 : 0) - 1, ' ');
    eingabe += '\n';
  }
  return eingabe + zeile + "\n2272-04-30\n";
}

}  // namespace

// Nothing of a bad input reaches the terminal raw, and a long one is cut.
TEST(Cli, MessagesStayShortAndPrintable) {
  struct Fall {
    const char* regel;
    std::string eingabe, meldung;
  } faelle[] = {
      {"control and C1 bytes escaped", "BAD\x1b[31m\xc2\x85\n",
       "jebeem: Zeile 1: 'BAD\\x1B[31m\\xC2\\x85' ist kein Datum der Form "
       "JJJJ-MM-TT oder TT.MM.JJJJ.\n"},
      {"broken UTF-8 escaped, umlauts kept", "ä\xe2\x80\n",
       "jebeem: Zeile 1: 'ä\\xE2\\x80' ist kein Datum der Form JJJJ-MM-TT "
       "oder TT.MM.JJJJ.\n"},
      {"long line cut", std::string(50, 'x') + "\n",
       "jebeem: Zeile 1: '" + std::string(44, 'x') +
           "…' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.\n"},
      {"a megabyte line", std::string(1 << 20, 'y') + "\n2272-04-30\n",
       "jebeem: Zeile 1: '" + std::string(44, 'y') +
           "…' ist zu lang für ein Datum.\n"},
      {"too long across the read boundary, 1024 bytes before it",
       ueber_die_lesegrenze(1024, std::string(1100, 'y')),
       "jebeem: Zeile 257: '" + std::string(44, 'y') +
           "…' ist zu lang für ein Datum.\n"},
      {"too long across the read boundary, one byte before it",
       ueber_die_lesegrenze(1, std::string(1100, 'y')),
       "jebeem: Zeile 257: '" + std::string(44, 'y') +
           "…' ist zu lang für ein Datum.\n"},
      {"1024 bytes across the read boundary: not too long",
       ueber_die_lesegrenze(512, std::string(1024, 'z')),
       "jebeem: Zeile 257: '" + std::string(44, 'z') +
           "…' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.\n"},
      {"hidden characters escaped, a Thai letter and an emoji kept",
       "\u0E01\u2060\U0001F4C5\n",
       "jebeem: Zeile 1: '\u0E01\\xE2\\x81\\xA0\U0001F4C5' ist kein Datum "
       "der Form JJJJ-MM-TT oder TT.MM.JJJJ.\n"},
      {"a cut-off byte-order mark at the end is input", "\xef\xbb",
       "jebeem: Zeile 1: '\\xEF\\xBB' ist kein Datum der Form JJJJ-MM-TT "
       "oder TT.MM.JJJJ.\n"},
      {"a byte-order mark after the first line is input",
       "2272-04-30\n\xef\xbb\xbf"
       "BAD\n",
       "jebeem: Zeile 2: '\\xEF\\xBB\\xBFBAD' ist kein Datum der "
       "Form JJJJ-MM-TT oder TT.MM.JJJJ.\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const Lauf l = starte({}, f.eingabe);
    EXPECT_EQ(l.fehler, f.meldung);
    EXPECT_EQ(l.status, 1);
  }
  EXPECT_EQ(starte({}, std::string(1 << 20, 'y') + "\n2272-04-30\n").aus,
            "\n6. Vriha'vriha 524 nach der stummen Zeit\n");
}

// UTF-16 with its byte-order mark, as PowerShell 5.1's > writes files.
std::string utf16(std::u16string_view text, bool little_endian) {
  std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t c : text) {
    const char hoch = static_cast<char>(c >> 8), tief = static_cast<char>(c);
    bytes += little_endian ? tief : hoch;
    bytes += little_endian ? hoch : tief;
  }
  return bytes;
}

// Input as people have it, and characters that would hide in a message:
// each row through the real program, with what it writes and its status.
TEST(Cli, InputAsPeopleHaveIt) {
  const std::string vriha = "6. Vriha'vriha 524 nach der stummen Zeit\n";
  const std::string kein_datum =
      "' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.\n";
  std::string zeile_1024 = "2272-04-30";
  zeile_1024.resize(1024, ' ');
  struct Fall {
    const char* regel;
    std::vector<std::string> argumente;
    std::string eingabe, aus, fehler;
    int status = 0;
  } faelle[] = {
      {"tag character escaped",
       {"x\U000E0041"},
       "",
       "\n",
       "jebeem: 'x\\xF3\\xA0\\x81\\x81" + kein_datum,
       1},
      {"variation selector escaped",
       {"2272-04-30\uFE0F"},
       "",
       "\n",
       "jebeem: '2272-04-30\\xEF\\xB8\\x8F" + kein_datum,
       1},
      {"half-width Hangul filler escaped",
       {"2272-04-30\uFFA0"},
       "",
       "\n",
       "jebeem: '2272-04-30\\xEF\\xBE\\xA0" + kein_datum,
       1},
      {"Braille blank escaped",
       {"2272-04-30\u2800"},
       "",
       "\n",
       "jebeem: '2272-04-30\\xE2\\xA0\\x80" + kein_datum,
       1},
      {"Mongolian variation selector escaped",
       {"2272-04-30\u180B"},
       "",
       "\n",
       "jebeem: '2272-04-30\\xE1\\xA0\\x8B" + kein_datum,
       1},
      {"the longest J'ebeem text shown whole",
       {"-r", "15. Menkha'noctro 2405 nach der stummen Zet"},
       "",
       "\n",
       "jebeem: '15. Menkha'noctro 2405 nach der stummen Zet' ist kein "
       "J'ebeem-Datum der Form \"6. Vriha'vriha 524 nach der stummen "
       "Zeit\".\n",
       1},
      {"no-break space after the day",
       {"-r", "6.\u00A0Vriha'vriha 524"},
       "",
       "2272-04-30\n",
       ""},
      {"no-break space around a date",
       {},
       "\u00A02272-04-30\u202F\n",
       vriha,
       ""},
      {"CR-only line ends",
       {},
       "2272-04-30\r2272-04-30\rquatsch\r",
       vriha + vriha + "\n",
       "jebeem: Zeile 3: 'quatsch" + kein_datum,
       1},
      {"CR LF and LF and CR mixed",
       {},
       "2272-04-30\r\n\r2272-04-30\n",
       vriha + "\n" + vriha,
       ""},
      {"a 1,024-byte line with LF", {}, zeile_1024 + "\n", vriha, ""},
      {"a 1,024-byte line with CR LF", {}, zeile_1024 + "\r\n", vriha, ""},
      {"a 1,024-byte line with CR", {}, zeile_1024 + "\r", vriha, ""},
      {"UTF-16LE with its mark",
       {},
       utf16(u"2272-04-30\r\n\u00A030.04.2272\r\n", true),
       vriha + vriha,
       ""},
      {"UTF-16BE with its mark",
       {"-r"},
       utf16(u"6. Vriha'vriha 524\n1. Nargo'nargo 0\n", false),
       "2272-04-30\n0118-12-19\n",
       ""},
      {"UTF-16 beyond the BMP and a lone surrogate",
       {},
       utf16(u"2272-04-30\n\U0001F600\n\xD800x\n", true),
       vriha + "\n\n",
       "jebeem: Zeile 2: '\U0001F600" + kein_datum +
           "jebeem: Zeile 3: '\\xEF\\xBF\\xBDx" + kein_datum,
       1},
      {"UTF-16 with an odd last byte: U+FFFD escaped in the quote",
       {},
       std::string("\xFF\xFE"
                   "2\0\n",
                   5),
       "\n",
       "jebeem: Zeile 1: '2\\xEF\\xBF\\xBD" + kein_datum,
       1},
      {"-rm as -r -m",
       {"-rm", "6. Vriha'vriha 524"},
       "",
       starte({"-r", "-m", "6. Vriha'vriha 524"}).aus,
       ""},
      {"-mr as -m -r",
       {"-mr", "6. Vriha'vriha 524"},
       "",
       starte({"-r", "-m", "6. Vriha'vriha 524"}).aus,
       ""},
      {"a cluster with an unknown letter",
       {"-rx"},
       "",
       "",
       "jebeem: Die Option '-rx' gibt es nicht.\nMehr mit: jebeem --help\n",
       2},
      {"- in a cluster is no --",
       {"-r-"},
       "",
       "",
       "jebeem: Die Option '-r-' gibt es nicht.\nMehr mit: jebeem --help\n",
       2},
      {"- in a cluster ends no options",
       {"-m-", "-5"},
       "",
       "",
       "jebeem: Die Option '-m-' gibt es nicht.\nMehr mit: jebeem --help\n",
       2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const Lauf l = starte(f.argumente, f.eingabe);
    EXPECT_EQ(l.aus, f.aus);
    EXPECT_EQ(l.fehler, f.fehler);
    EXPECT_EQ(l.status, f.status);
  }
}

TEST(Cli, InputForms) {
  struct Fall {
    const char* regel;
    std::vector<std::string> argumente;
    std::string eingabe, aus;
  } faelle[] = {
      {"byte-order mark skipped",
       {},
       "\xef\xbb\xbf"
       "2272-04-30\r\n",
       "6. Vriha'vriha 524 nach der stummen Zeit\n"},
      {"only a byte-order mark", {}, "\xef\xbb\xbf", ""},
      {"ISO with one-digit month and day",
       {"2272-4-30", "2000-1-1"},
       "",
       "6. Vriha'vriha 524 nach der stummen Zeit\n"
       "5. Nargo'menkha 458 nach der stummen Zeit\n"},
      {"acute accent as apostrophe",
       {"-r", "6. Vriha\u00b4vriha 524"},
       "",
       "2272-04-30\n"},
      {"empty line keeps its place",
       {},
       "2272-04-30\n\n2272-04-30\n",
       "6. Vriha'vriha 524 nach der stummen Zeit\n\n"
       "6. Vriha'vriha 524 nach der stummen Zeit\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const Lauf l = starte(f.argumente, f.eingabe);
    EXPECT_EQ(l.aus, f.aus);
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(l.status, 0);
  }
  // An empty argument, as an unset shell variable gives, is an error.
  const Lauf l = starte({"2272-04-30", ""});
  EXPECT_EQ(l.aus, "6. Vriha'vriha 524 nach der stummen Zeit\n\n");
  EXPECT_EQ(l.fehler, "jebeem: Ein Argument ist leer.\n");
  EXPECT_EQ(l.status, 1);
  // Blanks alone are said to be blanks, not emptiness.
  for (const std::vector<std::string>& argumente :
       {std::vector<std::string>{" \t"}, {"-m", " "}}) {
    SCOPED_TRACE(argumente.back());
    const Lauf b = starte(argumente);
    EXPECT_EQ(b.fehler, "jebeem: Ein Argument enthält nur Leerraum.\n");
    EXPECT_EQ(b.status, 1);
  }
}

// Every exit status with a cause of its own.
TEST(Cli, ExitStatusAndItsCause) {
  struct Fall {
    const char* regel;
    std::vector<std::string> argumente;
    Umleitung umleitung;
    int status;
    const char* meldung;  // the start of the message
  } faelle[] = {
      {"all converted", {"2272-04-30"}, {}, 0, ""},
      {"bad input", {"quatsch"}, {}, 1, "jebeem: 'quatsch'"},
      {"-m -r beyond the range",
       {"-m", "-r", "5. Nargo'nargo 999999999"},
       {},
       1,
       "jebeem: '5. Nargo'nargo 999999999' ergibt einen Tag außerhalb"},
      {"unknown option", {"--hilfe"}, {}, 2, "jebeem: Die Option"},
      {"full disk",
       {"2272-04-30"},
       {nullptr, false, "/dev/full"},
       3,
       "jebeem: Die Ausgabe ließ sich nicht schreiben: Auf dem Gerät ist "
       "kein Platz mehr."},
      {"help to a full disk",
       {"--help"},
       {nullptr, false, "/dev/full"},
       3,
       "jebeem: Die Ausgabe ließ sich nicht schreiben"},
      {"version to a full disk",
       {"-V"},
       {nullptr, false, "/dev/full"},
       3,
       "jebeem: Die Ausgabe ließ sich nicht schreiben"},
      {"a directory as input",
       {},
       {"/", false, nullptr},
       3,
       "jebeem: Die Eingabe ließ sich nicht lesen: Sie ist ein Verzeichnis."},
      {"closed input",
       {},
       {nullptr, true, nullptr},
       3,
       "jebeem: Die Eingabe ließ sich nicht lesen: Sie ist geschlossen oder "
       "nicht dafür geöffnet."},
      {"no lines in /dev/null: today",
       {},
       {"/dev/null", false, nullptr},
       0,
       ""},
      {"-r and nothing to read",
       {"-r"},
       {"/dev/null", false, nullptr},
       2,
       "jebeem: -r braucht ein J'ebeem-Datum; mit - liest jebeem "
       "J'ebeem-Daten von der Standardeingabe.\n"},
      {"- beside other inputs",
       {"2272-04-30", "-"},
       {},
       2,
       "jebeem: - steht allein"},
      {"- beside -m", {"-m", "-"}, {}, 2, "jebeem: - steht allein"},
      {"- twice", {"-", "-"}, {}, 2, "jebeem: - steht allein"},
      {"the reader gone while SIGPIPE is ignored: quiet, as by SIGPIPE",
       {"2272-04-30"},
       {nullptr, false, nullptr, true},
       128 + 13,
       ""},
      {"- beside --ics",
       {"--ics", "524", "-"},
       {},
       2,
       "jebeem: - steht allein"},
      {"month checked before the year",
       {"0000-13-01"},
       {},
       1,
       "jebeem: '0000-13-01' ist kein gültiges Datum.\n"},
      {"--ics: a year wholly outside the range",
       {"--ics", "9999"},
       {},
       1,
       "jebeem: Alle Tage des J'ebeem-Jahres 9999 liegen außerhalb von "
       "01.01.0001 bis 31.12.9999.\n"},
      {"--ics: a year beyond 32 bits does not wrap round to 524",
       {"--ics", "4294967820"},
       {},
       1,
       "jebeem: Alle Tage des J'ebeem-Jahres '4294967820' liegen außerhalb "
       "von 01.01.0001 bis 31.12.9999.\n"},
      {"--ics: below 32 bits",
       {"--ics=-2147483649"},
       {},
       1,
       "jebeem: Alle Tage des J'ebeem-Jahres '-2147483649' liegen außerhalb "
       "von 01.01.0001 bis 31.12.9999.\n"},
      {"bad input to a full disk: both said",
       {"quatsch"},
       {nullptr, false, "/dev/full"},
       3,
       "jebeem: 'quatsch' ist kein Datum der Form JJJJ-MM-TT oder "
       "TT.MM.JJJJ.\njebeem: Die Ausgabe ließ sich nicht schreiben"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const Lauf l = starte(f.argumente, "", heute_2272_04_30, f.umleitung);
    EXPECT_EQ(l.status, f.status);
    EXPECT_EQ(l.fehler.substr(0, std::string_view(f.meldung).size()),
              f.meldung);
    if (!*f.meldung) {
      EXPECT_EQ(l.fehler, "");
    }
  }
}

// JEBEEM_HEUTE counts only where a day needs today; empty is unset.
TEST(Cli, TodayFromTheEnvironment) {
  struct Fall {
    const char* regel;
    std::string wert;
    std::vector<std::string> argumente;
    int status;
    std::string fehler;
  } faelle[] = {
      {"bad but unused", "quatsch", {"2272-04-30"}, 0, ""},
      {"bad but unused, reverse",
       "quatsch",
       {"-r", "6. Vriha'vriha 524"},
       0,
       ""},
      {"bad and needed",
       "quatsch",
       {"heute"},
       1,
       "jebeem: JEBEEM_HEUTE: 'quatsch' ist kein Datum der Form JJJJ-MM-TT "
       "oder TT.MM.JJJJ.\n"},
      {"bad and needed by -m",
       "2272-13-01",
       {"-m"},
       1,
       "jebeem: JEBEEM_HEUTE: '2272-13-01' ist kein gültiges Datum.\n"},
      {"empty is unset: the clock", "", {"heute"}, 0, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    const Lauf l = starte(f.argumente, "", {{"JEBEEM_HEUTE", f.wert}});
    EXPECT_EQ(l.status, f.status);
    EXPECT_EQ(l.fehler, f.fehler);
  }
  // Empty: the same day as the clock's own date.
  const std::time_t jetzt = std::time(nullptr);
  std::tm t{};
  localtime_r(&jetzt, &t);
  char iso[16];
  std::strftime(iso, sizeof iso, "%Y-%m-%d", &t);
  EXPECT_EQ(starte({"heute"}, "", {{"JEBEEM_HEUTE", ""}}).aus,
            starte({iso}).aus);
}

// Beyond MonthSheetMarkerOnATerminal: the conventions' corner cases.
TEST(Cli, HighlightFollowsTheConventions) {
  struct Fall {
    const char* regel;
    Umgebung umgebung;
    bool farbig;
  } faelle[] = {
      {"NO_COLOR set but empty", {{"TERM", "xterm"}, {"NO_COLOR", ""}}, true},
      {"TERM=dumb", {{"TERM", "dumb"}}, false},
      {"no TERM", {}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel);
    Umgebung u = heute_2272_04_30;
    u.insert(u.end(), f.umgebung.begin(), f.umgebung.end());
    const std::string gezeigt = im_terminal({"-m"}, {}, u);
    EXPECT_EQ(gezeigt.find("\x1b[7m") != std::string::npos, f.farbig);
    EXPECT_NE(gezeigt.find(">  6.  30.04.2272  Dienstag"), std::string::npos);
  }
}

// The iCalendar writer through its own interface, with a version text that
// needs what the days' own lines never need: escaping (\ ; , and the line
// end of a TEXT value) and folding (at most 75 octets a line, never inside
// a character, each further line after one blank).
TEST(Kalenderdatei, FoldsLongLinesAndEscapesText) {
  const jebeem::Kalenderdatei k = jebeem::kalenderdatei(
      524, "20261215T090000Z",
      "1.0.0; Nachtbau, C:\\jebeem\nStand 15.2.äöü, Prüfsumme "
      "0123456789abcdef0123456789abcdef0123456789abcdef012 €€ Ende");
  EXPECT_NE(k.text.find("\r\n"
                        "PRODID:-//J'ebeem-Datum//jebeem 1.0.0\\; Nachtbau\\, "
                        "C:\\\\jebeem\\nStand 15.2.\r\n"
                        " äöü\\, Prüfsumme "
                        "0123456789abcdef0123456789abcdef0123456789abcdef012 "
                        "\r\n"
                        " €€ Ende//DE\r\n"),
            std::string::npos)
      << k.text.substr(0, 400);
  EXPECT_EQ(k.tage, 1500u);
  // 75 octets exactly: one line.
  EXPECT_NE(jebeem::kalenderdatei(524, "20261215T090000Z",
                                  "1.0.0+nightly.20261215.abcdef0123456789")
                .text.find("\r\nPRODID:-//J'ebeem-Datum//jebeem "
                           "1.0.0+nightly.20261215.abcdef0123456789//DE\r\n"
                           "CALSCALE:"),
            std::string::npos);
}
