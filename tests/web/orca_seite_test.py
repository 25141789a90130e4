#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page as a blind user hears it: Orca reads it in Firefox ESR or
Chromium under Xvfb, keys pressed by xdotool, as the window's walk
(tests/ui/orca_test.py, whose machinery this uses) hears the window.

    orca_seite_test.py firefox|chromium PFAD/jebeem-datum.html
    orca_seite_test.py firefox|chromium PFAD/jebeem-datum.html --mitschrift

Each step waits for what Orca says, not for a fixed time, and a failed
step is named with what Orca said instead.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
hier = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(hier, os.pardir, "ui"))
sys.path.insert(0, hier)
import orca_test  # noqa: E402
from orca_test import pruefen  # noqa: E402
import firefox  # noqa: E402  (its settings: nothing online, no questions)

TITEL = "Datum nach J'ebeem-Datum"
ERGEBNIS = "6. Vriha'vriha 524 nach der stummen Zeit"
# What Orca said when setting the pickers took its focus away: the lower
# section's lists read out around the result.
NICHTS_DAZU = ["!Formular wird verlassen", "!Kombinationsfeld",
               "!Monatsnamens", "!J'ebeem-Tag", "!Menüeintrag"]
ZU_GROSS = "'32.04.2272' ist kein gültiges Datum."
LEER = "Bitte einen gregorianischen Tag eingeben."
TIPPEN = ["ctrl+a"]  # then the keys of a text, replacing the field's

# (what the user does, the keys, what Orca must say, as in orca_test.py)
SCHRITTE = [
    ("Start: die Seite ist geladen", [], [TITEL]),
    ("Tab in den gregorianischen Tag", ["Tab"],
     ["Gregorianischer Tag", "30.04.2272"]),
    ("Enter: das Ergebnis, einmal und allein", ["Return"],
     ["1×" + ERGEBNIS] + NICHTS_DAZU),
    ("Wo bin ich: noch im Feld", ["KP_Enter"],
     ["Gregorianischer Tag", "30.04.2272", "!Monatsnamens"]),
    ("32.04.2272, Enter: der Fehler", TIPPEN + list("32.04.2272") + ["Return"],
     ["1×" + ZU_GROSS, "!" + ERGEBNIS]),
    ("Enter: derselbe Fehler noch einmal", ["Return"], ["1×" + ZU_GROSS]),
    ("Feld leer, Enter: ein anderer Fehler an seiner Stelle",
     ["ctrl+a", "BackSpace", "Return"], ["1×" + LEER, "!" + ZU_GROSS]),
    ("Tab weiter", ["Tab"], ["Tag im Kalender wählen"]),
    ("Umschalt+Tab zurück: das Feld sagt seinen Fehler", ["shift+Tab"],
     ["Gregorianischer Tag", "ungültig", LEER]),
    ("30.04.2272, Enter: wieder das Ergebnis",
     TIPPEN + list("30.04.2272") + ["Return"],
     ["1×" + ERGEBNIS, "!" + LEER] + NICHTS_DAZU),
    ("Tab auf den Kalender", ["Tab"], ["Tag im Kalender wählen"]),
    ("Tab auf Heute", ["Tab"], ["Heute umrechnen"]),
    ("Tab auf umrechnen", ["Tab"], ["Gregorianischen Tag umrechnen"]),
    ("Tab auf das Ergebnis: mit seinem Wert", ["Tab"],
     ["J'ebeem-Datum", ERGEBNIS, "!Statusleiste"]),
    ("Tab auf den Download", ["Tab"], ["Für Fantasy-Calendar herunterladen"]),
    ("Tab auf den vorigen Monat", ["Tab"], ["Vorheriger J'ebeem-Monat"]),
    ("Tab auf den nächsten Monat", ["Tab"], ["Nächster J'ebeem-Monat"]),
]
# Then, in Firefox, down into the month sheet, the converted day's row told
# apart from the others, and back to the arrows by Orca's key for buttons.
# (In Chromium, Orca 43 reads the sheet's caption and head but cannot go on
# into its rows, with any of its keys: there the arrows are tried at once.)
TABELLE = [
    ("Pfeil runter: die Tabelle", ["Down"],
     ["Die 15 Tage des J'ebeem-Monats", "Tabelle"]),
    ("Pfeil runter: ihr Kopf", ["Down"], ["Tag Spaltenkopf"]),
] + [("Pfeil runter: der %d." % i, ["Down"], ["%d." % i, "!umgerechnet"])
     for i in range(1, 6)] + [
    ("Pfeil runter: der umgerechnete Tag", ["Down"],
     ["6.", "umgerechneter Tag", "30.04.2272"]),
    ("Pfeil runter: der 7., wie jeder andere", ["Down"],
     ["7.", "!umgerechnet"]),
    ("Umschalt+b: zurück zum nächsten Monat", ["shift+b"],
     ["Nächster J'ebeem-Monat"]),
]
BLAETTERN = [
    ("Enter: der Monat danach", ["Return"], ["1×Vriha'auethn 524"]),
    ("Umschalt+Tab auf den vorigen Monat", ["shift+Tab"],
     ["Vorheriger J'ebeem-Monat"]),
    ("Enter: wieder der Monat des Tages", ["Return"], ["1×Vriha'vriha 524"]),
]
# On into the J'ebeem section: an error tied to the year, the date typed as
# text converted with the focus staying in the text field.
JAHR_FALSCH = "Bitte ein J'ebeem-Jahr von "
RUECKWAERTS = [
    ("Tab auf den nächsten Monat", ["Tab"], ["Nächster J'ebeem-Monat"]),
    # (Orca says the lists' choices in Firefox; in Chromium only their
    # names.)
    ("Tab auf den J'ebeem-Tag", ["Tab"], ["J'ebeem-Tag"]),
    ("Tab auf den ersten Teil", ["Tab"], ["Erster Teil des Monatsnamens"]),
    ("Tab auf den zweiten Teil", ["Tab"], ["Zweiter Teil des Monatsnamens"]),
    ("Tab auf das Jahr", ["Tab"], ["J'ebeem-Jahr", "524"]),
    ("x als Jahr, Enter: der Fehler", TIPPEN + ["x", "Return"],
     ["1×" + JAHR_FALSCH]),
    ("Umschalt+Tab", ["shift+Tab"], ["Zweiter Teil des Monatsnamens"]),
    ("Tab zurück auf das Jahr: es sagt seinen Fehler", ["Tab"],
     ["J'ebeem-Jahr", "ungültig", JAHR_FALSCH]),
    ("524 als Jahr, Enter: das Ergebnis", TIPPEN + list("524") + ["Return"],
     ["1×30.04.2272", "!" + JAHR_FALSCH]),
    ("Tab auf das Textfeld", ["Tab"], ["J'ebeem-Datum als Text"]),
    ("7. Vriha'vriha 524 tippen, Enter: das Ergebnis, einmal und allein",
     list("7. Vriha'vriha 524") + ["Return"],
     ["1×01.05.2272"] + NICHTS_DAZU),
    # The field emptied, Orca names it by its example.
    ("Wo bin ich: noch im Textfeld", ["KP_Enter"],
     ["z. B. 6. Vriha'vriha 524", "!Monatsnamens", "!J'ebeem-Tag"]),
    ("Tab auf umrechnen", ["Tab"], ["J'ebeem-Datum umrechnen"]),
    ("Tab auf das Ergebnis: mit seinem Wert", ["Tab"],
     ["Gregorianischer Tag des J'ebeem-Datums", "01.05.2272",
      "!Statusleiste"]),
]
WEGE = {"firefox": SCHRITTE + TABELLE + BLAETTERN + RUECKWAERTS,
        "chromium": SCHRITTE + BLAETTERN + RUECKWAERTS}


def firefox_befehl(profil, seite):
    with open(os.path.join(profil, "user.js"), "w") as datei:
        for name, wert in dict(firefox.EINSTELLUNGEN, **{
                "intl.accept_languages": "de-DE",
                "intl.locale.requested": "de",
                "browser.tabs.warnOnClose": False,
                "browser.sessionstore.resume_from_crash": False,
                "browser.startup.homepage_welcome_url": "",
                "trailhead.firstrun.didSeeAboutWelcome": True,
                "toolkit.startup.max_resumed_crashes": -1,
        }).items():
            datei.write("user_pref(%s, %s);\n" % (json.dumps(name),
                                                  json.dumps(wert)))
    return [firefox.FIREFOX, "--no-remote", "--new-instance", "--profile",
            profil, "file://" + seite]


def chromium_befehl(profil, seite):
    # German pages, and no offer to translate this one over it.
    os.makedirs(os.path.join(profil, "Default"))
    with open(os.path.join(profil, "Default", "Preferences"), "w") as datei:
        json.dump({"translate": {"enabled": False},
                   "intl": {"accept_languages": "de-DE,de"}}, datei)
    return ["/usr/bin/chromium", "--no-sandbox", "--disable-gpu",
            "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync",
            "--password-store=basic", "--ozone-platform=x11",
            "--force-renderer-accessibility", "--lang=de-DE", "--test-type",
            "--disable-features=Translate",
            "--user-data-dir=" + profil, "--window-size=1000,740",
            "--window-position=0,0", "file://" + seite]


BROWSER = {"firefox": firefox_befehl, "chromium": chromium_befehl}


class SeitenLauf(orca_test.Lauf):
    def __init__(self, motor, seite, arbeit):
        super().__init__(seite, arbeit)
        self.motor = motor

    def los(self):
        u = self.orca_starten()
        u["ACCESSIBILITY_ENABLED"] = "1"
        u["MOZ_CRASHREPORTER_DISABLE"] = "1"
        profil = os.path.join(self.arbeit, "profil")
        os.makedirs(profil)
        browser = self.starte(BROWSER[self.motor](profil, self.programm),
                              env=u)
        fenster = []

        def sichtbar():
            r = subprocess.run(["xdotool", "search", "--onlyvisible",
                                "--name", "^Datum nach J.ebeem-Datum"],
                               env=u, capture_output=True, text=True)
            fenster[:] = r.stdout.split()
            return bool(fenster) or browser.poll() is not None
        orca_test.warte_auf(sichtbar, 40, "Browserfenster")
        if browser.poll() is not None:
            raise RuntimeError("Der Browser hat sich beendet")
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster[0]],
                       env=u, timeout=10)
        return self.gehen(u, WEGE[self.motor], {})


def innen(motor, seite, mitschrift):
    arbeit = tempfile.mkdtemp(prefix="orca_seite_test.")
    lauf = SeitenLauf(motor, seite, arbeit)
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
        fehler = zustand + ([] if mitschrift else pruefen(erwartet, zeilen))
        print(("FEHLER " if fehler else "") + name + ":")
        for z in zeilen:
            print("    " + z)
        for f in fehler:
            print("  ! " + f)
        fehlschlaege += bool(fehler)
    if not mitschrift:
        print(f"{motor}: {len(ergebnisse) - fehlschlaege} von "
              f"{len(WEGE[motor])} Schritten wie erwartet gesprochen")
    return 1 if fehlschlaege or len(ergebnisse) < len(WEGE[motor]) else 0


def main():
    argumente = sys.argv[1:]
    if argumente and argumente[0] == "--innen":
        sys.exit(innen(argumente[1], argumente[2], "--mitschrift" in argumente))
    if len(argumente) < 2 or argumente[0] not in BROWSER:
        sys.exit(__doc__)
    seite = os.path.abspath(argumente[1])
    browser = {"firefox": firefox.FIREFOX, "chromium": "/usr/bin/chromium"}
    for programm, paket in [("orca", "orca"), ("xdotool", "xdotool"),
                            ("Xvfb", "xvfb"), ("dbus-run-session", "dbus-daemon"),
                            ("speech-dispatcher", "speech-dispatcher"),
                            (browser[argumente[0]], argumente[0] == "firefox"
                             and "firefox-esr" or "chromium")]:
        if not shutil.which(programm):
            sys.exit(f"Es fehlt {programm}: bitte das Paket {paket} "
                     "installieren.")
    gebietsschemata = subprocess.run(["locale", "-a"], capture_output=True,
                                     text=True).stdout.lower().split()
    if not {"de_de.utf8", "de_de.utf-8"} & set(gebietsschemata):
        sys.exit("Es fehlt die Locale de_DE.UTF-8, in der Orca Deutsch "
                 "spricht. Bitte erzeugen mit:\n"
                 "  sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8")
    p = subprocess.Popen(["dbus-run-session", "--", sys.executable,
                          os.path.abspath(__file__), "--innen", argumente[0],
                          seite] + argumente[2:], start_new_session=True)
    gesamtzeit = orca_test.GESAMTZEIT * orca_test.zeitfaktor(mit_last=False)
    try:
        sys.exit(p.wait(gesamtzeit))
    except subprocess.TimeoutExpired:
        print(f"Abbruch nach {gesamtzeit:.0f} s", file=sys.stderr)
        os.killpg(p.pid, signal.SIGTERM)
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
        sys.exit(1)


if __name__ == "__main__":
    main()
