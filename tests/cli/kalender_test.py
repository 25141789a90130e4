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
        # Every day an all-day event, the last one an instant at 09:00 UTC:
        # no date names the day after it.
        for e in ereignisse[:-1]:
            self.assertEqual(e["DTEND"].dt - e["DTSTART"].dt,
                             datetime.timedelta(days=1))
        self.assertEqual(ereignisse[-2]["DTSTART"].dt,
                         datetime.date(9999, 12, 30))
        self.assertEqual(ereignisse[-1]["DTSTART"].dt,
                         datetime.datetime(9999, 12, 31, 9, 0, 0,
                                           tzinfo=datetime.timezone.utc))
        self.assertEqual(ereignisse[-1]["DURATION"].dt, datetime.timedelta(0))
        self.assertNotIn("DTEND", ereignisse[-1])
        self.assertEqual(str(ereignisse[-1]["SUMMARY"]),
                         "4. Noctro'thalar 2405 nach der stummen Zeit")
        self.assertIn(b"26 Tage", lauf.stderr)
        lauf, _, ereignisse = termine(-29)
        self.assertEqual(ereignisse[0]["DTSTART"].dt, datetime.date(1, 1, 1))
        lauf = jebeem("--ics", "9999")
        self.assertEqual(lauf.returncode, 1)
        self.assertEqual(lauf.stdout, b"")
        self.assertEqual(jebeem("--ics", "zwei").returncode, 2)

    def test_libical_reads_every_event(self):
        """libical, the reader of GNOME Calendar and Evolution, finds every
        day's event, each ending after it starts, and no error."""
        try:
            import gi
            gi.require_version("ICalGLib", "3.0")
            from gi.repository import ICalGLib
        except (ImportError, ValueError):
            self.fail("libical für Python fehlt (Debian-Pakete "
                      "gir1.2-ical-3.0 und python3-gi)")
        art = ICalGLib.ComponentKind.VEVENT_COMPONENT
        for (jahr, anzahl, erster, letzter) in [
                (524, 1500, "22701217", "22750124"),
                (2405, 1474, "99951219", "99991231T090000Z"),
                (-29, 1085, "00010101", "00031221")]:
            with self.subTest(jahr=jahr):
                text = jebeem("--ics", str(jahr)).stdout.decode()
                kalender = ICalGLib.Component.new_from_string(text)
                self.assertIsNotNone(kalender)
                self.assertEqual(kalender.count_errors(), 0)
                tage = []
                e = kalender.get_first_component(art)
                while e:
                    beginn, ende = e.get_dtstart(), e.get_dtend()
                    # (the last day an instant: its end is its start)
                    self.assertIn(ICalGLib.Time.compare(beginn, ende),
                                  (0,) if beginn.as_ical_string()
                                  == "99991231T090000Z" else (-1,),
                                  e.as_ical_string())
                    tage.append(beginn.as_ical_string())
                    e = kalender.get_next_component(art)
                self.assertEqual((len(tage), tage[0], tage[-1]),
                                 (anzahl, erster, letzter))

    def test_a_calendar_client_imports_it_once(self):
        """khal imports every year whole, the last one too, and a second
        import updates its events rather than doubling them; the last day
        is found in zones east and west of UTC."""
        for (jahr, anzahl, tag, titel) in [
                (524, 1500, "2272-04-30",
                 "6. Vriha'vriha 524 nach der stummen Zeit"),
                (2405, 1474, "9999-12-30",
                 "3. Noctro'thalar 2405 nach der stummen Zeit")]:
            with self.subTest(jahr=jahr):
                self.khal_importiert(jahr, anzahl, tag, titel)

    def khal_importiert(self, jahr, anzahl, tag, titel):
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
                f.write(jebeem("--ics", str(jahr)).stdout)
            if not shutil.which("khal"):
                self.fail("khal fehlt (Debian-Paket khal)")
            khal = ["khal", "-c", einstellungen]
            # khal's cache in the scratch folder, not in the user's home.
            umgebung = dict(os.environ, XDG_DATA_HOME=ordner,
                            XDG_CACHE_HOME=ordner, XDG_CONFIG_HOME=ordner)
            for _ in range(2):  # a second import updates, not doubles
                lauf = subprocess.run(khal + ["import", "--batch", datei],
                                      capture_output=True, env=umgebung,
                                      timeout=240, check=False)
                self.assertEqual(lauf.returncode, 0, lauf.stderr[-2000:])
                # One file a day; khal 0.11.4 (Debian 13) leaves its
                # scratch copies of the files it updates beside them,
                # which it does not read as events.
                self.assertEqual(len([n for n in os.listdir(kalender)
                                      if n.endswith(".ics")]), anzahl)
            liste = subprocess.run(khal + ["list", tag, tag],
                                   check=True, capture_output=True, text=True,
                                   env=umgebung, timeout=60)
            self.assertIn(titel, liste.stdout)
            if jahr == 2405:
                self.khal_findet_den_letzten_tag(ordner, kalender, umgebung)
        finally:
            shutil.rmtree(ordner, ignore_errors=True)


    def khal_findet_den_letzten_tag(self, ordner, kalender, umgebung):
        # The last day, found by its title and by "nach der stummen" (which
        # sorts it among the others) in the user's zone (khal cannot list
        # up to 31.12.9999: it asks for the day after).
        for zone, zeit in [("UTC", "9999-12-31 09:00"),
                           ("Europe/Berlin", "9999-12-31 10:00"),
                           ("Pacific/Kiritimati", "9999-12-31 23:00"),
                           ("America/New_York", "9999-12-31 04:00")]:
            with self.subTest(zone=zone):
                einstellungen = os.path.join(ordner, "config-" +
                                             zone.replace("/", "-"))
                with open(einstellungen, "w", encoding="utf-8") as f:
                    f.write((KHAL % kalender).replace(
                        "[locale]\n", "[locale]\n" + ZONE % (zone, zone)))
                for suche, anzahl in [("4. Noctro'thalar 2405", 1),
                                      ("nach der stummen", 1474)]:
                    # (one line an event: khal wraps at the terminal's width)
                    lauf = subprocess.run(
                        ["khal", "-c", einstellungen, "search", "--format",
                         "{start}|{end}|{title}", suche],
                        capture_output=True, text=True,
                        env=dict(umgebung, COLUMNS="500"), timeout=120,
                        check=False)
                    self.assertEqual(lauf.returncode, 0, lauf.stderr[-2000:])
                    zeilen = lauf.stdout.splitlines()
                    self.assertEqual(len(zeilen), anzahl)
                    self.assertEqual(
                        [z for z in zeilen if "4. Noctro'thalar 2405" in z],
                        [f"{zeit}|{zeit}|4. Noctro'thalar 2405 nach der "
                         "stummen Zeit"])


ZONE = """local_timezone = %s
default_timezone = %s
"""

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
