// SPDX-License-Identifier: MIT
// The jebeem program end to end: arguments, standard input, exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// Runs jebeem with `argumente` and `eingabe` on standard input.
Lauf starte(const std::vector<std::string>& argumente,
            const std::string& eingabe = "") {
  char muster[] = "/tmp/jebeem_cli_XXXXXX";
  const std::string ordner = mkdtemp(muster);
  const std::string ein = ordner + "/ein", aus = ordner + "/aus",
                    fehler = ordner + "/fehler";
  std::ofstream(ein, std::ios::binary) << eingabe;

  std::vector<char*> argv;
  std::string programm = JEBEEM_PROGRAMM;
  argv.push_back(programm.data());
  std::vector<std::string> kopie = argumente;
  for (std::string& a : kopie) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t kind = fork();
  if (kind == 0) {
    if (!freopen(ein.c_str(), "r", stdin) ||
        !freopen(aus.c_str(), "w", stdout) ||
        !freopen(fehler.c_str(), "w", stderr)) {
      _exit(127);
    }
    execv(argv[0], argv.data());
    _exit(127);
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
            "0001-01-01 bis 9999-12-31.\n"
            "jebeem: '1. Nargo'nargo -30 nach der stummen Zeit' ergibt einen "
            "Tag außerhalb von 0001-01-01 bis 9999-12-31.\n"
            "jebeem: '16. Nargo'nargo 524' nennt einen Tag außerhalb von 1 "
            "bis 15.\n");
  EXPECT_EQ(l.status, 1);
}

TEST(Cli, OptionsAndUsageErrors) {
  Lauf l = starte({"--hilfe"});
  EXPECT_EQ(l.status, 2);
  EXPECT_EQ(l.aus, "");
  EXPECT_NE(l.fehler.find("unbekannte Option '--hilfe'"), std::string::npos);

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
