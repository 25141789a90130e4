#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The window as a blind user hears it: Orca reads it under Xvfb.

Starts a private session bus with the accessibility bus, Xvfb,
speech-dispatcher (its sound to a null ALSA device) and Orca in German
with braille off, then the window. Keys are pressed with xdotool; what
Orca says is read from its debug file (lines "SPEECH OUTPUT: '...'") and
compared step by step with the German text a user must hear.

    orca_test.py PROGRAMM               checks the steps
    orca_test.py PROGRAMM --mitschrift  prints what Orca says at each step

Everything runs in a scratch home of its own and is ended on exit. A
step waits for what Orca says, not for a fixed time: it ends once all its
texts have come and Orca has gone quiet; a missing text fails it as soon
as Orca, having spoken for the step, has been quiet a while. The waits'
ceilings, and the whole run's, grow with the build's JEBEEM_ZEITFAKTOR
(the sanitizer build sets it) and with the machine's load, so that a slow
machine fails no step for time alone; whatever hangs, the run stops.
"""

import functools
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

# Seconds; the ceilings times zeitfaktor(), the whole run's and the
# quiet after speaking times the build's part of it only.
GESAMTZEIT = 240  # for the whole run
STILLE = 0.8  # Orca quiet after a step's texts came: the step is over
LANGE_STILLE = 3  # Orca quiet after speaking, a text missing: step failed
SCHRITTZEIT = 20  # at most for one step, also one where Orca says nothing
STUMME_SCHRITTE = 2  # steps in a row without a word end the walk

# (what the user does, the keys, what Orca must say: each text must come,
# in this order, in the lines spoken for the step; a text starting with
# "!" must not be said in the step at all, one starting with "1×" only
# once, one with "|" between texts any one of them; one starting with
# "43:" only for Orca 43, which Debian 12 has.)
def knopf(name):
    """A push button by its name: Orca 43 calls it "Druckknopf", Orca 48
    "Knopf"."""
    return f"{name} Druckknopf|{name} Knopf"


SCHRITTE = [
    ("Start: der Kalender hat den Fokus", [],
     ["Dienstag, 30. April 2272, ausgewählt",
      "6. Vriha'vriha 524 nach der stummen Zeit", "!Mittwoch, 1. Mai"]),
    ("Pfeil links", ["Left"],
     ["Montag, 29. April 2272, ausgewählt",
      "5. Vriha'vriha 524 nach der stummen Zeit", "!Dienstag",
      "!Spaltenkopf"]),
    ("Pfeil hoch", ["Up"],
     ["Montag, 22. April 2272, ausgewählt",
      "13. Vriha'menkha 524 nach der stummen Zeit", "!Dienstag, 23."]),
    ("Pfeil runter", ["Down"],
     ["Montag, 29. April 2272, ausgewählt",
      "5. Vriha'vriha 524 nach der stummen Zeit", "!Dienstag, 30."]),
    ("Pfeil rechts", ["Right"],
     ["Dienstag, 30. April 2272, ausgewählt", "!Montag, 29."]),
    ("Tab auf das obere umrechnen", ["Tab"],
     [knopf("Gregorianischen Tag umrechnen")]),
    ("Tab auf das leere J'ebeem-Datum", ["Tab"], ["J'ebeem-Datum Text"]),
    ("Umschalt+Tab zurück", ["shift+Tab"],
     [knopf("Gregorianischen Tag umrechnen")]),
    ("Leertaste: oberes umrechnen", ["space"],
     ["6. Vriha'vriha 524 nach der stummen Zeit", "!Kombinationsfeld",
      "!Liste", "!Monatsnamens", "!J'ebeem-Tag", "!Einstellknopf"]),
    ("Tab auf das J'ebeem-Datum", ["Tab"],
     ["J'ebeem-Datum Text", "6. Vriha'vriha 524 nach der stummen Zeit ausgewählt"]),
    ("Tab auf die Anleitung", ["Tab"],
     ["Hinweis zum gregorianischen Tag", "Einfach ein Datum"]),
    ("Tab auf den J'ebeem-Tag", ["Tab"],
     ["J'ebeem-Tag Kombinationsfeld", "6"]),
    ("Pfeil runter im J'ebeem-Tag", ["Down"], ["7", "!Liste"]),
    ("Pfeil hoch im J'ebeem-Tag", ["Up"], ["6", "!Liste"]),
    ("Tab auf den ersten Teil", ["Tab"],
     ["Erster Teil des Monatsnamens Kombinationsfeld", "Vriha"]),
    ("d tippen im ersten Teil", ["d"], ["Deihu", "!Liste"]),
    ("Pfeil runter danach", ["Down"], ["Menkha"]),
    ("v tippen: wieder Vriha", ["v"], ["Vriha", "!Liste"]),
    ("Tab auf den zweiten Teil", ["Tab"],
     ["Zweiter Teil des Monatsnamens Kombinationsfeld", "vriha"]),
    # Orca 48 names the item of a list that opens, not the list.
    ("Alt+Pfeil runter öffnet die Liste", ["alt+Down"],
     ["43:Liste", "vriha"]),
    ("Escape schließt sie", ["Escape"],
     ["Zweiter Teil des Monatsnamens", "vriha"]),
    ("Pfeil runter im zweiten Teil", ["Down"], ["auethn"]),
    # Orca 48 says the role before the value.
    ("Tab auf das Jahr", ["Tab"],
     ["J'ebeem-Jahr 524|J'ebeem-Jahr Einstellknopf 524"]),
    ("Tab auf das untere umrechnen", ["Tab"],
     [knopf("J'ebeem-Datum umrechnen")]),
    ("Tab auf den leeren gregorianischen Tag", ["Tab"],
     ["Gregorianischer Tag des J'ebeem-Datums Text"]),
    ("Umschalt+Tab zurück", ["shift+Tab"],
     [knopf("J'ebeem-Datum umrechnen")]),
    ("Leertaste: unteres umrechnen", ["space"], ["15.05.2272"]),
    ("Tab auf den gregorianischen Tag", ["Tab"],
     ["Gregorianischer Tag des J'ebeem-Datums Text", "15.05.2272 ausgewählt"]),
    # One Tab a step: Orca, behind on a busy machine, would name only the
    # last focus of two.
    ("Tab auf die Anleitung zum J'ebeem-Datum", ["Tab"],
     ["Hinweis zum J'ebeem-Datum"]),
    ("Tab zum Kalender", ["Tab"],
     ["Dienstag, 30. April 2272, ausgewählt",
      "6. Vriha'vriha 524 nach der stummen Zeit", "!Mittwoch, 1. Mai"]),
    # The field's format hint is its description.
    ("3 tippen öffnet das Datumsfeld", ["3"],
     ["Datum eintippen", "TT.MM.JJJJ"]),
    ("Escape: zurück zum Tag", ["Escape"],
     ["Dienstag, 30. April 2272, ausgewählt", "!umrechnen",
      "!Mittwoch, 1. Mai"]),
    ("3 tippen öffnet das Datumsfeld wieder", ["3"], ["Datum eintippen"]),
    ("1.02.2272 tippen, Enter", list("1.02.2272") + ["Return"],
     ["'31.02.2272' ist kein gültiges Datum."]),
    ("Rücktaste, 3: 31.02.2273, Enter", ["BackSpace", "3", "Return"],
     ["'31.02.2273' ist kein gültiges Datum."]),
    ("Alles neu: 28.02.2272, Enter",
     ["ctrl+a"] + list("28.02.2272") + ["Return"],
     ["Mittwoch, 28. Februar 2272, ausgewählt",
      "4. Menkha'noctro 524 nach der stummen Zeit", "!umrechnen",
      "!Donnerstag, 29."]),
    ("15.02.2273 tippen, Enter", list("15.02.2273") + ["Return"],
     ["Samstag, 15. Februar 2273, ausgewählt"]),
    ("Bild runter: derselbe Platz im März", ["Next"],
     ["Samstag, 15. März 2273, ausgewählt"]),
    ("F10 öffnet das Menü", ["F10"], ["Info"]),
    ("Escape schließt es, zurück zum Tag", ["Escape"],
     ["Samstag, 15. März 2273, ausgewählt"]),
    ("F10 öffnet das Menü wieder", ["F10"], ["Info"]),
    ("Pfeil runter im Menü", ["Down"], ["About"]),
    # Orca 48 names the menu bar's item that the closing menu leaves on
    # the way back, then the day, where the focus is.
    ("Escape schließt das Menü", ["Escape"],
     ["Samstag, 15. März 2273, ausgewählt", "43:!Info"]),
]

# After these steps the objects that report *focused* over AT-SPI, by
# name: the control with the keyboard focus (and its focused cell); no
# item of a closed drop-down list may report *focused* or *showing*.
FOKUS = {
    "Leertaste: oberes umrechnen": ["Gregorianischen Tag umrechnen"],
    "Pfeil runter im J'ebeem-Tag": ["J'ebeem-Tag"],
    "Tab zum Kalender": ["Tage des Monats",
                              "Dienstag, 30. April 2272, ausgewählt"],
}

@functools.cache
def orca_version():
    """Orca's major version, 0 where it cannot be told."""
    try:
        r = subprocess.run(["orca", "--version"], capture_output=True,
                           text=True, timeout=30)
    except (OSError, subprocess.TimeoutExpired):
        return 0
    m = re.search(r"(\d+)\.\d+", r.stdout)
    return int(m.group(1)) if m else 0


# xdotool's names of the keys that are not letters or digits.
TASTEN = {".": "period", "-": "minus", "'": "apostrophe", " ": "space"}

# A spoken line: the text, and a blank after it for Orca 43's echo of a
# key or a single character ("'Tab ' {...}", "'7' {...}"), after every
# text for Orca 48's ("'Tab' {...}").
ZEILE = re.compile(r"SPEECH OUTPUT: '(.*)'( ?)(?: voice=\w+)?\[?\{")


def zeitfaktor(mit_last=True):
    """How much slower than a quiet machine's this run may be: the build's
    factor (JEBEEM_ZEITFAKTOR), times the load per core above one, up to
    five."""
    faktor = float(os.environ.get("JEBEEM_ZEITFAKTOR") or 1)
    if mit_last:
        last = os.getloadavg()[0] / (os.cpu_count() or 1)
        faktor *= min(max(last, 1.0), 5.0)
    return faktor


def schritt(was):
    """Says at once which part of the walk begins, so that a walk ended
    from outside names where it stood."""
    print("... " + was, file=sys.stderr, flush=True)


def warte_auf(bedingung, sekunden, was):
    sekunden *= zeitfaktor()
    frist = time.monotonic() + sekunden
    while time.monotonic() < frist:
        if bedingung():
            return
        time.sleep(0.05)
    raise RuntimeError(f"{was}: nach {sekunden:.0f} s noch nicht so weit")


def heim_anlegen(heim):
    """Speech-dispatcher's sound into a null device; Orca in German,
    braille off, otherwise as a new user finds it."""
    with open(os.path.join(heim, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    sd = os.path.join(heim, ".config", "speech-dispatcher")
    os.makedirs(sd)
    with open(os.path.join(sd, "speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "alsa"\nAudioALSADevice "default"\n'
                'DefaultLanguage "de"\nInclude "/etc/speech-dispatcher/'
                'modules/*.conf"\n')
    orca = os.path.join(heim, ".local", "share", "orca")
    os.makedirs(orca)
    with open(os.path.join(orca, "user-settings.conf"), "w") as f:
        f.write('{"general": {"enableBraille": false, '
                '"enableBrailleMonitor": false, "enableSound": false, '
                '"firstStart": false}, "keybindings": {}, '
                '"pronunciations": {}, "profiles": {"default": '
                '{"profile": ["Default", "default"], '
                '"enableBraille": false}}}\n')


class Lauf:
    def __init__(self, programm, arbeit):
        self.programm = programm
        self.arbeit = arbeit
        self.heim = os.path.join(arbeit, "heim")
        os.makedirs(self.heim)
        heim_anlegen(self.heim)
        self.prozesse = []
        self.zeilen = []  # all that Orca has spoken
        self.gelesen = 0
        self.zuletzt = time.monotonic()  # when Orca last wrote a line
        self.gestartet = threading.Event()

    def starte(self, befehl, **kw):
        p = subprocess.Popen(befehl, stdout=kw.pop("stdout", subprocess.DEVNULL),
                             stderr=kw.pop("stderr", subprocess.DEVNULL), **kw)
        self.prozesse.append(p)
        return p

    def ende(self):
        for p in reversed(self.prozesse):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(3)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()

    def umgebung(self):
        laufzeit = os.path.join(self.arbeit, "laufzeit")
        os.makedirs(laufzeit, mode=0o700, exist_ok=True)
        u = dict(os.environ)
        for weg in ("LC_ALL", "LANGUAGE", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            u.pop(weg, None)
        u.update(HOME=self.heim, XDG_CONFIG_HOME=os.path.join(self.heim, ".config"),
                 XDG_DATA_HOME=os.path.join(self.heim, ".local", "share"),
                 XDG_RUNTIME_DIR=laufzeit, LANG="de_DE.UTF-8",
                 LC_TIME="de_DE.UTF-8", GTK_MODULES="", NO_AT_BRIDGE="0",
                 QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                 QT_ACCESSIBILITY="1")
        return u

    def xvfb(self, u):
        lesen, schreiben = os.pipe()
        self.starte(["Xvfb", "-displayfd", str(schreiben), "-screen", "0",
                     "1024x768x24", "-nolisten", "tcp"], pass_fds=[schreiben])
        os.close(schreiben)
        nummer = b""
        frist = time.monotonic() + 10
        while not nummer.endswith(b"\n") and time.monotonic() < frist:
            stueck = os.read(lesen, 16)
            if not stueck:
                break
            nummer += stueck
        os.close(lesen)
        if not nummer.strip():
            raise RuntimeError("Xvfb startet nicht")
        u["DISPLAY"] = ":" + nummer.decode().strip()

    def mitlesen(self, terminal):
        """Reads Orca's debug output as it comes, keeping the spoken lines.
        A terminal as the debug file makes Orca write each line at once; a
        file would get it in blocks of several kilobytes."""
        rest = b""
        with open(os.path.join(self.arbeit, "orca.log"), "wb") as kopie:
            while True:
                try:
                    stueck = os.read(terminal, 65536)
                except OSError:
                    return
                if not stueck:
                    return
                kopie.write(stueck)
                rest += stueck
                *ganze, rest = rest.split(b"\n")
                # Orca 48 writes this every two seconds, whatever it is
                # at: no sign that it is still at the step.
                if [z for z in ganze if b"GENERATOR: Clearing cache." not in z]:
                    self.zuletzt = time.monotonic()
                for zeile in ganze:
                    text = zeile.decode("utf-8", errors="replace")
                    # Orca 43 (Debian 12) says the first, 48 (Debian 13)
                    # the second.
                    if ("ORCA: ATSPI registry initialized" in text or
                            "ORCA: Starting Atspi main event loop" in text):
                        self.gestartet.set()
                    m = ZEILE.search(text)
                    # Orca 43's echo of a pressed key ends in a blank, and
                    # a blank follows it: left out. Orca 48 writes a blank
                    # after every text and none at the end of an echo, so
                    # there a text that ends in a blank is speech.
                    if m and not (m.group(2) and m.group(1).endswith(" ")
                                  and orca_version() < 48):
                        self.zeilen.append(m.group(1))

    def gesprochen(self):
        """The lines Orca has spoken since the last call."""
        neu = self.zeilen[self.gelesen:]
        self.gelesen += len(neu)
        return neu

    def abwarten(self, erwartet=(), seit=None):
        """Collects what Orca says for a step whose keys went at the time
        `seit`: once all `erwartet` texts have come, until Orca has
        written nothing (speech or any other line of its log) for STILLE
        seconds; while some have not, until it has been quiet that long
        for LANGE_STILLE seconds after speaking for the step, or for
        SCHRITTZEIT seconds in all. Without `seit`, lets Orca end what
        it is at, at once if it is quiet already."""
        zeilen = []
        beginn = time.monotonic()
        frist = beginn + SCHRITTZEIT * zeitfaktor()
        lange_stille = LANGE_STILLE * zeitfaktor(mit_last=False)
        while time.monotonic() < frist and self.orca.poll() is None:
            zeilen += self.gesprochen()
            ruhe = time.monotonic() - max(self.zuletzt, seit or 0)
            if not pruefen(erwartet, zeilen, nur_gesagtes=True):
                if ruhe >= STILLE:
                    break
            elif zeilen and ruhe >= lange_stille:
                break
            time.sleep(0.05)
        return zeilen

    def orca_starten(self):
        """The X server, speech and Orca, ready to listen: the environment
        for the program they are to hear."""
        u = self.umgebung()
        self.xvfb(u)
        self.starte(["speech-dispatcher", "-s", "-t", "0", "-C",
                     os.path.join(self.heim, ".config", "speech-dispatcher")],
                    env=u)
        orca_aus = open(os.path.join(self.arbeit, "orca.out"), "w")
        leser, schreiber = os.openpty()
        tty.setraw(schreiber)
        threading.Thread(target=self.mitlesen, args=(leser,),
                         daemon=True).start()
        # Orca looks for other Orcas of the user with pgrep, refusing to
        # start beside them or, with --replace, killing them: its pgrep
        # here looks in this run's session only, so that another run's
        # Orca, or the desktop's, and this one leave each other alone.
        eigene = os.path.join(self.arbeit, "programme")
        os.makedirs(eigene)
        with open(os.path.join(eigene, "pgrep"), "w") as f:
            f.write('#!/bin/sh\nexec /usr/bin/pgrep -s 0 "$@"\n')
        os.chmod(os.path.join(eigene, "pgrep"), 0o755)
        self.orca = self.starte(["orca", "-d", "braille",
                     "--debug-file=" + os.ttyname(schreiber)],
                    env=dict(u, PATH=eigene + os.pathsep + u["PATH"]),
                    stdout=orca_aus, stderr=subprocess.STDOUT)
        # Orca is ready once it listens to the accessibility bus.
        schritt("Orca startet")
        warte_auf(self.gestartet.is_set, 40, "Orca")
        self.abwarten()
        return u

    def los(self):
        u = self.orca_starten()
        schritt("Das Fenster startet")
        programm = self.starte([self.programm], env=u)
        fenster = []

        def sichtbar():
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(programm.pid)], env=u, capture_output=True,
                               text=True)
            fenster[:] = r.stdout.split()
            return bool(fenster) or programm.poll() is not None
        warte_auf(sichtbar, 20, "Fenster")
        if programm.poll() is not None:
            raise RuntimeError("Das Fenster hat sich beendet")
        # The focus goes to the window once its accessibility is on the bus:
        # given before, it would tell a screen reader nothing.
        def am_bus():
            r = subprocess.run([sys.executable, os.path.abspath(__file__),
                                "--am-bus"], env=u, capture_output=True,
                               text=True, timeout=60)
            return r.returncode == 0
        warte_auf(am_bus, 20, "Das Fenster am Bus der Bildschirmleser")
        time.sleep(0.5)
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster[0]],
                       env=u, timeout=10)
        return self.gehen(u, SCHRITTE, FOKUS)

    def gehen(self, u, schritte, fokus):
        """Goes the steps `schritte`, checking the AT-SPI focus after the
        steps named in `fokus`: (name, expected texts, spoken lines,
        faults) for each step gone."""
        seit = time.monotonic()
        ergebnisse = []
        stumm = 0
        for nummer, (name, tasten, erwartet) in enumerate(schritte, 1):
            schritt(f"Schritt {nummer} von {len(schritte)}: {name}")
            if tasten:
                self.abwarten()
                for t in tasten:
                    subprocess.run(["xdotool", "key", "--delay", "30",
                                    TASTEN.get(t, t)], env=u, timeout=10)
                seit = time.monotonic()
            gesprochen = self.abwarten(erwartet, seit)
            fehler = []
            stumm = 0 if gesprochen else stumm + 1
            if self.orca.poll() is not None:
                fehler.append(f"Orca hat sich beendet ({self.orca.returncode})"
                              "; die übrigen Schritte entfallen")
                stumm = STUMME_SCHRITTE
            elif stumm == STUMME_SCHRITTE:
                fehler.append(f"Orca sagt {stumm} Schritte lang nichts "
                              "mehr; die übrigen Schritte entfallen")
            if name in fokus:
                r = subprocess.run([sys.executable, os.path.abspath(__file__),
                                    "--zustaende"] + fokus[name], env=u,
                                   capture_output=True, text=True, timeout=60)
                fehler += r.stdout.splitlines() + (
                    [r.stderr.strip()] if r.returncode > 1 else [])
            ergebnisse.append((name, erwartet, gesprochen, fehler))
            if stumm == STUMME_SCHRITTE:
                break
        return ergebnisse


def zustaende(fokus):
    """Prints what the window reports over AT-SPI against the rule: only
    the objects named `fokus` are focused; no item of a closed drop-down
    list is focused or showing."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a and a.name == "jebeem-datum"), None)
    if app is None:
        print("AT-SPI: das Programm fehlt auf dem Bus")
        return
    fokussiert = []

    def gehe(obj, in_geschlossener_liste):
        zustand = obj.getState()
        rolle = obj.getRole()
        if zustand.contains(pyatspi.STATE_FOCUSED):
            fokussiert.append(obj.name)
        if in_geschlossener_liste and rolle == pyatspi.ROLE_LIST_ITEM:
            for z, wort in ((pyatspi.STATE_FOCUSED, "focused"),
                            (pyatspi.STATE_SHOWING, "showing")):
                if zustand.contains(z):
                    print(f"AT-SPI: Eintrag {obj.name!r} einer geschlossenen "
                          f"Liste ist {wort}")
        if rolle == pyatspi.ROLE_COMBO_BOX:
            in_geschlossener_liste = not zustand.contains(
                pyatspi.STATE_EXPANDED)
        for kind in obj:
            if kind is not None:
                gehe(kind, in_geschlossener_liste)

    for fenster in app:
        gehe(fenster, False)
    if sorted(fokussiert) != sorted(fokus):
        print(f"AT-SPI: focused sind {fokussiert}, erwartet {fokus}")


def pruefen(erwartet, zeilen, nur_gesagtes=False):
    """The faults of one step: a text missing or out of order, a text said
    that must not be, or one marked "1×" said more than once (unless
    `nur_gesagtes`)."""
    fehler = []
    text = "\n".join(zeilen)
    stelle = 0
    for e in erwartet:
        if e.startswith("43:"):
            if orca_version() >= 48:
                continue
            e = e[3:]
        if e.startswith("!"):
            if e[1:] in text and not nur_gesagtes:
                fehler.append(f"gesagt, aber falsch hier: {e[1:]!r}")
            continue
        if e.startswith("1×"):
            e = e[2:]
            if text.count(e) > 1 and not nur_gesagtes:
                fehler.append(f"{text.count(e)}-mal gesagt: {e!r}")
        treffer = [(text.find(a, stelle), a) for a in e.split("|")]
        treffer = [(g, a) for g, a in treffer if g >= 0]
        if not treffer:
            fehler.append(f"nicht (oder nicht in dieser Folge) gesagt: {e!r}")
        else:
            gefunden, a = min(treffer)
            stelle = gefunden + len(a)
    return fehler


def innen(programm, mitschrift):
    orca_version()  # asked once, before Orca runs
    arbeit = tempfile.mkdtemp(prefix="orca_test.")
    lauf = Lauf(programm, arbeit)
    try:
        ergebnisse = lauf.los()
    finally:
        lauf.ende()
        if os.environ.get("ORCA_TEST_BEHALTEN"):
            print("Arbeitsordner:", arbeit)
        else:
            shutil.rmtree(arbeit, ignore_errors=True)
    fehlschlaege = 0
    for name, erwartet, zeilen, zustand in ergebnisse:
        fehler = zustand + ([] if mitschrift else
                            pruefen(erwartet, zeilen))
        print(("FEHLER " if fehler else "") + name + ":")
        for z in zeilen:
            print("    " + z)
        for f in fehler:
            print("  ! " + f)
        fehlschlaege += bool(fehler)
    if not mitschrift:
        print(f"{len(ergebnisse) - fehlschlaege} von {len(SCHRITTE)} "
              "Schritten wie erwartet gesprochen")
    return 1 if fehlschlaege else 0


def main():
    argumente = sys.argv[1:]
    if argumente and argumente[0] == "--am-bus":
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        sys.exit(0 if any(a and a.name == "jebeem-datum" and a.childCount > 0
                          for a in desktop) else 1)
    if argumente and argumente[0] == "--zustaende":
        zustaende(argumente[1:])
        return
    if argumente and argumente[0] == "--innen":
        sys.exit(innen(argumente[1], "--mitschrift" in argumente))
    if not argumente:
        sys.exit(__doc__)
    programm = os.path.abspath(argumente[0])
    # A session bus of its own, on which the accessibility bus starts;
    # the whole group is ended when the time is up.
    p = subprocess.Popen(["dbus-run-session", "--", sys.executable,
                          os.path.abspath(__file__), "--innen", programm]
                         + argumente[1:], start_new_session=True)
    # The same factor as the steps' waits, the load included: a busy
    # machine ends no walk that its steps would still let finish.
    gesamtzeit = GESAMTZEIT * zeitfaktor()
    try:
        sys.exit(p.wait(gesamtzeit))
    except subprocess.TimeoutExpired:
        print(f"Abbruch nach {gesamtzeit:.0f} s, im zuletzt begonnenen "
              "Schritt (oben)", file=sys.stderr)
        os.killpg(p.pid, signal.SIGTERM)
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
        sys.exit(1)


if __name__ == "__main__":
    main()
