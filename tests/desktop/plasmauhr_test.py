#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The calendar plugin in the real digital clock of the Plasma installed
(5.27 or 6): kwin_x11 and plasmashell under Xvfb, plasmashell on a faked
day (17.12.2270, the tie day), the plugin switched on in the clock's own
settings, the popup opened by a click on the clock, days clicked in its
month view, and what the popup then shows read from the screen
(tesseract): the header line of the clicked day and the label under it,
against tests/bekannte_tage.tsv. Then the plugin's settings page, opened
from the clock's context menu, a box ticked off and applied there; and the
clock beside Plasma's alternate calendar in one of its systems (the Julian),
where ours wins; plasma_test asks that plugin in every system.

  plasmauhr_test.py PLUGINORDNER [BILDORDNER]

PLUGINORDNER is the build's plugins/ folder; with BILDORDNER the
screenshots stay there."""
import datetime
import re
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
import bekannte_tage  # noqa: E402
import plasmauhr  # noqa: E402

HEUTE = datetime.date(2270, 12, 17)
WOCHENTAGE = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag",
              "Samstag", "Sonntag"]
fehler = []


def pruefe(bedingung, meldung):
    if not bedingung:
        fehler.append(meldung)
        print("FEHLER:", meldung, flush=True)
    return bedingung


def erster_montag(monat):
    erster = monat.replace(day=1)
    return erster - datetime.timedelta(days=erster.weekday())


def uhr_anklicken(d, taste=1):
    bild = plasmauhr.Bildschirm(d, "leiste")
    # The clock's time in the panel at the bottom edge ("10:00"), read
    # enlarged: Plasma 6's panel writes it small.
    breite, hoehe = d.bildschirmgroesse()
    unten = bild.woerter_in((breite // 2, hoehe - hoehe // 10, breite // 2,
                             hoehe // 10))
    zeit = max((w for w in unten if re.fullmatch(r"\d\d:\d\d", w[0])),
               key=lambda w: w[2], default=None)
    if zeit is None:
        raise RuntimeError("die Uhr in der Leiste ist nicht zu sehen")
    d.klicken(zeit[1] + zeit[3] // 2, zeit[2] + zeit[4], taste)
    time.sleep(3)


def kopfzeile(bild, tag):
    """The line under the clicked day's long date at the popup's head."""
    wort = bild.finde(WOCHENTAGE[tag.weekday()] + ",")
    if wort is None:
        return None
    _, x, y, w, h = wort
    zeilen = bild.zeilen_in((max(0, x - 8), y + h, 800, 2 * h))
    if not zeilen:
        return ""
    # A speck at the line's end read as a letter of its own.
    return re.sub(r" \S$", "", zeilen[0])


def monat_pruefen(d, monat, erwartet, mit_punkt=True):
    """Clicks every known day of `monat`'s grid and reads header and label."""
    bild = plasmauhr.Bildschirm(d, f"monat_{monat:%Y%m}")
    zellen, dx, dy = plasmauhr.raster(bild, erster_montag(monat))
    geprueft = 0
    for tag, (_, text) in sorted(erwartet.items()):
        if tag not in zellen:
            continue
        x, y = zellen[tag]
        d.klicken(x, y)
        # The mouse aside, onto the popup's empty event list, so that the
        # day's tooltip covers nothing.
        d.zeigen(x - 8 * dx, y)
        time.sleep(1)
        bild = plasmauhr.Bildschirm(d, f"tag_{tag:%Y%m%d}")
        gelesen = kopfzeile(bild, tag)
        pruefe(gelesen is not None and plasmauhr.gleich_gelesen(gelesen, text),
               f"{tag}: Kopfzeile {gelesen!r}, erwartet {text!r}")
        # The label's line: half a cell below the number's middle in
        # Plasma 5.27, a third in Plasma 6; a number read from the cell's
        # middle, clear of the frame around the clicked day, a month's
        # name from the whole width.
        oben, hoehe = (24, 24) if d.version >= 6 else (38, 24)
        jebeem_tag = int(text.split(".")[0])
        geprueft += 1
        if d.version >= 6:
            # Plasma 6 writes the label too small and too close to the
            # clicked day's frame for tesseract to read it reliably; there
            # the header line (the same sub-label of Plasma's model) stands
            # for it.
            continue
        breite = dx - 6 if jebeem_tag == 1 else dx * 6 // 10
        unten = bild.zeilen_in((x - breite // 2, y + dy * oben // 100,
                                breite, dy * hoehe // 100), psm="7")
        unten = re.sub(r"[()\[\]|]", "", unten[0]).strip() if unten else ""
        if jebeem_tag == 1:
            # The month's name, shortened by the cell ("Nargo'n…"): its
            # letters as far as they are read, one in four may be misread
            # (the small "g" of Plasma 6 reads as "a").
            name = re.sub(r"\W", "", text.split(" ")[1])
            kurz = re.sub(r"\W", "", unten)
            treffer = sum(a == b for a, b in zip(name, kurz))
            pruefe(4 <= len(kurz) <= len(name) and treffer * 4 >= len(kurz) * 3,
                f"{tag}: unter dem Tag {unten!r}, erwartet {name!r}")
        else:
            soll = f"{jebeem_tag}." if mit_punkt else f"{jebeem_tag}"
            # Plasma 6's small dot may read as ")" or ",".
            unten = re.sub(r"(?<=\d) ?[),]$", ".", unten)
            pruefe(unten == soll,
                   f"{tag}: unter dem Tag {unten!r}, erwartet {soll!r}")
    return geprueft


def zeit(was, anfang=time.monotonic()):
    print(f"{time.monotonic() - anfang:6.1f} s  {was}", flush=True)


def innen(plugins, bildordner):
    erwartet = {t: (f, text) for t, f, text, *_ in bekannte_tage.lesen()}
    with plasmauhr.Desktop(plugins, HEUTE) as d:
        print(d.versionstext, flush=True)
        zeit("Plasma gestartet")
        d.bildordner = bildordner
        # Switched on as the clock's settings page switches it on.
        d.module_einschalten(["jebeemdatum"])
        time.sleep(2)
        uhr_anklicken(d)
        bild = plasmauhr.Bildschirm(d, "heute")
        text = erwartet[HEUTE][1]
        gelesen = kopfzeile(bild, HEUTE)
        pruefe(gelesen is not None and plasmauhr.gleich_gelesen(gelesen, text),
               f"heute: Kopfzeile {gelesen!r}, erwartet {text!r}")
        # The known days of the tie month's grid: the days around the tie
        # day, the month's last, and the next month's first (its name).
        n = monat_pruefen(d, HEUTE, erwartet)
        pruefe(n >= 5, f"nur {n} bekannte Tage geprüft")
        zeit(f"{n} bekannte Tage in der Uhr gelesen")
        uhr_anklicken(d)  # closes the popup again

        # Beside Plasma's alternate calendar, in one of its systems (the
        # Julian, whose priority once won over ours; plasma_test asks the
        # plugin itself in every system): ours still stands in the header
        # and under the day. The alternate calendar reads its system when
        # the clock loads it.
        d.datei_schreiben("plasma_calendar_alternatecalendar",
                          "[General]\ncalendarSystem=Julian\n")
        d.module_einschalten(["alternatecalendar", "jebeemdatum"])
        time.sleep(2)
        uhr_anklicken(d)
        bild = plasmauhr.Bildschirm(d, "alternativ_Julian")
        gelesen = kopfzeile(bild, HEUTE)
        pruefe(gelesen is not None and plasmauhr.gleich_gelesen(gelesen, text),
               f"neben Julian: Kopfzeile {gelesen!r}")
        monat_pruefen(d, HEUTE, {t: erwartet[t] for t in erwartet
                                 if t in (datetime.date(2270, 12, 16), HEUTE)})
        uhr_anklicken(d)
        zeit("neben dem alternativen Kalender Julian geprüft")

        # The settings page: from the clock's context menu, its own page
        # under the clock's settings, one box ticked off and applied.
        d.module_einschalten(["jebeemdatum"])
        time.sleep(1)
        uhr_anklicken(d, taste=3)
        bild = plasmauhr.Bildschirm(d, "kontextmenue")
        eintrag = next((w for w in bild.woerter if w[0] == "einrichten"
                        or w[0].startswith("einrichten")), None)
        if pruefe(eintrag is not None, "kein Eintrag „Digitaluhr einrichten“"):
            d.klicken(eintrag[1] + eintrag[3] // 2, eintrag[2] + eintrag[4] // 2)
            time.sleep(4)
            d.fenster_vergroessern("Einstellungen")
            # The window draws its pages only once they are loaded, which
            # takes a while on a busy machine: looked at until they show.
            for versuch in range(10):
                time.sleep(3)
                bild = plasmauhr.Bildschirm(d, "einstellungen")
                # The page's name, in one line or broken after the hyphen
                # under its icon (a speck of which may lead it: "jJ'ebeem-").
                seite = next((w for w in bild.woerter
                              if "ebeem" in w[0]), None)
                if seite is not None:
                    break
            if pruefe(seite is not None, "keine Seite „J'ebeem-Datum“"):
                d.klicken(seite[1] + seite[3] // 2, seite[2] + seite[4] // 2)
                for versuch in range(10):
                    time.sleep(2)
                    bild = plasmauhr.Bildschirm(d, "seite")
                    punkt = bild.finde("Punkt")
                    if punkt:
                        break
                pruefe(bild.finde("Tageszahl") is not None and punkt,
                       "die Seite zeigt ihre Einstellungen nicht")
                if punkt:
                    d.klicken(punkt[1] + punkt[3] // 2,
                              punkt[2] + punkt[4] // 2)
                    time.sleep(1)
                    # Applied as the user applies it: "OK" (its tick read
                    # as a letter or not), or else "Anwenden", which the
                    # change has just made pressable, and the window
                    # closed with Escape.
                    bild = plasmauhr.Bildschirm(d, "geaendert")
                    ok = next((w for w in bild.woerter
                               if w[0].endswith("OK")), None)
                    anwenden = next((w for w in bild.woerter
                                     if w[0].startswith("Anwenden")), None)
                    knopf = ok or anwenden
                    if pruefe(knopf is not None,
                              "kein Knopf „OK“ oder „Anwenden“"):
                        d.klicken(knopf[1] + knopf[3] // 2,
                                  knopf[2] + knopf[4] // 2)
                        time.sleep(2)
                        if knopf is not ok:
                            d.taste("Escape")
                            time.sleep(2)
                        uhr_anklicken(d)
                        monat_pruefen(d, HEUTE, {
                            t: erwartet[t] for t in erwartet
                            if t in (datetime.date(2270, 12, 16),
                                     datetime.date(2270, 12, 18))},
                            mit_punkt=False)
        zeit("Einstellungsseite geprüft")
    return 1 if fehler else 0


def main():
    argumente = sys.argv[1:]
    if argumente and argumente[0] == "--innen":
        sys.exit(innen(argumente[1], argumente[2] if len(argumente) > 2
                       else None))
    if not argumente:
        sys.exit(__doc__)
    meldungen = plasmauhr.fehlt()
    if shutil.which("tesseract") is None:
        meldungen.append("tesseract fehlt (Pakete tesseract-ocr, "
                         "tesseract-ocr-deu)")
    if meldungen:
        sys.exit("\n".join(meldungen))
    sys.exit(plasmauhr.aussen(os.path.abspath(__file__),
                              [os.path.abspath(a) for a in argumente],
                              "2560x1600"))


if __name__ == "__main__":
    main()
