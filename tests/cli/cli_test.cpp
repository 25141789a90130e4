// SPDX-License-Identifier: MIT
// The jebeem program end to end where a terminal session in faelle/ cannot
// show it: at a terminal, fed through a pipe line by line, with the clock
// moving, with SIGPIPE ignored; a random batch checked against the
// library; and the days of tests/eingefuegte_tage.tsv, the table that the
// window's and the page's tests read too.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calendar/jebeem.h"
#include "calendar/lesen.h"
#include "cli/kalenderdatei.h"
#include "tests/testhilfe.h"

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

// Runs jebeem with `argumente` and `eingabe` on standard input (a file),
// standard output and error going to files; with `leser_gegangen`, output
// into a pipe whose reader has gone, SIGPIPE ignored.
Lauf starte(const std::vector<std::string>& argumente,
            const std::string& eingabe = "", bool leser_gegangen = false) {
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
    int rohr[2];
    if (leser_gegangen) {
      if (pipe(rohr) != 0 || dup2(rohr[1], STDOUT_FILENO) < 0) _exit(127);
      close(rohr[0]);
      close(rohr[1]);
      signal(SIGPIPE, SIG_IGN);
    }
    jebeem_werden(argumente, heute_2272_04_30);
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

// J'ebeem dates and the words for days near today as other programs hand
// them over (tests/eingefuegte_jebeem_texte.tsv), read by the rule of the
// days above: with -r and without, as arguments and as lines.
TEST(Cli, PastedJebeemDatesAndWords) {
  for (const bool jebeem_daten : {true, false}) {
    SCOPED_TRACE(jebeem_daten ? "-r" : "heute, gestern, morgen");
    std::vector<std::string> argumente;
    if (jebeem_daten) argumente.push_back("-r");
    std::string eingabe, aus, fehler_argumente, fehler_zeilen;
    std::size_t zeile = 0;
    for (const EingefuegterTag& t : eingefuegte_jebeem_texte(jebeem_daten)) {
      argumente.push_back(t.eingabe);
      eingabe += t.eingabe + "\n";
      ++zeile;
      if (t.tag.empty()) {
        aus += "\n";
        fehler_argumente += "jebeem: " + t.meldung_jebeem + "\n";
        fehler_zeilen += "jebeem: Zeile " + std::to_string(zeile) + ": " +
                         t.meldung_jebeem + "\n";
      } else if (jebeem_daten) {
        aus += t.tag + "\n";
      } else {
        const jebeem::TDate s = jebeem::lies_gregorianisch(t.tag).oder_werfen();
        aus += jebeem::nach_jebeem(s, jebeem::tiedatum).text + "\n";
      }
    }
    const Lauf mit_argumenten = starte(argumente);
    EXPECT_EQ(mit_argumenten.aus, aus);
    EXPECT_EQ(mit_argumenten.fehler, fehler_argumente);
    EXPECT_EQ(mit_argumenten.status, 1);
    const Lauf mit_zeilen = starte(jebeem_daten ? std::vector<std::string>{"-r"}
                                                : std::vector<std::string>{},
                                   eingabe);
    EXPECT_EQ(mit_zeilen.aus, aus);
    EXPECT_EQ(mit_zeilen.fehler, fehler_zeilen);
    EXPECT_EQ(mit_zeilen.status, 1);
  }
}

TEST(Cli, AloneAtATerminalShowsToday) {
  // (From a file or pipe it reads lines: faelle/eingabezeilen.sitzung.)
  EXPECT_EQ(im_terminal({}), "6. Vriha'vriha 524 nach der stummen Zeit\n");
}

TEST(Cli, DashReadsTypedLinesOneByOne) {
  // Each answer comes before the next line is typed.
  EXPECT_EQ(im_terminal({"-"}, {"2272-04-30", "quatsch", "17.12.2270"}),
            "2272-04-30\n6. Vriha'vriha 524 nach der stummen Zeit\n"
            "quatsch\n\njebeem: Zeile 2: 'quatsch' ist kein Datum der Form "
            "JJJJ-MM-TT oder TT.MM.JJJJ.\n"
            "17.12.2270\n1. Nargo'nargo 524 nach der Stummen Zeit\n");
}

TEST(Cli, MonthSheetMarkerOnATerminal) {
  // (Piped, the plain marker only: faelle/monatsblatt.sitzung.)
  const std::string markiert = ">  6.  30.04.2272  Dienstag";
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
      const jebeem::GregorianischesDatum d = jebeem::gregorianisch(s);
      eingabe += std::to_string(d.tag) + "." + std::to_string(d.monat) + "." +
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

// Every line end a file or a program may write, LF, CR LF and a CR alone,
// cut between two reads at every place it can be cut: before it, inside
// it, after it. Each line gives one line of output, no more.
TEST(Cli, LineEndsCutBetweenReads) {
  for (const std::string ende : {"\n", "\r\n", "\r"}) {
    for (std::size_t schnitt = 0; schnitt <= ende.size(); ++schnitt) {
      SCOPED_TRACE(testing::Message()
                   << (ende == "\n"   ? "LF"
                       : ende == "\r" ? "CR"
                                      : "CR LF")
                   << ", cut after " << schnitt << " of its bytes");
      AmRohr rohr;
      for (const char* tag : {"2272-04-30", "2272-05-01"}) {
        rohr.schreiben(tag + ende.substr(0, schnitt));
        rohr.gelesen_abwarten();
        usleep(50000);  // a pause, as between two writes of a program
        if (schnitt < ende.size()) rohr.schreiben(ende.substr(schnitt));
      }
      EXPECT_EQ(rohr.beenden(), 0);
      EXPECT_EQ(rohr.antwort(), "6. Vriha'vriha 524 nach der stummen Zeit");
      EXPECT_EQ(rohr.antwort(), "7. Vriha'vriha 524 nach der stummen Zeit");
      EXPECT_EQ(rohr.antwort(), "(Ende)");
    }
  }
}

// A byte-order mark counts only at the very start of the input, also
// when it comes in pieces; after the first line it is input (which the
// date reader passes over as a formatting mark, but quotes).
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

// Output into a pipe whose reader has gone, with SIGPIPE ignored as some
// parents leave it: jebeem ends quietly with the status SIGPIPE would give.
TEST(Cli, ReaderGoneWithSigpipeIgnored) {
  const Lauf l = starte({"2272-04-30"}, "", true);
  EXPECT_EQ(l.status, 128 + 13);
  EXPECT_EQ(l.fehler, "");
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
