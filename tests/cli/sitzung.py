#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the terminal sessions in tests/cli/faelle/ against jebeem.

    tests/cli/sitzung.py [--windows] SITZUNG... -- BEFEHL...

BEFEHL is how jebeem is started: the program itself, or the emulator and
the program (cmake/wine.sh PREFIX jebeem.exe). Each session is written as
a person reads it in a terminal:

    # What the next case shows.            comment lines start a case
    $ jebeem 2272-04-30 quatsch            the command line, run by bash
    6. Vriha'vriha 524 nach der stummen Zeit     standard output
                                           (an empty line is an empty line)
    2> jebeem: 'quatsch' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.
    ? 1                                    exit status; none written: 0

- The command is shell: input comes as a shell brings it (`< datei`,
  `printf '…' |`, a here-document), bytes that are no text through
  printf's or $'…' escapes (\\r, \\xFF, \\u2060). A command goes on over
  the lines that follow it starting with "> ", as bash prompts for them
  (the lines of a here-document, too).
- Standard output and standard error are compared as bytes, each written
  line ending in LF; their order against each other is not checked. A
  carriage return or other unseen byte in the output is shown by the case
  itself (`| cat -v`, `| od -c`), as at a terminal.
- An output line that starts like a marker ("$ ", "2> ", "? ", "#") or
  with "\\", or a first one that starts with "> ", is written with a "\\"
  before it.
- A command line ending in "# nur Linux" or "# nur Windows" (a shell
  comment) runs only against that build; the other's case beside it says
  how it differs there.

Every case runs in a fresh bash (with pipefail: a pipeline's status is that
of the last command in it that failed, so jebeem's own shows through
`| uniq -c`), with standard input from /dev/null, LC_ALL=C.UTF-8, no TERM,
NO_COLOR or LD_PRELOAD of the caller, and JEBEEM_HEUTE=2272-04-30: today is
30.04.2272 unless the case sets JEBEEM_HEUTE itself (or empties it and
sets the clock with faketime, which then leaves the times of files alone). The cases of one
session run one after another in one empty folder of their own, so a case
may leave a file there for the next. `jebeem` is found on PATH.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

GEDULD = 120  # seconds before a hanging case counts as failed
NUR = re.compile(r"#\s*nur (Linux|Windows)\s*$")


class Fall:
    def __init__(self, datei, zeile, befehl):
        self.ort = f"{datei}:{zeile}"
        self.befehl = befehl
        self.aus, self.fehler = [], []
        self.status = 0
        self.nur = None
        treffer = NUR.search(befehl.splitlines()[0])
        if treffer:
            self.nur = treffer.group(1)


def lesen(pfad):
    """The cases of the session in `pfad`, in order."""
    faelle = []
    fall = None
    fortsetzung = False
    with open(pfad, encoding="utf-8") as datei:
        zeilen = datei.read().split("\n")
    if zeilen and zeilen[-1] == "":
        zeilen.pop()  # the file's own last line end
    for nummer, zeile in enumerate(zeilen, 1):
        if zeile.startswith("$ "):
            fall = Fall(pfad, nummer, zeile[2:])
            faelle.append(fall)
            fortsetzung = True
        elif fortsetzung and (zeile == ">" or zeile.startswith("> ")):
            fall.befehl += "\n" + zeile[2:]
        elif zeile.startswith("#"):
            fall = None
            fortsetzung = False
        elif fall is None:
            if zeile.strip():
                sys.exit(f"{pfad}:{nummer}: eine Zeile vor dem ersten $")
        else:
            fortsetzung = False
            if zeile.startswith("2> "):
                fall.fehler.append(zeile[3:])
            elif zeile.startswith("? "):
                fall.status = int(zeile[2:])
            else:
                fall.aus.append(zeile[1:] if zeile.startswith("\\") else zeile)
    return faelle


def text(zeilen):
    return "".join(z + "\n" for z in zeilen).encode()


def umgebung(ordner):
    env = {k: v for k, v in os.environ.items()
           if k not in ("NO_COLOR", "TERM", "JEBEEM_HEUTE", "LD_PRELOAD",
                        "LANG", "LANGUAGE") and not k.startswith("LC_")}
    env["PATH"] = ordner + os.pathsep + env.get("PATH", "/usr/bin:/bin")
    env["LC_ALL"] = "C.UTF-8"
    env["JEBEEM_HEUTE"] = "2272-04-30"
    # faketime moves the clock only, not the times of files (wine would
    # take its prefix for outdated and update it).
    env["NO_FAKE_STAT"] = "1"
    # faketime's library comes before AddressSanitizer's in a case that
    # preloads it; a jebeem built with it is told not to mind.
    asan = env.get("ASAN_OPTIONS")
    env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + \
        "verify_asan_link_order=0"
    return env


def zeigen(bytes_):
    """`bytes_` line by line, unseen characters and bad bytes escaped."""
    zeilen = bytes_.decode("utf-8", "backslashreplace").split("\n")
    return "".join(f"    {z!r}\n" for z in zeilen)


def ausfuehren(sitzung, befehl, plattform):
    """Runs the cases of `sitzung`; returns the failures' descriptions."""
    fehler = []
    with tempfile.TemporaryDirectory(prefix="jebeem_sitzung_") as ordner:
        programme = os.path.join(ordner, ".programme")
        arbeit = os.path.join(ordner, "arbeit")
        os.mkdir(programme)
        os.mkdir(arbeit)
        starter = os.path.join(programme, "jebeem")
        with open(starter, "w", encoding="utf-8") as datei:
            datei.write("#!/bin/sh\nexec " + shlex.join(befehl) + ' "$@"\n')
        os.chmod(starter, 0o755)
        env = umgebung(programme)
        for fall in lesen(sitzung):
            if fall.nur and fall.nur != plattform:
                continue
            try:
                lauf = subprocess.run(
                    ["bash", "--noprofile", "--norc", "-o", "pipefail", "-c",
                     fall.befehl],
                    cwd=arbeit, env=env, stdin=subprocess.DEVNULL,
                    capture_output=True, timeout=GEDULD, check=False)
            except subprocess.TimeoutExpired:
                fehler.append(f"{fall.ort}: nach {GEDULD} s nicht fertig\n")
                continue
            abweichungen = []
            if lauf.stdout != text(fall.aus):
                abweichungen.append("Ausgabe erwartet:\n" +
                                    zeigen(text(fall.aus)) + "  bekommen:\n" +
                                    zeigen(lauf.stdout))
            if lauf.stderr != text(fall.fehler):
                abweichungen.append("Fehlerausgabe erwartet:\n" +
                                    zeigen(text(fall.fehler)) +
                                    "  bekommen:\n" + zeigen(lauf.stderr))
            if lauf.returncode != fall.status:
                abweichungen.append(f"Rückgabewert erwartet {fall.status}, "
                                    f"bekommen {lauf.returncode}\n")
            if abweichungen:
                fehler.append(f"{fall.ort}: $ {fall.befehl}\n  " +
                              "  ".join(abweichungen))
    return fehler


def main():
    argumente = sys.argv[1:]
    plattform = "Linux"
    if argumente[:1] == ["--windows"]:
        plattform = "Windows"
        argumente = argumente[1:]
    if "--" not in argumente:
        sys.exit(__doc__)
    trenner = argumente.index("--")
    sitzungen, befehl = argumente[:trenner], argumente[trenner + 1:]
    if not sitzungen or not befehl:
        sys.exit(__doc__)
    # The cases run in a folder of their own.
    befehl = [os.path.abspath(b) if os.path.exists(b) else b for b in befehl]
    fehler = []
    for sitzung in sitzungen:
        fehler += ausfuehren(sitzung, befehl, plattform)
    sys.stderr.write("".join(f + "\n" for f in fehler))
    sys.exit(1 if fehler else 0)


if __name__ == "__main__":
    main()
