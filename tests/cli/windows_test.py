#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""jebeem.exe as a Windows user meets it, run under wine from the Linux
side: conversions both ways checked against a calculation of this test's
own, messages and exit codes, standard input from pipes and files,
typed ’ and ä in arguments, and the console (a pseudo-terminal, which wine
turns into a Windows console).

    tests/cli/windows_test.py PFAD/jebeem.exe WINE [WINE-ARGUMENTE...]
"""
import datetime
import fcntl
import os
import pty
import random
import re
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
import eingefuegte_tage  # noqa: E402  (the table all front ends share)

JEBEEM = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None
WINE = sys.argv[1:]
del sys.argv[1:]

# The calendar as the README states it: the tie day, 15-day months named by
# pairs of ten names, 100 months a year.
NAMEN = ["Nargo", "Deihu", "Menkha", "Vriha", "Auethn", "Kahleh", "Lagga",
         "Haerth", "Thalar", "Noctro"]
BINDUNG = datetime.date(2270, 12, 17).toordinal()  # 1. Nargo'nargo 524
HEUTE = {"JEBEEM_HEUTE": "2272-04-30"}
WOCHENTAGE = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag",
              "Samstag", "Sonntag"]
GEDULD = 60  # seconds before a hanging run counts as failed


def teile(tag):
    """Day, the two name positions and the year of a Gregorian day."""
    tage = tag.toordinal() - BINDUNG
    jahr, rest = divmod(tage, 1500)
    monat, t = divmod(rest, 15)
    return t + 1, monat // 10, monat % 10, 524 + jahr


def jebeem_text(tag, apostroph="'", zusatz=True):
    t, m1, m2, jahr = teile(tag)
    text = f"{t}. {NAMEN[m1]}{apostroph}{NAMEN[m2].lower()} {jahr}"
    if zusatz:
        stumm = "Stummen" if tag.toordinal() == BINDUNG else "stummen"
        text += f" nach der {stumm} Zeit"
    return text


def umgebung(extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("NO_COLOR", "TERM", "JEBEEM_HEUTE")}
    env.update(HEUTE)
    env.update(extra or {})
    return env


def jebeem(*argumente, eingabe=b"", env=None, **kwargs):
    if "stdin" not in kwargs:
        kwargs["input"] = eingabe
    if "stdout" not in kwargs:
        kwargs["stdout"] = subprocess.PIPE
    return subprocess.run([*WINE, JEBEEM, *argumente], stderr=subprocess.PIPE,
                          env=umgebung(env), timeout=GEDULD, check=False,
                          **kwargs)


def zeilen(text):
    return "".join(z + "\n" for z in text).encode()


def gelesen_abwarten(rohr):
    """Waits until the program has taken all that was written to `rohr`
    (at most GEDULD seconds)."""
    ende = time.monotonic() + GEDULD
    while time.monotonic() < ende:
        offen = struct.unpack("i", fcntl.ioctl(rohr.fileno(), termios.FIONREAD,
                                               b"\0\0\0\0"))[0]
        if offen == 0:
            return
        time.sleep(0.001)


def zufallstage(anzahl, saat):
    zufall = random.Random(saat)
    erster = datetime.date(1, 1, 1).toordinal()
    letzter = datetime.date(9999, 12, 31).toordinal()
    tage = [datetime.date.fromordinal(zufall.randint(erster, letzter))
            for _ in range(anzahl)]
    return tage + [datetime.date(1, 1, 1), datetime.date(9999, 12, 31),
                   datetime.date(2270, 12, 17), datetime.date(2270, 12, 16),
                   datetime.date(2272, 2, 29), datetime.date(2000, 2, 29)]


class Umrechnung(unittest.TestCase):
    def test_forward_in_both_forms(self):
        tage = zufallstage(500, 20261215)
        eingaben = [t.isoformat() if i % 2 else t.strftime("%d.%m.") +
                    f"{t.year:04d}" for i, t in enumerate(tage)]
        lauf = jebeem(eingabe=zeilen(eingaben))
        self.assertEqual(lauf.stderr, b"")
        self.assertEqual(lauf.returncode, 0)
        self.assertEqual(lauf.stdout.decode().splitlines(),
                         [jebeem_text(t) for t in tage])
        # The same days as arguments, a few at a time.
        lauf = jebeem(*eingaben[-6:])
        self.assertEqual(lauf.returncode, 0)
        self.assertEqual(lauf.stdout.decode().splitlines(),
                         [jebeem_text(t) for t in tage[-6:]])

    def test_reverse_with_every_apostrophe(self):
        tage = zufallstage(500, 20261216)
        formen = [("'", True), ("’", False), ("ʼ", True), ("´", False)]
        texte = [jebeem_text(t, *formen[i % 4]) for i, t in enumerate(tage)]
        lauf = jebeem("-r", eingabe=zeilen(texte))
        self.assertEqual(lauf.stderr, b"")
        self.assertEqual(lauf.returncode, 0)
        self.assertEqual(lauf.stdout.decode().splitlines(),
                         [f"{t.year:04d}-{t.month:02d}-{t.day:02d}"
                          for t in tage])

    def test_typed_characters_in_arguments_arrive_as_typed(self):
        # ’ from the keyboard's typographic apostrophe, ä in a month's name:
        # through the command line as UTF-8, back in the message unchanged.
        lauf = jebeem("-r", "6. Vriha’vriha 524", "1. Nargo’nargo 524")
        self.assertEqual(lauf.stdout, b"2272-04-30\n2270-12-17\n")
        self.assertEqual(lauf.returncode, 0)
        lauf = jebeem("30. März 2272", "6. Vriha’vriha 524")
        self.assertEqual(lauf.stdout, b"\n\n")
        self.assertEqual(
            lauf.stderr.decode(),
            "jebeem: '30. März 2272' ist kein Datum der Form JJJJ-MM-TT oder "
            "TT.MM.JJJJ.\n"
            "jebeem: '6. Vriha’vriha 524' ist kein Datum der Form JJJJ-MM-TT "
            "oder TT.MM.JJJJ.\n")
        self.assertEqual(lauf.returncode, 1)


class EingefuegteTage(unittest.TestCase):
    """Days as other programs hand them over (tests/eingefuegte_tage.tsv),
    as arguments through Windows' command line and as lines of standard
    input: read as the window and the page read them."""

    def test_arguments_and_lines(self):
        tage = eingefuegte_tage.lesen()
        aus = "".join((jebeem_text(tag) if tag else "") + "\n"
                      for (_, tag, _, _) in tage).encode()
        lauf = jebeem(*[eingabe for (eingabe, _, _, _) in tage])
        self.assertEqual(lauf.stdout, aus)
        self.assertEqual(lauf.stderr.decode(), "".join(
            f"jebeem: {meldung}\n" for (_, tag, _, meldung) in tage if not tag))
        self.assertEqual(lauf.returncode, 1)
        lauf = jebeem(eingabe=zeilen(e for (e, _, _, _) in tage))
        self.assertEqual(lauf.stdout, aus)
        self.assertEqual(lauf.stderr.decode(), "".join(
            f"jebeem: Zeile {i}: {meldung}\n"
            for i, (_, tag, _, meldung) in enumerate(tage, 1) if not tag))
        self.assertEqual(lauf.returncode, 1)


class EingefuegteJebeemTexte(unittest.TestCase):
    """J'ebeem dates and the words for days near today as other programs
    hand them over (tests/eingefuegte_jebeem_texte.tsv), read by the rule
    of the days above, with -r and without."""

    def test_arguments_and_lines(self):
        for jebeem_daten in (True, False):
            with self.subTest(r=jebeem_daten):
                texte = eingefuegte_tage.jebeem_texte(jebeem_daten)
                vorne = ["-r"] if jebeem_daten else []
                aus = "".join(
                    ((tag.isoformat() if jebeem_daten else jebeem_text(tag))
                     if tag else "") + "\n"
                    for (_, tag, _, _) in texte).encode()
                lauf = jebeem(*vorne, *[e for (e, _, _, _) in texte])
                self.assertEqual(lauf.stdout, aus)
                self.assertEqual(lauf.stderr.decode(), "".join(
                    f"jebeem: {meldung}\n"
                    for (_, tag, _, meldung) in texte if not tag))
                self.assertEqual(lauf.returncode, 1)
                lauf = jebeem(*vorne, eingabe=zeilen(e for (e, _, _, _)
                                                     in texte))
                self.assertEqual(lauf.stdout, aus)
                self.assertEqual(lauf.stderr.decode(), "".join(
                    f"jebeem: Zeile {i}: {meldung}\n"
                    for i, (_, tag, _, meldung) in enumerate(texte, 1)
                    if not tag))
                self.assertEqual(lauf.returncode, 1)


class MeldungenUndRueckgabe(unittest.TestCase):
    FAELLE = [
        # (Argumente, Standardeingabe, Ausgabe, Fehlerausgabe, Rückgabewert)
        (["2023-02-30"], b"", b"\n",
         "jebeem: '2023-02-30' ist kein gültiges Datum.\n", 1),
        (["-r", "5. Noctro'thalar 2405"], b"", b"\n",
         "jebeem: '5. Noctro'thalar 2405' ergibt einen Tag außerhalb von "
         "01.01.0001 bis 31.12.9999.\n", 1),
        (["--hilfe"], b"", b"",
         "jebeem: Die Option '--hilfe' gibt es nicht.\n"
         "Mehr mit: jebeem --help\n", 2),
        (["--ics"], b"", b"",
         "jebeem: --ics braucht ein J'ebeem-Jahr.\nMehr mit: jebeem --help\n",
         2),
        (["-m", "heute", "morgen"], b"", b"",
         "jebeem: -m zeigt den Monat eines einzigen Tages.\n"
         "Mehr mit: jebeem --help\n", 2),
        (["-", "heute"], b"", b"",
         "jebeem: - steht allein: es liest die Eingaben von der "
         "Standardeingabe.\nMehr mit: jebeem --help\n", 2),
        (["--version"], b"", b"jebeem 1.0.0\n", "", 0),
        (["heute", "gestern", "morgen"], b"",
         b"6. Vriha'vriha 524 nach der stummen Zeit\n"
         b"5. Vriha'vriha 524 nach der stummen Zeit\n"
         b"7. Vriha'vriha 524 nach der stummen Zeit\n", "", 0),
        # Standard input: a mark at the start, CR LF, a blank line, a bad
        # line named by its number, the last line without a line end.
        ([], "\ufeff2270-12-17\r\n2023-02-30\n\n30.4.2272".encode(),
         b"1. Nargo'nargo 524 nach der Stummen Zeit\n\n\n"
         b"6. Vriha'vriha 524 nach der stummen Zeit\n",
         "jebeem: Zeile 2: '2023-02-30' ist kein gültiges Datum.\n", 1),
        (["-r"], b"6. Vriha'vriha 524\n16. Nargo'nargo 524\n",
         b"2272-04-30\n\n",
         "jebeem: Zeile 2: '16. Nargo'nargo 524' nennt einen Tag außerhalb "
         "von 1 bis 15.\n", 1),
    ]

    def test_table(self):
        for argumente, eingabe, aus, fehler, rueckgabe in self.FAELLE:
            with self.subTest(argumente=argumente, eingabe=eingabe):
                lauf = jebeem(*argumente, eingabe=eingabe)
                self.assertEqual(lauf.stdout, aus)
                self.assertEqual(lauf.stderr.decode(), fehler)
                self.assertEqual(lauf.returncode, rueckgabe)

    def test_help_names_the_windows_keys(self):
        lauf = jebeem("--help")
        self.assertEqual(lauf.returncode, 0)
        hilfe = lauf.stdout.decode()
        self.assertIn("(Ende mit Strg+Z, dann Enter)", hilfe)
        self.assertIn("(eine Konsole, NUL)", hilfe)
        self.assertNotIn("Strg+D", hilfe)
        self.assertIn("Rückgabewert: 0 alles umgerechnet", hilfe)

    def test_files_and_devices(self):
        with tempfile.TemporaryDirectory() as ordner:
            # A file in, a file out: UTF-8 bytes and line ends unchanged.
            ein = os.path.join(ordner, "ein.txt")
            aus = os.path.join(ordner, "aus.txt")
            with open(ein, "wb") as f:
                f.write(b"2272-04-30\r\n17.12.2270\n")
            with open(ein, "rb") as e, open(aus, "wb") as a:
                lauf = jebeem("-m", "2270-12-17", stdout=a)
                self.assertEqual(lauf.returncode, 0)
                lauf = jebeem(stdin=e, stdout=a)
                self.assertEqual(lauf.returncode, 0)
            with open(aus, "rb") as f:
                text = f.read()
            self.assertNotIn(b"\r", text)
            self.assertNotIn(b"\x1b", text)  # no highlight in a file
            self.assertIn(b"\n>  1.  17.12.2270  "
                          + WOCHENTAGE[datetime.date(2270, 12, 17).weekday()]
                          .encode() + b"\n", text)
            self.assertTrue(text.endswith(
                b"6. Vriha'vriha 524 nach der stummen Zeit\n"
                b"1. Nargo'nargo 524 nach der Stummen Zeit\n"))
        # A device with no lines: today; -r then needs a date.
        lauf = jebeem(stdin=subprocess.DEVNULL)
        self.assertEqual(lauf.stdout,
                         b"6. Vriha'vriha 524 nach der stummen Zeit\n")
        lauf = jebeem("-r", stdin=subprocess.DEVNULL)
        self.assertEqual(lauf.returncode, 2)
        # A full disk: exit status 3 and the reason.
        with open("/dev/full", "wb") as voll:
            lauf = jebeem("2272-04-30", stdout=voll)
        self.assertEqual(lauf.returncode, 3)
        self.assertEqual(lauf.stderr.decode(),
                         "jebeem: Die Ausgabe ließ sich nicht schreiben: Auf "
                         "dem Gerät ist kein Platz mehr.\n")


class PipesUndPowerShell(unittest.TestCase):
    def test_a_reader_that_leaves_ends_it_quietly(self):
        # yes 2272-04-30 | jebeem.exe | head -1: Linux's jebeem ends by
        # SIGPIPE, which a shell shows as 141; no message.
        with tempfile.TemporaryFile() as ein:
            ein.write(b"2272-04-30\n" * 200000)
            ein.seek(0)
            prozess = subprocess.Popen(
                [*WINE, JEBEEM], stdin=ein, stdout=subprocess.PIPE,
                stderr=subprocess.PIPE, env=umgebung(None))
            erste = prozess.stdout.readline()
            prozess.stdout.close()
            fehler = prozess.stderr.read()
            prozess.wait(timeout=GEDULD)
        self.assertEqual(erste, b"6. Vriha'vriha 524 nach der stummen Zeit\n")
        self.assertEqual(fehler.decode(), "")
        self.assertEqual(prozess.returncode, 141)

    def test_line_ends_cut_between_reads(self):
        # LF, CR LF and a CR alone, each cut between two reads at every
        # place it can be cut: one line of output for each line.
        for ende in [b"\n", b"\r\n", b"\r"]:
            for schnitt in range(len(ende) + 1):
                with self.subTest(ende=ende, schnitt=schnitt):
                    prozess = subprocess.Popen(
                        [*WINE, JEBEEM], stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                        env=umgebung(None))
                    for tag in [b"2272-04-30", b"2272-05-01"]:
                        prozess.stdin.write(tag + ende[:schnitt])
                        prozess.stdin.flush()
                        gelesen_abwarten(prozess.stdin)
                        time.sleep(0.05)
                        if schnitt < len(ende):
                            prozess.stdin.write(ende[schnitt:])
                            prozess.stdin.flush()
                    aus, fehler = prozess.communicate(timeout=GEDULD)
                    self.assertEqual(
                        aus, b"6. Vriha'vriha 524 nach der stummen Zeit\n"
                        b"7. Vriha'vriha 524 nach der stummen Zeit\n")
                    self.assertEqual(fehler.decode(), "")
                    self.assertEqual(prozess.returncode, 0)

    def test_utf16_files_as_powershell_writes_them(self):
        # PowerShell 5.1's > writes UTF-16LE with a byte-order mark; other
        # tools big-endian. Output stays UTF-8.
        for kodierung, bom in (("utf-16-le", b"\xff\xfe"),
                               ("utf-16-be", b"\xfe\xff")):
            with self.subTest(kodierung=kodierung):
                text = "2272-04-30\r\n17.12.2270\r\nquatsch\r\n"
                lauf = jebeem(eingabe=bom + text.encode(kodierung))
                self.assertEqual(
                    lauf.stdout,
                    b"6. Vriha'vriha 524 nach der stummen Zeit\n"
                    b"1. Nargo'nargo 524 nach der Stummen Zeit\n\n")
                self.assertEqual(
                    lauf.stderr.decode(),
                    "jebeem: Zeile 3: 'quatsch' ist kein Datum der Form "
                    "JJJJ-MM-TT oder TT.MM.JJJJ.\n")
                self.assertEqual(lauf.returncode, 1)


# Control sequences wine's console writes around the program's text (the
# cursor hidden and shown, lines cleared); the highlight's stay.
STEUERUNG = re.compile(rb"\x1b\[\??[0-9;]*[A-Za-ln-z]|\r")


class Konsole(unittest.TestCase):
    """jebeem.exe in a console: wine makes one of a pseudo-terminal."""

    def starten(self, *argumente, env=None):
        kind, terminal = pty.fork()
        if kind == 0:
            # The Linux terminal's suspend key would take Ctrl+Z before the
            # console sees it; a Windows console has none.
            modus = termios.tcgetattr(0)
            modus[6][termios.VSUSP] = b"\0"
            termios.tcsetattr(0, termios.TCSANOW, modus)
            os.execvpe(WINE[0], [*WINE, JEBEEM, *argumente], umgebung(env))
        self.kind, self.terminal, self.gezeigt = kind, terminal, b""
        self.addCleanup(self.aufraeumen, kind, terminal)

    def aufraeumen(self, kind, terminal):
        try:
            os.kill(kind, signal.SIGKILL)
            os.waitpid(kind, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
        os.close(terminal)

    def bereit(self):
        """Waits until wine's console has taken the terminal over (it reads
        keys one by one then), so that typed keys reach it as keys."""
        frist = time.monotonic() + GEDULD
        while termios.tcgetattr(self.terminal)[3] & termios.ICANON:
            self.assertLess(time.monotonic(), frist, self.gezeigt)
            self.lesen(0.05)

    def lesen(self, warten):
        """Takes what the console shows within `warten` seconds; false when
        nothing came."""
        bereit, _, _ = select.select([self.terminal], [], [], warten)
        if not bereit:
            return False
        try:
            stueck = os.read(self.terminal, 4096)
        except OSError:
            return False
        self.gezeigt += stueck
        return bool(stueck)

    def lesen_bis(self, erwartet):
        """Reads what the console shows until `erwartet` (bytes) shows;
        returns whether it did before the program ended."""
        frist = time.monotonic() + GEDULD
        while erwartet not in self.sauber() and time.monotonic() < frist:
            if not self.lesen(0.5) and os.waitpid(self.kind, os.WNOHANG)[0]:
                self.kind = 0
                break
        return erwartet in self.sauber()

    def sauber(self):
        return STEUERUNG.sub(b"", self.gezeigt)

    def ende(self):
        """The program's exit status, once it has ended by itself; what it
        showed is in self.gezeigt then."""
        frist = time.monotonic() + GEDULD
        while True:
            fertig, status = os.waitpid(self.kind, os.WNOHANG)
            if fertig:
                break
            self.assertLess(time.monotonic(), frist, self.gezeigt)
            self.lesen(0.1)
        while self.lesen(0.2):  # the rest, already written
            pass
        return os.waitstatus_to_exitcode(status)

    def test_german_text_and_highlight(self):
        self.starten("2023-02-30", "2272-04-30")
        self.assertEqual(self.ende(), 1)
        self.assertIn("jebeem: '2023-02-30' ist kein gültiges Datum.\n"
                      .encode(), self.sauber())
        self.assertIn(b"\n6. Vriha'vriha 524 nach der stummen Zeit\n",
                      b"\n" + self.sauber())
        for farbe, umgebung_ in ((True, {}), (False, {"NO_COLOR": "1"}),
                                 (False, {"TERM": "dumb"})):
            with self.subTest(umgebung=umgebung_):
                self.starten("-m", env=umgebung_)
                self.assertEqual(self.ende(), 0)
                tag = b">  6.  30.04.2272  " + WOCHENTAGE[
                    datetime.date(2272, 4, 30).weekday()].encode()
                self.assertIn(tag, self.sauber())
                self.assertEqual(b"\x1b[7m" + tag in self.sauber(), farbe)
                self.assertEqual(b"\x1b[7m" in self.sauber(), farbe)

    def test_typed_lines_answered_one_by_one_until_ctrl_z(self):
        self.starten("-")
        self.bereit()
        antworten = [("2272-04-30", "6. Vriha'vriha 524 nach der stummen Zeit"),
                     ("30. März", "jebeem: Zeile 2: '30. März' ist kein Datum"),
                     ("17.12.2270", "1. Nargo'nargo 524 nach der Stummen Zeit")]
        for getippt, antwort in antworten:
            os.write(self.terminal, getippt.encode() + b"\r")
            self.assertTrue(self.lesen_bis(antwort.encode()), self.gezeigt)
        os.write(self.terminal, b"\x1a\r")  # Ctrl+Z, then Enter
        self.assertEqual(self.ende(), 1)

    def test_alone_in_a_console_shows_today(self):
        self.starten()
        self.assertEqual(self.ende(), 0)
        self.assertIn(b"6. Vriha'vriha 524 nach der stummen Zeit\n",
                      self.sauber())


if __name__ == "__main__":
    if not JEBEEM or not WINE:
        sys.exit(__doc__)
    unittest.main()
