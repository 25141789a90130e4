#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""jebeem --ics read by a real iCalendar parser and imported by a real
calendar client.

    tests/cli/kalender_test.py PFAD/jebeem
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import icalendar

JEBEEM = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None


def jebeem(*argumente, eingabe=None):
    return subprocess.run([JEBEEM, *argumente], input=eingabe,
                          capture_output=True, check=False)


def termine(jahr):
    lauf = jebeem("--ics", str(jahr))
    kalender = icalendar.Calendar.from_ical(lauf.stdout)
    return lauf, kalender, [k for k in kalender.walk("VEVENT")]


class KalenderdateiTest(unittest.TestCase):
    def test_a_whole_year(self):
        vorher = datetime.datetime.now(datetime.timezone.utc).replace(
            microsecond=0)
        lauf, kalender, ereignisse = termine(524)
        nachher = datetime.datetime.now(datetime.timezone.utc)
        self.assertEqual(lauf.returncode, 0)
        self.assertEqual(lauf.stderr, b"")
        self.assertEqual(kalender["VERSION"], "2.0")
        self.assertEqual(len(ereignisse), 1500)
        tage = [e["DTSTART"].dt for e in ereignisse]
        self.assertEqual(tage[0], datetime.date(2270, 12, 17))
        for e, tag in zip(ereignisse, tage):
            self.assertEqual(e["DTEND"].dt, tag + datetime.timedelta(days=1))
        self.assertEqual(tage, [tage[0] + datetime.timedelta(days=i)
                                for i in range(1500)])
        self.assertEqual(len({str(e["UID"]) for e in ereignisse}), 1500)
        # Every event is stamped (the standard asks it) with the time it
        # was written, in UTC.
        for e in ereignisse:
            stempel = e["DTSTAMP"].dt
            self.assertEqual(stempel.utcoffset(), datetime.timedelta(0))
            self.assertTrue(vorher <= stempel <= nachher, stempel)
        # Each title is what jebeem prints for that day.
        texte = jebeem(eingabe="".join(t.isoformat() + "\n" for t in tage)
                       .encode()).stdout.decode().splitlines()
        self.assertEqual([str(e["SUMMARY"]) for e in ereignisse], texte)
        self.assertEqual(str(ereignisse[0]["SUMMARY"]),
                         "1. Nargo'nargo 524 nach der Stummen Zeit")

    def test_file_format(self):
        text = jebeem("--ics", "524").stdout
        self.assertTrue(text.endswith(b"END:VCALENDAR\r\n"))
        zeilen = text.split(b"\r\n")[:-1]
        self.assertNotIn(b"\n", b"".join(zeilen))
        self.assertLessEqual(max(len(z) for z in zeilen), 75)
        # --ics=JAHR is --ics JAHR.
        def ohne_stempel(datei):
            return [z for z in datei.split(b"\r\n")
                    if not z.startswith(b"DTSTAMP:")]
        # (A plain comparison: a difference of 15,000 lines is no diff to
        # work out.)
        self.assertTrue(ohne_stempel(jebeem("--ics=524").stdout)
                        == ohne_stempel(text), "--ics=524")

    def test_the_same_day_keeps_its_uid(self):
        _, _, eins = termine(524)
        _, _, zwei = termine(524)
        self.assertEqual([str(e["UID"]) for e in eins],
                         [str(e["UID"]) for e in zwei])

    def test_years_at_the_ends_of_the_range(self):
        lauf, _, ereignisse = termine(2405)
        self.assertEqual(lauf.returncode, 0)
        self.assertEqual(len(ereignisse), 1474)
        self.assertEqual(ereignisse[-1]["DTSTART"].dt,
                         datetime.date(9999, 12, 31))
        self.assertNotIn("DTEND", ereignisse[-1])
        self.assertIn(b"26 Tage", lauf.stderr)
        lauf, _, ereignisse = termine(-29)
        self.assertEqual(ereignisse[0]["DTSTART"].dt, datetime.date(1, 1, 1))
        lauf = jebeem("--ics", "9999")
        self.assertEqual(lauf.returncode, 1)
        self.assertEqual(lauf.stdout, b"")
        self.assertEqual(jebeem("--ics", "zwei").returncode, 2)

    def test_a_calendar_client_imports_it_once(self):
        # khal's database on a memory file system where there is one: on a
        # busy disk its writes, each waited for, take the better part of a
        # minute.
        speicher = "/dev/shm"
        ordner = tempfile.mkdtemp(
            prefix="jebeem-khal-",
            dir=speicher if os.access(speicher, os.W_OK | os.X_OK) else None)
        try:
            kalender = os.path.join(ordner, "kalender")
            os.mkdir(kalender)
            einstellungen = os.path.join(ordner, "config")
            with open(einstellungen, "w", encoding="utf-8") as f:
                f.write(KHAL % kalender)
            datei = os.path.join(ordner, "jahr.ics")
            with open(datei, "wb") as f:
                f.write(jebeem("--ics", "524").stdout)
            khal = ["khal", "-c", einstellungen]
            # khal's cache in the scratch folder, not in the user's home.
            umgebung = dict(os.environ, XDG_DATA_HOME=ordner,
                            XDG_CACHE_HOME=ordner, XDG_CONFIG_HOME=ordner)
            for _ in range(2):  # a second import updates, not doubles
                subprocess.run(khal + ["import", "--batch", datei], check=True,
                               capture_output=True, env=umgebung)
                # One file a day; khal 0.11.4 (Debian 13) leaves its
                # scratch copies of the files it updates beside them,
                # which it does not read as events.
                self.assertEqual(len([n for n in os.listdir(kalender)
                                      if n.endswith(".ics")]), 1500)
            liste = subprocess.run(khal + ["list", "2272-04-30", "2272-04-30"],
                                   check=True, capture_output=True, text=True,
                                   env=umgebung)
            self.assertEqual(liste.stdout.count(
                "6. Vriha'vriha 524 nach der stummen Zeit"), 1, liste.stdout)
        finally:
            shutil.rmtree(ordner, ignore_errors=True)


KHAL = """[calendars]
[[jebeem]]
path = %s
type = calendar
[locale]
timeformat = %%H:%%M
dateformat = %%Y-%%m-%%d
longdateformat = %%Y-%%m-%%d
datetimeformat = %%Y-%%m-%%d %%H:%%M
longdatetimeformat = %%Y-%%m-%%d %%H:%%M
[default]
default_calendar = jebeem
"""

if __name__ == "__main__":
    if not JEBEEM:
        sys.exit(__doc__)
    unittest.main(verbosity=2)
