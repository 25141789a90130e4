#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in headless Chromium, driven by the controls' accessible names.

    tests/web/seite_test.py PFAD/jebeem-datum.html

Results are checked against a calculation of the test's own (Python's
date arithmetic and the calendar's closed form), not against the library.
"""
import datetime
import os
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select
from selenium.webdriver.support.ui import WebDriverWait

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
import chromium  # noqa: E402  (this folder's browser set-up)

SEITE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None

NAMEN = ["Nargo", "Deihu", "Menkha", "Vriha", "Auethn",
         "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"]
TIETAG = datetime.date(2270, 12, 17)

GREG = "Gregorianischer Tag"
UMRECHNEN1 = "Gregorianischen Tag umrechnen"
JEBEEM = "J'ebeem-Datum"
TAG = "J'ebeem-Tag"
MONAT1 = "Erster Teil des Monatsnamens"
MONAT2 = "Zweiter Teil des Monatsnamens"
JAHR = "J'ebeem-Jahr"
UMRECHNEN2 = "J'ebeem-Datum umrechnen"
ZURUECK = "Gregorianischer Tag des J'ebeem-Datums"
REIHENFOLGE = [GREG, UMRECHNEN1, JEBEEM, TAG, MONAT1, MONAT2, JAHR,
               UMRECHNEN2, ZURUECK]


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


def browser(sprache, breite=900, hoehe=1000):
    return chromium.starten(sprache, breite, hoehe)


class Seite:
    """The page as a user sees it, its controls found by accessible name."""

    def __init__(self, treiber):
        self.t = treiber
        self.t.get("file://" + SEITE)
        WebDriverWait(self.t, 20).until(
            lambda t: t.find_element(By.TAG_NAME, "body")
            .get_attribute("data-bereit") == "ja")
        self.namen = {}
        for e in self.t.find_elements(By.CSS_SELECTOR, "input, select, button"):
            self.namen[e.accessible_name] = e

    def __getitem__(self, name):
        return self.namen[name]

    def wert(self, name):
        return self[name].get_property("value")

    def datum_setzen(self, iso):
        self.t.execute_script(
            "arguments[0].value = arguments[1];"
            "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));"
            "arguments[0].dispatchEvent(new Event('change', {bubbles: true}));",
            self[GREG], iso)

    def waehlen(self, name, sichtbar):
        Select(self[name]).select_by_visible_text(sichtbar)

    def jahr_tippen(self, text):
        feld = self[JAHR]
        feld.click()
        feld.send_keys(Keys.CONTROL, "a")
        feld.send_keys(Keys.DELETE)
        if text:
            feld.send_keys(text)

    def meldung(self):
        return self.t.find_element(By.CSS_SELECTOR, "[role=alert]").text

    def ergebnisse(self):
        return self.wert(JEBEEM), self.wert(ZURUECK)

    def fokus(self):
        return self.t.switch_to.active_element.accessible_name


class SeiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.treiber = browser("de-DE")

    @classmethod
    def tearDownClass(cls):
        cls.treiber.quit()

    def setUp(self):
        self.treiber.set_window_size(900, 1000)
        self.s = Seite(self.treiber)

    def test_start_state(self):
        t = self.treiber
        self.assertEqual(t.title, "Datum nach J'ebeem-Datum")
        self.assertEqual(
            t.find_element(By.TAG_NAME, "html").get_attribute("lang"), "de")
        self.assertEqual(sorted(self.s.namen), sorted(REIHENFOLGE))
        self.assertEqual(self.s.wert(GREG), "2272-04-30")
        self.assertEqual(self.s[GREG].get_attribute("min"), "0001-01-01")
        self.assertEqual(self.s[GREG].get_attribute("max"), "9999-12-31")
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
                self.s.datum_setzen(tag.isoformat())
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
                self.assertEqual(self.s.wert(ZURUECK), "%02d.%02d.%d" % (
                    tag.day, tag.month, tag.year))
                self.assertEqual(self.s.wert(JEBEEM), text)
                self.assertEqual(self.s.meldung(), "")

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
                                 "%02d.%02d.%d" % (g.day, g.month, g.year))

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
             "Bitte einen gregorianischen Tag einstellen."),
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
                    self.s.datum_setzen(datum)
                    self.s[UMRECHNEN1].click()
                self.assertEqual(self.s.meldung(), meldung)
                self.assertEqual(self.s.ergebnisse(), vorher)
                # A later good conversion clears the message.
                self.s.datum_setzen("2272-04-30")
                self.s[UMRECHNEN1].click()
                self.assertEqual(self.s.meldung(), "")

    def test_year_bounds(self):
        self.assertEqual(self.s[JAHR].get_attribute("min"), "-29")
        self.assertEqual(self.s[JAHR].get_attribute("max"), "2405")
        faelle = [("5000", "2405"), ("2405", "2405"), ("-7", "-7"),
                  ("-100", "-29"), ("-", "-29"), ("", "-29"), ("0", "0"),
                  ("17", "17")]
        for (getippt, danach) in faelle:
            with self.subTest(getippt=getippt):
                self.s.jahr_tippen(getippt)
                self.s[UMRECHNEN2].send_keys("")  # focus leaves the field
                self.assertEqual(self.s.wert(JAHR), danach)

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
        # Enter elsewhere and Escape anywhere press no button.
        t.execute_script("document.getElementById('gregorianisch-text')"
                         ".value = ''")
        self.s.waehlen(TAG, "2")
        for name in (JAHR, JEBEEM, GREG):
            for taste in (Keys.ENTER, Keys.ESCAPE):
                self.s[name].send_keys(taste)
                self.assertEqual(self.s.wert(ZURUECK), "")
        self.s[UMRECHNEN1].send_keys(Keys.ESCAPE)
        self.assertEqual(self.s.wert(JEBEEM),
                         "6. Vriha'vriha 524 nach der stummen Zeit")

    def test_live_regions(self):
        self.s[UMRECHNEN1].click()
        status = self.treiber.find_element(By.CSS_SELECTOR, "[role=status]")
        self.assertEqual(status.get_attribute("textContent"),
                         "6. Vriha'vriha 524 nach der stummen Zeit")
        self.assertEqual(status.get_attribute("aria-live"), "polite")

    def test_phone_width_and_dark_mode(self):
        t = self.treiber
        t.set_window_size(360, 780)
        breite = t.execute_script("return window.innerWidth")
        self.assertLessEqual(breite, 360)
        self.assertLessEqual(t.execute_script(
            "return document.documentElement.scrollWidth"), breite)
        for name in REIHENFOLGE:
            rechts = t.execute_script(
                "return arguments[0].getBoundingClientRect().right", self.s[name])
            self.assertLessEqual(rechts, breite, name)
        hell = t.execute_script(
            "return getComputedStyle(document.body).backgroundColor")
        t.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        dunkel = t.execute_script(
            "return getComputedStyle(document.body).backgroundColor")
        t.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        self.assertNotEqual(hell, dunkel)


class EnglischerBrowserTest(unittest.TestCase):
    """The reverse result in the browser's own language."""

    def test_us_format(self):
        treiber = browser("en-US")
        try:
            s = Seite(treiber)
            s[UMRECHNEN1].click()
            s[UMRECHNEN2].click()
            self.assertEqual(s.wert(ZURUECK), "04/30/2272")
        finally:
            treiber.quit()


if __name__ == "__main__":
    if not SEITE:
        sys.exit(__doc__)
    unittest.main(verbosity=2)
