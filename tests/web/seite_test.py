#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in a browser, driven by the controls' accessible names: the
same checks in headless Chromium, Firefox ESR and WebKitGTK.

    tests/web/seite_test.py [--motor chromium|firefox|webkit] PFAD/jebeem-datum.html

Results are checked against a calculation of the test's own (Python's
date arithmetic and the calendar's closed form), not against the library.
"""
import datetime
import json
import os
import sys
import unicodedata
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select
from selenium.webdriver.support.ui import WebDriverWait

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
import chromium  # noqa: E402  (this folder's browser set-ups)
import firefox  # noqa: E402
import webkit  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
import eingefuegte_tage  # noqa: E402  (the table all front ends share)

MOTOREN = {"chromium": chromium, "firefox": firefox, "webkit": webkit}
MOTOR = "chromium"
if len(sys.argv) > 2 and sys.argv[1] == "--motor":
    MOTOR = sys.argv.pop(2)
    sys.argv.pop(1)
SEITE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None

NAMEN = ["Nargo", "Deihu", "Menkha", "Vriha", "Auethn",
         "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"]
TIETAG = datetime.date(2270, 12, 17)

GREG = "Gregorianischer Tag"
KALENDER = "Tag im Kalender wählen"
UMRECHNEN1 = "Gregorianischen Tag umrechnen"
JEBEEM = "J'ebeem-Datum"
TAG = "J'ebeem-Tag"
MONAT1 = "Erster Teil des Monatsnamens"
MONAT2 = "Zweiter Teil des Monatsnamens"
JAHR = "J'ebeem-Jahr"
UMRECHNEN2 = "J'ebeem-Datum umrechnen"
ZURUECK = "Gregorianischer Tag des J'ebeem-Datums"
HEUTE = "Heute umrechnen"
EINGABE = "J'ebeem-Datum als Text"
FANTASY = "Für Fantasy-Calendar herunterladen"
# What `jebeem --fantasy-calendar 2272-04-30` writes, byte for byte (held
# to the program by tests/cli/fantasy_test.py).
FANTASY_2272_04_30 = os.path.join(
    os.path.dirname(os.path.abspath(__file__)), os.pardir, "cli",
    "fantasy-calendar-2272-04-30.json")
# WebKitGTK has no date picker, and the page no "Kalender" button there.
MIT_KALENDER = MOTOR != "webkit"
REIHENFOLGE = [GREG] + [KALENDER] * MIT_KALENDER + [
    HEUTE, UMRECHNEN1, JEBEEM, TAG, MONAT1, MONAT2, JAHR, EINGABE, UMRECHNEN2,
    ZURUECK]


def orakel_jebeem(tag):
    """(tag, monat1, monat2, jahr) and text of a Gregorian day."""
    k = (tag - TIETAG).days
    d = (k % 15 + 1, k // 150 % 10, k // 15 % 10, 524 + k // 1500)
    if k == 0:
        return d, "1. Nargo'nargo 524 nach der Stummen Zeit"
    return d, "%d. %s'%s %d nach der stummen Zeit" % (
        d[0], NAMEN[d[1]], NAMEN[d[2]].lower(), d[3])


def orakel_gregorianisch(tag, monat1, monat2, jahr):
    k = (tag - 1) + 15 * monat2 + 150 * monat1 + 1500 * (jahr - 524)
    return TIETAG + datetime.timedelta(days=k)


def browser(sprache, breite=900, hoehe=1000, dunkel=False):
    return MOTOREN[MOTOR].starten(sprache, breite, hoehe, dunkel)


class Seite:
    """The page as a user sees it, its controls found by accessible name."""

    def __init__(self, treiber, laden=True):
        self.t = treiber
        if laden:
            self.t.get("file://" + SEITE)
        WebDriverWait(self.t, 20).until(
            lambda t: t.find_element(By.TAG_NAME, "body")
            .get_attribute("data-bereit") == "ja")
        self.namen = {}
        for e in self.t.find_elements(By.CSS_SELECTOR,
                                      "input, select, button, output"):
            if e.is_displayed():
                self.namen[e.accessible_name] = e

    def __getitem__(self, name):
        return self.namen[name]

    def wert(self, name):
        return self[name].get_property("value")

    def tippen(self, name, text):
        """The field's text replaced by `text`, typed key by key."""
        feld = self[name]
        feld.click()
        feld.send_keys(Keys.CONTROL, "a")
        feld.send_keys(Keys.DELETE)
        if MOTOR == "webkit" and any(ord(c) > 0xFFFF for c in text):
            # WebKitWebDriver types nothing beyond the first 65,536
            # characters; such text goes in as typing puts it, with its
            # input event.
            self.t.execute_script(
                "arguments[0].focus();"
                "document.execCommand('insertText', false, arguments[1]);",
                feld, text)
        elif text:
            feld.send_keys(text)

    def datum_tippen(self, text):
        self.tippen(GREG, text)

    def einfuegen(self, name, text):
        """The field's text replaced by `text` as pasting puts it there,
        with its input event."""
        self.t.execute_script(
            "arguments[0].focus(); arguments[0].select();"
            "document.execCommand('insertText', false, arguments[1]);",
            self[name], text)

    def waehlen(self, name, sichtbar):
        Select(self[name]).select_by_visible_text(sichtbar)

    def jahr_tippen(self, text):
        self.tippen(JAHR, text)

    def meldung(self):
        return "".join(e.text for e in
                       self.t.find_elements(By.CSS_SELECTOR, "[role=alert]"))

    def meldung_element(self):
        for e in self.t.find_elements(By.CSS_SELECTOR, "[role=alert]"):
            if e.text:
                return e
        return None

    def ergebnisse(self):
        return self.wert(JEBEEM), self.wert(ZURUECK)

    def fokus(self):
        return self.t.switch_to.active_element.accessible_name


class MitDeutschemBrowser(unittest.TestCase):
    """One German browser for all tests of a class."""

    @classmethod
    def setUpClass(cls):
        cls.treiber = browser("de-DE")

    @classmethod
    def tearDownClass(cls):
        cls.treiber.quit()


class SeiteTest(MitDeutschemBrowser):
    def setUp(self):
        self.treiber.set_window_size(900, 1000)
        self.s = Seite(self.treiber)

    def test_start_state(self):
        t = self.treiber
        self.assertEqual(t.title, "Datum nach J'ebeem-Datum")
        self.assertEqual(
            t.find_element(By.TAG_NAME, "html").get_attribute("lang"), "de")
        self.assertEqual(sorted(self.s.namen), sorted(REIHENFOLGE))
        self.assertEqual(self.s.wert(GREG), "30.04.2272")
        # The browser runs in the time zone it was started in.
        if os.environ.get("TZ"):
            self.assertIn(t.execute_script(
                "return Intl.DateTimeFormat().resolvedOptions().timeZone"),
                {os.environ["TZ"], "Etc/" + os.environ["TZ"]})
        # Phones offer digits and a separator for the day.
        self.assertEqual(self.s[GREG].get_attribute("inputmode"), "decimal")
        self.assertEqual(self.s.wert(TAG), "1")
        self.assertEqual(self.s.wert(MONAT1), "")
        self.assertEqual(self.s.wert(MONAT2), "")
        self.assertEqual(self.s.wert(JAHR), "524")
        self.assertEqual(self.s.ergebnisse(), ("", ""))
        self.assertEqual(self.s.meldung(), "")
        for name in (UMRECHNEN1, UMRECHNEN2):
            self.assertEqual(self.s[name].text, "umrechnen")
        optionen = lambda n: [o.text for o in
                              self.s[n].find_elements(By.TAG_NAME, "option")]
        self.assertEqual(optionen(TAG), [str(i) for i in range(1, 16)])
        self.assertEqual(optionen(MONAT1), [""] + NAMEN)
        self.assertEqual(optionen(MONAT2), [""] + [n.lower() for n in NAMEN])
        hinweise = t.find_element(By.TAG_NAME, "main").text
        self.assertIn("01.01.0001", hinweise)
        self.assertIn("31.12.9999", hinweise)
        self.assertIn("Rückwärtsgenauigkeit unbekannt.", hinweise)
        # Nothing was loaded from anywhere: the page is one file.
        self.assertEqual(t.execute_script(
            "return performance.getEntriesByType('resource').length"), 0)
        self.assertLess(os.path.getsize(SEITE), 200 * 1024)

    def test_both_directions(self):
        tage = [datetime.date(1, 1, 1), datetime.date(1752, 10, 1),
                datetime.date(2000, 1, 1), datetime.date(2270, 12, 16),
                datetime.date(2270, 12, 17), datetime.date(2270, 12, 18),
                datetime.date(2272, 4, 30), datetime.date(4229, 12, 7),
                datetime.date(9999, 12, 31)]
        for tag in tage:
            with self.subTest(tag=tag.isoformat()):
                (d, text) = orakel_jebeem(tag)
                self.s.datum_tippen(tag.isoformat())
                self.s[UMRECHNEN1].click()
                self.assertEqual(self.s.wert(JEBEEM), text)
                # The year field reaches every year the days reach
                # (-29..2405), so every day comes back as itself.
                picker = d
                self.assertEqual(
                    (self.s.wert(TAG), self.s.wert(MONAT1), self.s.wert(MONAT2),
                     self.s.wert(JAHR)), tuple(str(x) for x in picker))
                self.assertEqual(self.s.wert(ZURUECK), "")
                self.s[UMRECHNEN2].click()
                self.assertEqual(orakel_gregorianisch(*picker), tag)
                self.assertEqual(self.s.wert(ZURUECK), "%02d.%02d.%04d" % (
                    tag.day, tag.month, tag.year))
                self.assertEqual(self.s.wert(JEBEEM), text)
                self.assertEqual(self.s.meldung(), "")

    def test_typed_days(self):
        """A day is read as people write it, or refused with the reader's
        sentence, the text left as typed."""
        vriha = orakel_jebeem(datetime.date(2272, 4, 30))[1]
        faelle = [
            ("German form", "30.04.2272", vriha),
            ("day and month without zeros", "30.4.2272", vriha),
            ("ISO form", "2272-04-30", vriha),
            # A German phone's number pad has "," for its only separator.
            ("decimal commas", "30,04,2272", vriha),
            ("Arabic-Indic digits, blanks around",
             "  \u0663\u0660.\u0660\u0664.\u0662\u0662\u0667\u0662 ", vriha),
            # An Arabic phone's number pad has its decimal separator.
            ("Arabic decimal separators",
             "\u0663\u0660\u066b\u0660\u0664\u066b\u0662\u0662\u0667"
             "\u0662", vriha),
            ("Devanagari digits",
             "\u0969\u0966.\u0966\u096a.\u0968\u0968\u096d\u0968", vriha),
            ("full-width digits",
             "\uff11\uff17.\uff11\uff12.\uff12\uff12\uff17\uff10",
             orakel_jebeem(TIETAG)[1]),
            ("first day", "1.1.0001", orakel_jebeem(datetime.date(1, 1, 1))[1]),
            ("no day", "00.00.0000", "'00.00.0000' ist kein gültiges Datum."),
            ("day beyond the month", "31.02.2272",
             "'31.02.2272' ist kein gültiges Datum."),
            ("year zero", "01.01.0000",
             "'01.01.0000' liegt außerhalb von 01.01.0001 bis 31.12.9999."),
            ("digits without separators", "17122270",
             "'17122270' ist kein Datum der Form JJJJ-MM-TT oder "
             "TT.MM.JJJJ."),
            ("one-digit year", "1.1.1",
             "'1.1.1' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."),
        ]
        for (regel, getippt, erwartet) in faelle:
            with self.subTest(regel=regel):
                self.s.datum_tippen(getippt)
                self.s[GREG].send_keys(Keys.ENTER)
                if erwartet.endswith("Zeit"):
                    self.assertEqual(self.s.meldung(), "")
                    self.assertEqual(self.s.wert(JEBEEM), erwartet)
                else:
                    self.assertEqual(self.s.meldung(), erwartet)
                    self.assertEqual(self.s.wert(JEBEEM), "")
                self.assertEqual(self.s.wert(GREG), getippt)

    def test_pasted_days(self):
        """Days as other programs hand them over (the table all front ends
        are tested with), pasted, and typed where keys give every
        character: read as the window and jebeem read them, or refused
        with what does not show named readably."""
        for (eingabe, tag, meldung, _) in eingefuegte_tage.lesen():
            tippbar = all(c.isprintable() for c in eingabe)
            for wie in ["eingefügt"] + ["getippt"] * tippbar:
                with self.subTest(eingabe=ascii(eingabe), wie=wie):
                    if wie == "getippt":
                        self.s.datum_tippen(eingabe)
                    else:
                        self.s.einfuegen(GREG, eingabe)
                    self.assertEqual(self.s.wert(GREG), eingabe)
                    self.s[GREG].send_keys(Keys.ENTER)
                    if tag:
                        self.assertEqual(self.s.meldung(), "")
                        self.assertEqual(self.s.wert(JEBEEM),
                                         orakel_jebeem(tag)[1])
                    else:
                        self.assertEqual(self.s.meldung(), meldung)
                        self.assertEqual(self.s.wert(JEBEEM), "")

    def test_pasted_jebeem_dates(self):
        """J'ebeem dates as other programs hand them over (the table jebeem
        -r is tested with), pasted into the J'ebeem text field: read by the
        rule of the days above, or refused with what does not show named
        readably."""
        for (eingabe, tag, meldung, _) in eingefuegte_tage.jebeem_texte():
            with self.subTest(eingabe=ascii(eingabe)):
                self.s.einfuegen(EINGABE, eingabe)
                self.s[EINGABE].send_keys(Keys.ENTER)
                if tag:
                    self.assertEqual(self.s.meldung(), "")
                    self.assertEqual(
                        self.s.wert(ZURUECK),
                        f"{tag.day:02}.{tag.month:02}.{tag.year:04}")
                else:
                    self.assertEqual(self.s.meldung(), meldung)
                    self.assertEqual(self.s.wert(ZURUECK), "")

    def test_long_paste_stays_in_its_box(self):
        """10,000 characters pasted on a phone: the message quotes the
        start, readably, and breaks into lines inside its box."""
        faelle = [
            ("zero-width spaces", "1" + "\u200b" * 10000,
             "'1" + "‹U+200B›" * 5 + "…' ist kein Datum der Form JJJJ-MM-TT "
             "oder TT.MM.JJJJ."),
            ("one long word", "w" * 10000,
             "'" + "w" * 44 + "…' ist kein Datum der Form JJJJ-MM-TT oder "
             "TT.MM.JJJJ."),
        ]
        self.treiber.set_window_size(360, 780)
        for (regel, eingabe, meldung) in faelle:
            with self.subTest(regel=regel):
                self.s = Seite(self.treiber)
                self.s.einfuegen(GREG, eingabe)
                self.s[UMRECHNEN1].click()
                self.assertEqual(self.s.meldung(), meldung)
                box = self.s.meldung_element()
                links, rechts, innen, noetig, breite = self.treiber.execute_script(
                    "const e = arguments[0], r = e.getBoundingClientRect();"
                    "return [r.left, r.right, e.clientWidth, e.scrollWidth,"
                    " window.innerWidth];", box)
                self.assertLessEqual(noetig, innen)
                self.assertGreaterEqual(links, 0)
                self.assertLessEqual(rechts, breite)
                # Nor does the page get wider than the screen.
                self.assertTrue(self.treiber.execute_script(
                    "const d = document.documentElement;"
                    "return d.scrollWidth <= d.clientWidth;"))

    def test_calendar_button(self):
        """The browser's own calendar opens at the field's day; its choice,
        the range's ends too, fills the field in TT.MM.JJJJ."""
        if not MIT_KALENDER:
            self.assertNotIn(KALENDER, self.s.namen)
            return
        wahl = self.treiber.find_element(By.ID, "kalenderwahl")
        # The picker's day as it opens: the field's, or none for no day.
        for (getippt, offen) in [("17.12.2270", "2270-12-17"),
                                 ("2272-02-29", "2272-02-29"),
                                 ("31.02.2272", ""), ("", "")]:
            with self.subTest(getippt=getippt):
                self.s.datum_tippen(getippt)
                self.s[KALENDER].click()
                self.assertEqual(wahl.get_property("value"), offen)
                self.s[KALENDER].send_keys(Keys.ESCAPE)
        # The picker's choice, as the browser hands it to the page (its
        # pop-up is not part of the page that a driver could click); the
        # browser offers only days it finds valid there.
        for tag in [TIETAG, datetime.date(1, 1, 1),
                    datetime.date(9999, 12, 31)]:
            with self.subTest(gewaehlt=tag.isoformat()):
                self.s.datum_tippen("")
                self.s[KALENDER].click()
                self.s[KALENDER].send_keys(Keys.ESCAPE)
                vorher = self.s.wert(JEBEEM)
                self.assertEqual(self.treiber.execute_script(
                    "const w = arguments[0];"
                    "w.value = arguments[1];"
                    "const stand = [w.value, w.validity.valid];"
                    "w.dispatchEvent(new Event('change', {bubbles: true}));"
                    "return stand;", wahl, tag.isoformat()),
                    [tag.isoformat(), True])
                self.assertEqual(self.s.wert(GREG), tag.strftime("%d.%m.") +
                                 "%04d" % tag.year)
                self.assertEqual(self.s.fokus(), GREG)
                self.assertEqual(self.s.wert(JEBEEM), vorher)  # not yet
                self.s[GREG].send_keys(Keys.ENTER)
                self.assertEqual(self.s.wert(JEBEEM), orakel_jebeem(tag)[1])

    def test_reverse_from_pickers(self):
        faelle = [(1, 0, 0, 524), (15, 9, 9, 523), (6, 3, 3, 524),
                  (1, 0, 0, 0), (4, 9, 8, 2405), (14, 8, 1, 397),
                  (11, 2, 7, -29), (1, 0, 0, -1)]
        for (tag, m1, m2, jahr) in faelle:
            with self.subTest(datum=(tag, m1, m2, jahr)):
                self.s.waehlen(TAG, str(tag))
                self.s.waehlen(MONAT1, NAMEN[m1])
                self.s.waehlen(MONAT2, NAMEN[m2].lower())
                self.s.jahr_tippen(str(jahr))
                self.s[UMRECHNEN2].click()
                g = orakel_gregorianisch(tag, m1, m2, jahr)
                self.assertEqual(self.s.wert(ZURUECK),
                                 "%02d.%02d.%04d" % (g.day, g.month, g.year))

    def test_errors(self):
        faelle = [
            ("no name part selected", None, (1, None, None, 524),
             "Bitte beide Teile des Monatsnamens auswählen, den ersten und "
             "den zweiten."),
            ("second name part missing", None, (1, 3, None, 524),
             "Bitte beide Teile des Monatsnamens auswählen, den ersten und "
             "den zweiten."),
            ("after 31.12.9999", None, (5, 9, 8, 2405),
             "Das J'ebeem-Datum liegt außerhalb von 01.01.0001 bis "
             "31.12.9999."),
            ("empty day field", "", None,
             "Bitte einen gregorianischen Tag eingeben."),
            ("day beyond 31.12.9999", "01.01.10000", None,
             "'01.01.10000' liegt außerhalb von 01.01.0001 bis "
             "31.12.9999."),
        ]
        for (regel, datum, picker, meldung) in faelle:
            with self.subTest(regel=regel):
                self.s = Seite(self.treiber)
                self.s[UMRECHNEN1].click()  # results to keep
                self.s.t.execute_script(
                    "document.getElementById('gregorianisch-text').value="
                    "'vorher'")
                vorher = self.s.ergebnisse()
                if picker:
                    tag, m1, m2, jahr = picker
                    self.s.waehlen(TAG, str(tag))
                    self.s.waehlen(MONAT1, NAMEN[m1] if m1 is not None else "")
                    self.s.waehlen(MONAT2, NAMEN[m2].lower()
                                   if m2 is not None else "")
                    self.s.jahr_tippen(str(jahr))
                    self.s[UMRECHNEN2].click()
                else:
                    self.s.datum_tippen(datum)
                    self.s[UMRECHNEN1].click()
                self.assertEqual(self.s.meldung(), meldung)
                # The section's old result gives way to the message; the
                # other section's stays.
                if picker:
                    self.assertEqual(self.s.ergebnisse(), (vorher[0], ""))
                else:
                    self.assertEqual(self.s.ergebnisse(), ("", vorher[1]))
                # A later good conversion clears the message.
                self.s.datum_tippen("2272-04-30")
                self.s[UMRECHNEN1].click()
                self.assertEqual(self.s.meldung(), "")

    def test_no_stale_answer(self):
        """Conversions that fail for their own input after good ones (the
        window's table too): the message, the result the command would
        have written emptied, the other direction's result left."""
        for (richtung, eingabe, meldung) in eingefuegte_tage.fehlschlaege():
            with self.subTest(richtung=richtung, eingabe=eingabe):
                self.s = Seite(self.treiber)
                self.s.datum_tippen("30.04.2272")
                self.s[UMRECHNEN1].click()
                self.s[UMRECHNEN2].click()
                vorher = self.s.ergebnisse()
                self.assertEqual(vorher, (
                    "6. Vriha'vriha 524 nach der stummen Zeit",
                    "30.04.2272"))
                if richtung == "v":
                    self.s.datum_tippen(eingabe)
                    self.s[UMRECHNEN1].click()
                else:
                    tag, m1, m2, jahr = eingabe.split(" ")
                    self.s.waehlen(TAG, tag)
                    self.s.waehlen(MONAT1, "" if m1 == "-"
                                   else NAMEN[int(m1)])
                    self.s.waehlen(MONAT2, "" if m2 == "-"
                                   else NAMEN[int(m2)].lower())
                    self.s.jahr_tippen(jahr)
                    self.s[UMRECHNEN2].click()
                self.assertEqual(self.s.meldung(), meldung)
                self.assertEqual(self.s.ergebnisse(),
                                 ("", vorher[1]) if richtung == "v"
                                 else (vorher[0], ""))

    def test_year_field(self):
        """A year is read as typed, in any script's digits, or refused."""
        falsch = "Bitte ein J'ebeem-Jahr von \u221229 bis 2405 eingeben."
        faelle = [
            ("above the range", "5000", None),
            ("below the range", "-30", None),
            ("a lone minus", "-", None),
            ("empty", "", None),
            ("exponent", "1e3", None),
            ("decimal comma", "12,5", None),
            ("letter O for zero", "2O24", None),
            ("first year", "-29", "01.01.0001"),
            ("typographic minus", "\u221229", "01.01.0001"),
            ("en dash as minus", "\u201329", "01.01.0001"),
            ("full-width minus", "\uff0d29", "01.01.0001"),
            ("Arabic-Indic digits", "\u0665\u0662\u0664", "30.04.2272"),
            ("Persian digits", "\u06f5\u06f2\u06f4", "30.04.2272"),
            ("full-width digits", "\uff15\uff12\uff14", "30.04.2272"),
            # Five styles of mathematical digits stand in one run.
            ("double-struck digits", "\U0001d7dd\U0001d7da\U0001d7dc",
             "30.04.2272"),
            ("monospace digits", "\U0001d7fb\U0001d7f8\U0001d7fa",
             "30.04.2272"),
            ("blanks around", " 524 ", "30.04.2272"),
        ]
        for (regel, getippt, zurueck) in faelle:
            with self.subTest(regel=regel):
                if zurueck == "01.01.0001":
                    self.s.waehlen(TAG, "11")
                    self.s.waehlen(MONAT1, NAMEN[2])
                    self.s.waehlen(MONAT2, NAMEN[7].lower())
                else:
                    self.s.waehlen(TAG, "6")
                    self.s.waehlen(MONAT1, NAMEN[3])
                    self.s.waehlen(MONAT2, NAMEN[3].lower())
                self.s.t.execute_script(
                    "document.getElementById('gregorianisch-text').value="
                    "'vorher'")
                self.s.jahr_tippen(getippt)
                self.s[UMRECHNEN2].click()
                if zurueck:
                    self.assertEqual(self.s.meldung(), "")
                    self.assertEqual(self.s.wert(ZURUECK), zurueck)
                else:
                    self.assertEqual(self.s.meldung(), falsch)
                    self.assertEqual(self.s.wert(ZURUECK), "")
                    self.assertEqual(self.s.wert(JAHR), getippt)

    def test_message_in_view_on_phones(self):
        for breite, hoehe in [(320, 568), (360, 640)]:
            for knopf, vorbereiten in [
                    (UMRECHNEN1, lambda: self.s.datum_tippen("")),
                    (UMRECHNEN2, lambda: self.s.jahr_tippen("x"))]:
                with self.subTest(groesse=(breite, hoehe), knopf=knopf):
                    self.treiber.set_window_size(breite, hoehe)
                    self.s = Seite(self.treiber)
                    vorbereiten()
                    self.s[knopf].click()
                    meldung = self.s.meldung_element()
                    self.assertIsNotNone(meldung)
                    oben, unten, sicht = self.treiber.execute_script(
                        "const r = arguments[0].getBoundingClientRect();"
                        "return [r.top, r.bottom, window.innerHeight];",
                        meldung)
                    self.assertGreaterEqual(oben, 0)
                    self.assertLessEqual(unten, sicht + 1)  # subpixels

    def test_keyboard(self):
        t = self.treiber
        t.find_element(By.TAG_NAME, "h1").click()
        gesehen = []
        for _ in range(30):
            t.switch_to.active_element.send_keys(Keys.TAB)
            name = self.s.fokus()
            if not gesehen or gesehen[-1] != name:
                gesehen.append(name)
            if name == ZURUECK:
                break
        self.assertEqual(gesehen, REIHENFOLGE)

        # Enter on the focused forward button, Space on the reverse one.
        self.s[UMRECHNEN1].send_keys(Keys.ENTER)
        self.assertEqual(self.s.wert(JEBEEM),
                         "6. Vriha'vriha 524 nach der stummen Zeit")
        self.s[UMRECHNEN2].send_keys(Keys.SPACE)
        self.assertEqual(self.s.wert(ZURUECK), "30.04.2272")
        # Escape presses nothing; Enter in a field or list of a section
        # converts that section.
        leeren = ("document.getElementById('gregorianisch-text').value = '';"
                  "document.getElementById('jebeem-text').value = '';")
        t.execute_script(leeren)
        for name in (JAHR, TAG, MONAT1, GREG, UMRECHNEN1, UMRECHNEN2):
            self.s[name].send_keys(Keys.ESCAPE)
        self.assertEqual(self.s.ergebnisse(), ("", ""))
        self.s.waehlen(TAG, "2")
        for name in (JAHR, TAG, MONAT1, MONAT2):
            with self.subTest(enter=name):
                t.execute_script(leeren)
                self.s[name].send_keys(Keys.ENTER)
                self.assertEqual(self.s.wert(ZURUECK), "26.04.2272")
        t.execute_script(leeren)
        self.s[GREG].send_keys(Keys.ENTER)
        self.assertEqual(self.s.wert(JEBEEM),
                         "6. Vriha'vriha 524 nach der stummen Zeit")

    def test_day_field_described_by_its_hint(self):
        """A screen reader names the day field with the hint below it."""
        t = self.treiber
        hinweis = next(p for p in t.find_elements(By.CSS_SELECTOR, "p")
                       if p.text.startswith("Einfach ein Datum"))
        feld = self.s[GREG]
        self.assertGreaterEqual(hinweis.rect["y"],
                                feld.rect["y"] + feld.rect["height"])
        text = " ".join(hinweis.text.split())
        if MOTOR == "chromium":
            # Chromium's own accessibility tree, as screen readers get it.
            knoten = [k for k in t.execute_cdp_cmd(
                "Accessibility.getFullAXTree", {})["nodes"]
                if k.get("name", {}).get("value") == GREG
                and k.get("role", {}).get("value") == "textbox"]
            self.assertEqual(len(knoten), 1)
            beschreibung = knoten[0].get("description", {}).get("value", "")
        else:
            # The text of the elements the field's aria-describedby names,
            # as browsers compute a description from it.
            beschreibung = t.execute_script(
                "const ids = (arguments[0].getAttribute('aria-describedby')"
                " || '').split(/\\s+/).filter(Boolean);"
                "return ids.map((id) => document.getElementById(id))"
                ".filter(Boolean).map((e) => e.textContent).join(' ');",
                feld)
        self.assertEqual(" ".join(beschreibung.split()), text)

    def test_live_regions(self):
        self.s[UMRECHNEN1].click()
        status = self.treiber.find_element(By.CSS_SELECTOR, "[role=status]")
        self.assertEqual(status.get_attribute("textContent"),
                         "6. Vriha'vriha 524 nach der stummen Zeit")
        self.assertEqual(status.get_attribute("aria-live"), "polite")
        # The reverse result is announced too; a message takes the old
        # result's place there as well, so that no stale answer is read out.
        self.s[UMRECHNEN2].click()
        self.assertEqual(status.get_attribute("textContent"), "30.04.2272")
        self.s.datum_tippen("")
        self.s[UMRECHNEN1].click()
        self.assertEqual(self.s.meldung(),
                         "Bitte einen gregorianischen Tag eingeben.")
        self.assertEqual(status.get_attribute("textContent"), "")

    def test_phone_width_and_dark_mode(self):
        t = self.treiber
        t.set_window_size(360, 780)
        breite = t.execute_script("return window.innerWidth")
        self.assertLessEqual(breite, 360)
        self.assertLessEqual(t.execute_script(
            "return document.documentElement.scrollWidth"), breite)
        for name in REIHENFOLGE:
            rechts, hoch, breit = t.execute_script(
                "const r = arguments[0].getBoundingClientRect();"
                "return [r.right, r.height, r.width]", self.s[name])
            self.assertLessEqual(rechts, breite, name)
            # Targets for fingers: 44 px at least.
            self.assertGreaterEqual(hoch, 44, name)
            self.assertGreaterEqual(breit, 44, name)
        # At 320 px the J'ebeem result wraps instead of being cut.
        t.set_window_size(320, 640)
        self.s[UMRECHNEN1].click()
        ergebnis = self.s[JEBEEM]
        self.assertEqual(ergebnis.text,
                         "6. Vriha'vriha 524 nach der stummen Zeit")
        self.assertLessEqual(*t.execute_script(
            "return [arguments[0].scrollWidth, arguments[0].clientWidth]",
            ergebnis))
        self.assertLessEqual(t.execute_script(
            "return document.documentElement.scrollWidth"),
            t.execute_script("return window.innerWidth"))
        hell = t.execute_script(
            "return getComputedStyle(document.body).backgroundColor")
        t = browser("de-DE", 320, 640, dunkel=True)
        try:
            Seite(t)
            dunkel = t.execute_script(
                "return getComputedStyle(document.body).backgroundColor")
        finally:
            t.quit()
        self.assertNotEqual(hell, dunkel)


class SeiteExtrasTest(MitDeutschemBrowser):
    """Today, links, typed text, the month sheet, the Info part."""

    def oeffnen(self, anker=""):
        self.treiber.get("about:blank")
        self.treiber.get("file://" + SEITE + anker)
        WebDriverWait(self.treiber, 20).until(
            lambda t: t.find_element(By.TAG_NAME, "body")
            .get_attribute("data-bereit") == "ja")
        return Seite(self.treiber, laden=False)

    def blatt(self):
        t = self.treiber
        titel = t.find_element(By.ID, "blatt-titel").text
        zeilen = []
        for z in t.find_elements(By.CSS_SELECTOR, "#blatt-tabelle tbody tr"):
            # The converted day's row says so in words to screen readers
            # (the text they read), the other rows do not.
            wort = "umgerechneter Tag"
            self.assertEqual(wort in z.get_attribute("textContent"),
                             z.get_attribute("aria-current") is not None)
            zellen = [c.text.replace(wort, "").strip()
                      for c in z.find_elements(By.TAG_NAME, "td")]
            zeilen.append((zellen, z.get_attribute("aria-current")))
        return titel, zeilen

    def test_today_with_a_set_clock(self):
        s = self.oeffnen()
        # The page's clock set to 23:30 local time on 30.04.2272.
        self.treiber.execute_script(
            "const Echt = Date;"
            "const fest = new Echt(2272, 3, 30, 23, 30).getTime();"
            "window.Date = class extends Echt {"
            " constructor(...a) { a.length ? super(...a) : super(fest); }"
            " static now() { return fest; } };")
        s[HEUTE].click()
        self.assertEqual(s.wert(GREG), "30.04.2272")
        self.assertEqual(s.wert(JEBEEM),
                         "6. Vriha'vriha 524 nach der stummen Zeit")

    def test_links_keep_the_conversion(self):
        s = self.oeffnen("#2270-12-17")
        self.assertEqual(s.wert(JEBEEM),
                         "1. Nargo'nargo 524 nach der Stummen Zeit")
        # Days as people share them: %-encoded by the program that sent the
        # link (in capitals or not), in other scripts' digits, with the
        # marks right-to-left text brings along.
        vriha = "6. Vriha'vriha 524 nach der stummen Zeit"
        arabisch = "%D9%A3%D9%A0.%D9%A0%D9%A4.%D9%A2%D9%A2%D9%A7%D9%A2"
        faelle = [
            ("escaped ASCII", "#%32%32%37%32-04-30"),
            ("Arabic-Indic digits", "#" + arabisch),
            ("Arabic-Indic digits, small escapes", "#" + arabisch.lower()),
            ("Devanagari digits", "#%E0%A5%A9%E0%A5%A6.%E0%A5%A6%E0%A5%AA."
             "%E0%A5%A8%E0%A5%A8%E0%A5%AD%E0%A5%A8"),
            ("right-to-left mark before", "#%E2%80%8F" + arabisch),
            ("left-to-right mark after", "#2272-04-30%E2%80%8E"),
            ("escaped blank before", "#%2030.04.2272"),
            ("escaped J'ebeem link", "#j%3D6.3.3.524"),
        ]
        for (regel, anker) in faelle:
            with self.subTest(geteilt=regel):
                s = self.oeffnen(anker)
                self.assertEqual(s.meldung(), "")
                self.assertEqual(s.ergebnisse(), ("", "30.04.2272")
                                 if anker.startswith("#j") else (vriha, ""))
        # The page's own addresses of J'ebeem dates, the range's first day
        # in a year below zero among them.
        for (anker, zurueck) in [("#j=6.3.3.524", "30.04.2272"),
                                 ("#j=11.2.7.-29", "01.01.0001"),
                                 ("#j=15.9.9.523", "16.12.2270")]:
            with self.subTest(anker=anker):
                s = self.oeffnen(anker)
                self.assertEqual(s.meldung(), "")
                self.assertEqual(s.wert(ZURUECK), zurueck)
        # A day that does not exist: said as for the day typed, not shown
        # as a stale result.
        s = self.oeffnen("#2000-02-30")
        self.assertEqual(s.meldung(), "'30.02.2000' ist kein gültiges Datum.")
        self.assertEqual(s.ergebnisse(), ("", ""))
        # An address that is no link of the page's own is left alone, and
        # a broken %-escape stops nothing: the page still converts.
        for fremd in ["#quatsch", "#%FF"]:
            with self.subTest(anker=fremd):
                s = self.oeffnen(fremd)
                self.assertEqual(s.ergebnisse(), ("", ""))
                self.assertEqual(s.meldung(), "")
                s[UMRECHNEN1].click()
                self.assertEqual(s.wert(JEBEEM),
                                 "6. Vriha'vriha 524 nach der stummen Zeit")
        # A broken link of the page's own is said, in place of the result
        # shown before it.
        form = ("ist kein J'ebeem-Datum der Form #j=Tag.Teil.Teil.Jahr, "
                "z. B. #j=6.3.3.524.")
        faelle = [
            ("day out of range", "#j=99.3.3.524", "'#j=99.3.3.524' " + form),
            ("day past 15", "#j=16.0.0.1", "'#j=16.0.0.1' " + form),
            ("day zero", "#j=0.0.0.1", "'#j=0.0.0.1' " + form),
            ("year no number", "#j=1.0.0.x", "'#j=1.0.0.x' " + form),
            ("empty", "#j=", "'#j=' " + form),
            ("year out of range", "#j=6.3.3.9999",
             "Bitte ein J'ebeem-Jahr von \u221229 bis 2405 eingeben."),
            ("day too short", "#1.1.1",
             "'1.1.1' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."),
            ("stray percent", "#2272-04-30%",
             "'2272-04-30%' ist kein Datum der Form JJJJ-MM-TT oder "
             "TT.MM.JJJJ."),
            ("no such day", "#2272-02-31",
             "'31.02.2272' ist kein gültiges Datum."),
            # Links cut short or garbled on the way: what could be read is
            # quoted.
            ("cut in a character", "#%D9%A3%D9%A0.%D9%A0%D9%A4.%D9%A2%D9",
             "'\u0663\u0660.\u0660\u0664.%D9%A2%D9' ist kein Datum der "
             "Form JJJJ-MM-TT oder TT.MM.JJJJ."),
            ("escaped day beyond the month", "#%33%31.02.2272",
             "'31.02.2272' ist kein gültiges Datum."),
            ("year in Arabic-Indic digits", "#j=6.3.3.%D9%A5%D9%A2%D9%A4",
             "'#j=6.3.3.\u0665\u0662\u0664' " + form),
        ]
        for (regel, anker, meldung) in faelle:
            with self.subTest(regel):
                s = self.oeffnen(anker)
                self.assertEqual(s.meldung(), meldung)
                self.assertEqual(s.ergebnisse(), ("", ""))
        s = self.oeffnen("#j=6.3.3.524")
        self.treiber.get("file://" + SEITE + "#j=99.3.3.524")
        WebDriverWait(self.treiber, 5).until(lambda t: s.meldung())
        self.assertEqual(s.meldung(), "'#j=99.3.3.524' " + form)
        self.assertEqual(s.ergebnisse(), ("", ""))
        # Conversions go into the history; back shows the earlier one.
        s = self.oeffnen()
        s[UMRECHNEN1].click()
        self.assertTrue(self.treiber.current_url.endswith("#2272-04-30"))
        s.datum_tippen("2270-12-17")
        s[UMRECHNEN1].click()
        self.assertTrue(self.treiber.current_url.endswith("#2270-12-17"))
        self.treiber.back()
        WebDriverWait(self.treiber, 5).until(
            lambda t: s.wert(JEBEEM).startswith("6. Vriha"))

    def test_reload_shows_the_conversion(self):
        """Each conversion writes its address; a reload shows it again."""
        s = self.oeffnen()
        faelle = [
            ("back", lambda: (s.waehlen(TAG, "1"), s.waehlen(MONAT1, NAMEN[0]),
                              s.waehlen(MONAT2, NAMEN[1].lower()),
                              s[UMRECHNEN2].click()),
             "#j=1.0.1.524", {ZURUECK: "01.01.2271"}),
            ("forward", lambda: (s.datum_tippen("01.01.0001"),
                                 s[UMRECHNEN1].click()),
             "#0001-01-01", {GREG: "01.01.0001", JEBEEM: orakel_jebeem(
                 datetime.date(1, 1, 1))[1]}),
        ]
        for (richtung, umrechnen, anker, gezeigt) in faelle:
            with self.subTest(richtung=richtung):
                umrechnen()
                url = self.treiber.current_url
                self.assertEqual(url[url.find("#"):], anker)
                self.treiber.refresh()
                s = Seite(self.treiber, laden=False)
                self.assertEqual(s.meldung(), "")
                self.assertEqual({n: s.wert(n) for n in gezeigt}, gezeigt)

    def test_typed_jebeem_text(self):
        s = self.oeffnen()
        s[EINGABE].send_keys("15. Noctro\u2019noctro 523", Keys.ENTER)
        self.assertEqual(
            (s.wert(TAG), s.wert(MONAT1), s.wert(MONAT2), s.wert(JAHR)),
            ("15", "9", "9", "523"))
        self.assertEqual(s.wert(ZURUECK), "16.12.2270")
        self.assertEqual(s.wert(EINGABE), "")
        # Digits of other scripts and a true minus, as in the year field.
        s[EINGABE].send_keys("11. Menkha'haerth \u2212\u0662\u0669", Keys.ENTER)
        self.assertEqual(s.wert(ZURUECK), "01.01.0001")
        # Text typed before the lists were last set does not count: the
        # button converts what the lists show.
        s[EINGABE].send_keys("6. Vriha'vriha 524")
        s.waehlen(TAG, "15")
        s[UMRECHNEN2].click()
        self.assertEqual(s.wert(ZURUECK), "05.01.0001")
        # Enter in the text field converts its text, lists touched or not.
        s[EINGABE].send_keys(Keys.ENTER)
        self.assertEqual(s.wert(ZURUECK), "30.04.2272")
        self.assertEqual(s.wert(EINGABE), "")
        s[EINGABE].send_keys("15. Noctro'noctro 523")
        s.waehlen(TAG, "1")
        s[EINGABE].send_keys(Keys.ENTER)
        self.assertEqual(s.wert(ZURUECK), "16.12.2270")
        s[EINGABE].clear()
        s[EINGABE].send_keys("quatsch", Keys.ENTER)
        self.assertEqual(s.meldung(),
                         "'quatsch' ist kein J'ebeem-Datum der Form \"6. "
                         "Vriha'vriha 524 nach der stummen Zeit\".")
        self.assertEqual(s.wert(ZURUECK), "")

    def test_button_converts_typed_text(self):
        # Typed after the lists were set, by a link or by nothing yet, the
        # text is what the button converts, as Enter there does.
        for anker in ["#2272-04-30", ""]:
            with self.subTest(anker=anker):
                s = self.oeffnen(anker)
                s[EINGABE].send_keys("1. Nargo'nargo 524")
                s[UMRECHNEN2].click()
                self.assertEqual(s.meldung(), "")
                self.assertEqual(s.wert(ZURUECK), "17.12.2270")
                self.assertEqual(
                    (s.wert(TAG), s.wert(MONAT1), s.wert(MONAT2)),
                    ("1", "0", "0"))
        # A forward conversion after the typing sets the lists: they count.
        s[EINGABE].send_keys("1. Nargo'nargo 524")
        s[UMRECHNEN1].click()
        s[UMRECHNEN2].click()
        self.assertEqual(s.wert(ZURUECK), "30.04.2272")

    def test_month_sheet(self):
        aussen = "außerhalb von 01.01.0001 bis 31.12.9999"
        s = self.oeffnen("#2270-12-17")
        titel, zeilen = self.blatt()
        self.assertEqual(titel, "Nargo'nargo 524")
        self.assertEqual(len(zeilen), 15)
        self.assertEqual(zeilen[0], (["1.", "17.12.2270", "Samstag"], "date"))
        self.assertEqual(zeilen[14], (["15.", "31.12.2270", "Samstag"], None))
        self.assertEqual(
            self.treiber.find_element(By.ID, "blatt-tabelle")
            .get_attribute("role") or "table", "table")
        self.treiber.find_element(By.ID, "blatt-vor").click()
        self.assertEqual(self.blatt()[0], "Nargo'deihu 524")
        self.assertEqual(self.blatt()[1][0][0], ["1.", "01.01.2271", "Sonntag"])
        for _ in range(2):
            self.treiber.find_element(By.ID, "blatt-zurueck").click()
        self.assertEqual(self.blatt()[0], "Noctro'noctro 523")
        # Both ends of the range.
        self.oeffnen("#0001-01-01")
        titel, zeilen = self.blatt()
        self.assertEqual(titel, "Menkha'haerth -29")
        self.assertEqual(zeilen[9], (["10.", aussen, ""], None))
        self.assertEqual(zeilen[10], (["11.", "01.01.0001", "Montag"], "date"))
        self.oeffnen("#9999-12-31")
        titel, zeilen = self.blatt()
        self.assertEqual(titel, "Noctro'thalar 2405")
        self.assertEqual(zeilen[3], (["4.", "31.12.9999", "Freitag"], "date"))
        self.assertEqual(zeilen[4], (["5.", aussen, ""], None))
        # No way on past the ends of the range.
        self.assertFalse(
            self.treiber.find_element(By.ID, "blatt-vor").is_enabled())
        s = self.oeffnen("#0001-01-01")
        self.assertFalse(
            self.treiber.find_element(By.ID, "blatt-zurueck").is_enabled())
        # A refusal takes the sheet away with the result.
        blatt = self.treiber.find_element(By.ID, "blatt")
        for getippt in ["31.02.2272", ""]:
            with self.subTest(getippt=getippt):
                s.datum_tippen("2270-12-17")
                s[GREG].send_keys(Keys.ENTER)
                self.assertTrue(blatt.is_displayed())
                s.datum_tippen(getippt)
                s[GREG].send_keys(Keys.ENTER)
                self.assertNotEqual(s.meldung(), "")
                self.assertFalse(blatt.is_displayed(), "sheet still shown")

    def herunterladen(self):
        """Clicks the download button; gives the name and text of each file
        the page hands the browser (as the Blob it made), saving none."""
        t = self.treiber
        t.execute_script("""
            window.dateien = [];
            const blobs = new Map();
            const erzeugen = URL.createObjectURL.bind(URL);
            URL.createObjectURL = (b) => {
              const a = erzeugen(b);
              blobs.set(a, b);
              return a;
            };
            document.addEventListener("click", (e) => {
              if (!(e.target instanceof HTMLAnchorElement)) return;
              e.preventDefault();
              window.dateien.push({name: e.target.download,
                                   blob: blobs.get(e.target.href)});
            }, true);""")
        Seite(t, laden=False)[FANTASY].click()
        return t.execute_async_script("""
            const fertig = arguments[arguments.length - 1];
            Promise.all(window.dateien.map(async (d) => [
                d.name, d.blob.type, await d.blob.text()])).then(fertig);""")

    def test_fantasy_calendar_download(self):
        s = self.oeffnen()
        self.assertNotIn(FANTASY, s.namen)  # no day shown yet
        s[UMRECHNEN1].click()
        # The file jebeem --fantasy-calendar writes for the day shown.
        with open(FANTASY_2272_04_30, encoding="utf-8") as f:
            erwartet = f.read()
        self.assertEqual(self.herunterladen(),
                         [["jebeem-kalender.json", "application/json",
                           erwartet]])
        # Its current date is the day shown, as the format counts days.
        for tag in [datetime.date(1, 1, 1), TIETAG,
                    datetime.date(9999, 12, 31)]:
            with self.subTest(tag=tag.isoformat()):
                s = self.oeffnen("#" + tag.isoformat())
                [[_, _, text]] = self.herunterladen()
                (t, m1, m2, jahr), _ = orakel_jebeem(tag)
                d = json.loads(text)["dynamic_data"]
                self.assertEqual(
                    (d["year"], d["timespan"], d["day"], d["epoch"]),
                    (jahr, 10 * m1 + m2, t,
                     1500 * jahr + 15 * (10 * m1 + m2) + t - 1))
        # No file for a day refused.
        s.datum_tippen("31.02.2272")
        s[UMRECHNEN1].click()
        self.assertFalse(
            self.treiber.find_element(By.ID, "fantasy").is_displayed())

    def test_info_and_icon(self):
        self.oeffnen()
        t = self.treiber
        info = t.find_element(By.ID, "info")
        info.find_element(By.TAG_NAME, "summary").click()
        self.assertIn("Programm von Pellworth, basierend auf Daten und "
                      "Informationen von Garnivek", info.text)
        symbol = t.find_element(By.CSS_SELECTOR, "link[rel=icon]")
        self.assertTrue(symbol.get_attribute("href").startswith(
            "data:image/png;base64,iVBORw0KGgo"))


def zahlen(text):
    """The runs of digits in `text`, in any script, as ASCII."""
    ergebnis, lauf = [], ""
    for z in text:
        if z.isdigit():
            lauf += str(unicodedata.digit(z))
        elif lauf:
            ergebnis.append(lauf)
            lauf = ""
    return ergebnis + ([lauf] if lauf else [])


def schriften(text):
    """The scripts of the digits in `text`, each by its digit zero."""
    return {chr(ord(z) - unicodedata.digit(z)) for z in text if z.isdigit()}


class SprachenTest(unittest.TestCase):
    """The reverse result is a Gregorian date in every browser language,
    with the year in four digits of the language's own."""

    def test_locales(self):
        faelle = [("de-DE", "30.04.2272"), ("en-US", "04/30/2272"),
                  ("th-TH", None), ("fa-IR", None), ("ar-EG", None)]
        for (sprache, genau) in faelle:
            with self.subTest(sprache=sprache):
                treiber = browser(sprache)
                try:
                    s = Seite(treiber)
                    s[UMRECHNEN1].click()
                    s[UMRECHNEN2].click()
                    text = s.wert(ZURUECK)
                    if genau:
                        self.assertEqual(text, genau)
                    self.assertEqual(sorted(zahlen(text)),
                                     ["04", "2272", "30"], text)
                    s.waehlen(TAG, "1")
                    s.waehlen(MONAT1, NAMEN[0])
                    s.waehlen(MONAT2, NAMEN[0].lower())
                    s.jahr_tippen("0")
                    s[UMRECHNEN2].click()
                    text = s.wert(ZURUECK)
                    self.assertEqual(sorted(zahlen(text)),
                                     ["0118", "12", "19"], text)
                    # The zero that fills the year is of the date's digits.
                    self.assertEqual(len(schriften(text)), 1, text)
                    if sprache == "ar-EG":
                        self.assertIn("\u0660\u0661\u0661\u0668", text)
                    # The year field takes ASCII digits in every language.
                    s.jahr_tippen("524")
                    s[UMRECHNEN2].click()
                    self.assertEqual(sorted(zahlen(s.wert(ZURUECK))),
                                     ["12", "17", "2270"])
                finally:
                    treiber.quit()

    @unittest.skipUnless(MOTOR == "webkit",
                         "only WebKitGTK takes the plain C locale as its "
                         "language")
    def test_plain_c_locale(self):
        # A system without a language: WebKit hands the page "C", which is
        # no language tag.
        umgebung = {"LANG": "C.UTF-8", "LANGUAGE": "", "LC_ALL": "",
                    "LC_MESSAGES": ""}
        treiber = webkit.starten(None, umgebung=umgebung)
        try:
            s = Seite(treiber)
            s[UMRECHNEN1].click()
            s[UMRECHNEN2].click()
            self.assertEqual(s.meldung(), "")
            self.assertEqual(sorted(zahlen(s.wert(ZURUECK))),
                             ["04", "2272", "30"], s.wert(ZURUECK))
            self.assertTrue(treiber.current_url.endswith("#j=6.3.3.524"))
        finally:
            treiber.quit()


if __name__ == "__main__":
    if not SEITE:
        sys.exit(__doc__)
    unittest.main(verbosity=2)
