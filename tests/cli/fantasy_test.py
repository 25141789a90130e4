#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""jebeem --fantasy-calendar read as Fantasy-Calendar reads its JSON: the
days counted from the file's years, months and week, without the
program's own arithmetic, against the dates jebeem prints.

    tests/cli/fantasy_test.py PFAD/jebeem

The file for 30.04.2272 is kept byte for byte in
tests/cli/fantasy-calendar-2272-04-30.json; after a deliberate change of
the file, write it anew with `jebeem --fantasy-calendar 2272-04-30`.
"""
import datetime
import json
import os
import random
import re
import subprocess
import sys
import unittest

JEBEEM = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None
GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                      "fantasy-calendar-2272-04-30.json")


def jebeem(*argumente, eingabe=None, umgebung=None):
    return subprocess.run([JEBEEM, *argumente], input=eingabe,
                          capture_output=True, check=False,
                          env=dict(os.environ, **(umgebung or {})))


def datei(*argumente, **k):
    lauf = jebeem("--fantasy-calendar", *argumente, **k)
    assert lauf.returncode == 0 and lauf.stderr == b"", lauf
    return lauf.stdout


DATUM = re.compile(r"(\d+)\. (\S+) (-?\d+) nach der [Ss]tummen Zeit")


def jebeem_daten(tage):
    """What jebeem prints for each Gregorian day, as (day, month name,
    year)."""
    zeilen = jebeem(eingabe="".join(t.isoformat() + "\n" for t in tage)
                    .encode()).stdout.decode().splitlines()
    assert len(zeilen) == len(tage)
    daten = []
    for zeile in zeilen:
        m = DATUM.fullmatch(zeile)
        assert m, zeile
        daten.append((int(m[1]), m[2], int(m[3])))
    return daten


class Lesart:
    """A Fantasy-Calendar file as the format defines its days: a year is
    its timespans in order; with settings.year_zero_exists the years run
    ..., -1, 0, 1, ..., else there is no year 0; a day's epoch counts the
    days from day 1 of the first timespan of year 0 (or 1 without a year 0),
    so that a date's epoch is the lengths of the timespans before it plus
    its day - 1; the week day of an epoch is
    (epoch + first_day - 1) mod the week's length, counted from 1. Only
    what this calendar uses: months of interval 1, no leap days."""

    def __init__(self, text):
        self.json = json.loads(text)
        jahr = self.json["static_data"]["year_data"]
        self.monate = jahr["timespans"]
        for m in self.monate:
            assert m["type"] == "month" and m["interval"] == 1, m
        assert jahr["leap_days"] == []
        self.woche = len(jahr["global_week"])
        self.erster_tag = jahr["first_day"]
        self.jahr_null = self.json["static_data"]["settings"].get(
            "year_zero_exists", False)
        self.jahreslaenge = sum(m["length"] for m in self.monate)

    def jahreszahl(self, jahr):
        """The year as the epoch counts it: year 1 is the first without a
        year 0."""
        return jahr if self.jahr_null or jahr <= 0 else jahr - 1

    def epoche(self, jahr, monat, tag):
        return (self.jahreszahl(jahr) * self.jahreslaenge +
                sum(m["length"] for m in self.monate[:monat]) + tag - 1)

    def datum(self, epoche):
        """(year, timespan index, day) of an epoch."""
        gezaehlt, rest = divmod(epoche, self.jahreslaenge)
        jahr = gezaehlt if self.jahr_null or gezaehlt < 0 else gezaehlt + 1
        for monat, m in enumerate(self.monate):
            if rest < m["length"]:
                return jahr, monat, rest + 1
            rest -= m["length"]
        raise AssertionError(epoche)

    def wochentag(self, epoche):
        return (epoche + self.erster_tag - 1) % self.woche + 1

    def aktuell(self):
        d = self.json["dynamic_data"]
        return d["year"], d["timespan"], d["day"]


# Days whose J'ebeem dates tell a misplaced year or month: the tie day,
# the last day before it, the first and last supported days, and random
# ones.
ZUFALL = random.Random(32)
BEZUGSTAG = datetime.date(2270, 12, 17)
ERSTER, LETZTER = datetime.date(1, 1, 1), datetime.date(9999, 12, 31)
TAGE = [BEZUGSTAG, BEZUGSTAG - datetime.timedelta(days=1), ERSTER, LETZTER,
        datetime.date(2272, 4, 30)] + [
            ERSTER + datetime.timedelta(
                days=ZUFALL.randrange((LETZTER - ERSTER).days + 1))
            for _ in range(3000)]


class FantasyCalendarTest(unittest.TestCase):
    def test_every_day_by_the_files_own_count(self):
        # For files written for days across the range, each day of TAGE
        # found by counting from the file's current date gets the date
        # jebeem gives it.
        erwartet = jebeem_daten(TAGE)
        for heute in TAGE[:5] + TAGE[-3:]:
            with self.subTest(heute=heute.isoformat()):
                lesart = Lesart(datei(heute.isoformat()))
                jetzt = lesart.epoche(*lesart.aktuell())
                self.assertEqual(lesart.json["dynamic_data"]["epoch"], jetzt)
                for tag, soll in zip(TAGE, erwartet):
                    jahr, monat, tag_im_monat = lesart.datum(
                        jetzt + (tag - heute).days)
                    ist = (tag_im_monat, lesart.monate[monat]["name"], jahr)
                    self.assertEqual(ist, soll, tag.isoformat())

    def test_years_turn_where_jebeem_turns_them(self):
        # The last day of a year and the first of the next, around year 0
        # (which the file counts) and at the tie day, read from one file.
        lesart = Lesart(datei("2272-04-30"))
        jetzt = lesart.epoche(*lesart.aktuell())
        heute = datetime.date(2272, 4, 30)
        for jahr in (-28, 0, 1, 524, 2405):
            erster = datetime.date.fromisoformat(jebeem(
                "-r", f"1. Nargo'nargo {jahr}").stdout.decode().strip())
            tage = [erster - datetime.timedelta(days=1), erster]
            erwartet = jebeem_daten(tage)
            self.assertEqual(erwartet[1], (1, "Nargo'nargo", jahr))
            for tag, soll in zip(tage, erwartet):
                j, m, t = lesart.datum(jetzt + (tag - heute).days)
                self.assertEqual((t, lesart.monate[m]["name"], j), soll)

    def test_the_months_and_the_week(self):
        lesart = Lesart(datei("2272-04-30"))
        # The 100 months in jebeem's order: the months that begin every 15
        # days from a year's first day.
        namen = [n for _, n, _ in jebeem_daten(
            [BEZUGSTAG + datetime.timedelta(days=15 * i) for i in range(100)])]
        self.assertEqual([m["name"] for m in lesart.monate], namen)
        self.assertEqual(namen[:3], ["Nargo'nargo", "Nargo'deihu",
                                     "Nargo'menkha"])
        self.assertEqual(namen[-1], "Noctro'noctro")
        self.assertEqual({m["length"] for m in lesart.monate}, {15})
        self.assertEqual(lesart.jahreslaenge, 1500)
        # A week as long as a month: whatever year a tool counts from,
        # every month starts on the week's first day, and the day's column
        # is its day of the month.
        self.assertEqual(lesart.json["static_data"]["year_data"][
            "global_week"], [str(i) for i in range(1, 16)])
        for jahr in (-29, 0, 1, 524):
            for monat in range(100):
                for tag in (1, 15):
                    self.assertEqual(
                        lesart.wochentag(lesart.epoche(jahr, monat, tag)), tag)
        era = lesart.json["static_data"]["eras"]
        self.assertEqual([e["name"] for e in era], ["nach der stummen Zeit"])

    def test_the_current_date(self):
        # The given day in any form jebeem reads, or today.
        for argumente, umgebung, soll in [
                (["2270-12-17"], {}, (524, 0, 1)),
                (["17.12.2270"], {}, (524, 0, 1)),
                (["2272-04-30"], {}, (524, 33, 6)),
                (["-r", "6. Vriha'vriha 524"], {}, (524, 33, 6)),
                ([], {"JEBEEM_HEUTE": "2270-12-16"}, (523, 99, 15)),
                (["heute"], {"JEBEEM_HEUTE": "2272-04-30"}, (524, 33, 6)),
                (["morgen"], {"JEBEEM_HEUTE": "2272-04-30"}, (524, 33, 7)),
                (["01.01.0001"], {}, (-29, 27, 11)),
                (["9999-12-31"], {}, (2405, 98, 4))]:
            with self.subTest(argumente=argumente, umgebung=umgebung):
                lesart = Lesart(datei(*argumente, umgebung=umgebung))
                self.assertEqual(lesart.aktuell(), soll)
                self.assertEqual(lesart.json["dynamic_data"]["epoch"],
                                 lesart.epoche(*soll))
        # Today, by the clock, is the day jebeem names today.
        for _ in range(3):  # again if midnight passed between the calls
            lesart = Lesart(datei())
            tag, name, jahr = jebeem_daten([datetime.date.today()])[0]
            if lesart.aktuell() == (jahr, [m["name"] for m in lesart.monate]
                                    .index(name), tag):
                break
        else:
            self.fail(lesart.aktuell())

    def test_calendarium_reads_the_date_and_week(self):
        # Calendarium's importer: weekdays from global_week, the first week
        # day first_day - 1 (0-based), months from timespans, the current
        # date from dynamic_data (year, timespan as month, day).
        lesart = Lesart(datei("2272-04-30"))
        jahr = lesart.json["static_data"]["year_data"]
        self.assertEqual(max(jahr["first_day"] - 1, 0), 0)
        self.assertIs(jahr["overflow"], True)
        d = lesart.json["dynamic_data"]
        self.assertEqual((max(1, d["year"]), d["timespan"], d["day"]),
                         (524, 33, 6))

    def test_yearly_events(self):
        """"Jahresbeginn" and the tie day's anniversary, each on 1.
        Nargo'nargo of every year by the format's conditions ("Month" and
        "Day", operator "0": exactly) alone: no date of their own, whose
        year the importers would count each in their own way."""
        lesart = Lesart(datei("2272-04-30"))
        ereignisse = lesart.json["events"]
        self.assertEqual([e["name"] for e in ereignisse],
                         ["Jahresbeginn", "Jahrestag des Bezugstags"])
        for e in ereignisse:
            with self.subTest(name=e["name"]):
                daten = e["data"]
                self.assertEqual(daten["date"], [])
                self.assertFalse(daten["has_duration"])
                self.assertFalse(daten["limited_repeat"])
                self.assertEqual(daten["conditions"], [
                    ["Month", "0", ["0"]], ["&&"], ["Day", "0", ["1"]]])
                self.assertEqual(e["event_category_id"], -1)
                # Month index 0, day 1: what jebeem calls the first day of
                # a year, in the years around year 0 and the tie day.
                monat = int(daten["conditions"][0][2][0])
                tag = int(daten["conditions"][2][2][0])
                self.assertEqual(lesart.monate[monat]["name"], "Nargo'nargo")
                for jahr in (-28, 0, 1, 524, 2405):
                    erster = datetime.date.fromisoformat(jebeem(
                        "-r", f"1. Nargo'nargo {jahr}").stdout.decode()
                        .strip())
                    jetzt = lesart.epoche(*lesart.aktuell())
                    am = lesart.datum(jetzt + (erster - datetime.date(
                        2272, 4, 30)).days)
                    self.assertEqual(am, (jahr, monat, tag))
        # The tie day's anniversary names the tie day as jebeem does.
        self.assertIn("Der 17.12.2270 ist der %s." % jebeem(
            "2270-12-17").stdout.decode().strip(),
            ereignisse[1]["description"])
        self.assertEqual(lesart.json["categories"], [])

    def test_the_same_day_gives_the_same_bytes(self):
        with open(GOLDEN, "rb") as f:
            golden = f.read()
        self.assertEqual(datei("2272-04-30").decode(), golden.decode())
        for argumente, umgebung in [
                (["30.4.2272"], {}), (["  2272-04-30 "], {}),
                (["heute"], {"JEBEEM_HEUTE": "2272-04-30"}),
                ([], {"JEBEEM_HEUTE": "30.04.2272", "TZ": "Pacific/Kiritimati",
                      "LC_ALL": "C"}),
                (["gestern"], {"JEBEEM_HEUTE": "2272-05-01"}),
                (["-r", "6. vriha’vriha 524 nach der stummen Zeit"], {})]:
            with self.subTest(argumente=argumente, umgebung=umgebung):
                self.assertEqual(datei(*argumente, umgebung=umgebung), golden)

    def test_refused_days_leave_no_file(self):
        for argumente, code, meldung in [
                (["2272-13-01"], 1, "'2272-13-01' ist kein gültiges Datum."),
                (["quatsch"], 1, "'quatsch' ist kein Datum der Form "
                 "JJJJ-MM-TT oder TT.MM.JJJJ."),
                (["0000-12-31"], 1, "'0000-12-31' liegt außerhalb von "
                 "01.01.0001 bis 31.12.9999."),
                (["-r", "1. Nargo'nargo 2406"], 1, "'1. Nargo'nargo 2406' "
                 "ergibt einen Tag außerhalb von 01.01.0001 bis 31.12.9999."),
                (["-r", "16. Nargo'nargo 524"], 1, None),
                ([" "], 1, "Ein Argument enthält nur Leerraum."),
                (["2272-04-30", "2272-05-01"], 2, "--fantasy-calendar nimmt "
                 "einen einzigen Tag als aktuellen.\nMehr mit: jebeem --help"),
                (["-m"], 2, "--fantasy-calendar und -m lassen sich nicht "
                 "verbinden.\nMehr mit: jebeem --help"),
                (["-r"], 2, "--fantasy-calendar -r braucht ein "
                 "J'ebeem-Datum.\nMehr mit: jebeem --help"),
                (["--ics", "524"], 2, "--ics steht allein, mit dem Jahr als "
                 "Argument.\nMehr mit: jebeem --help"),
                (["-"], 2, "- steht allein: es liest die Eingaben von der "
                 "Standardeingabe.\nMehr mit: jebeem --help")]:
            with self.subTest(argumente=argumente):
                lauf = jebeem("--fantasy-calendar", *argumente)
                self.assertEqual(lauf.returncode, code)
                self.assertEqual(lauf.stdout, b"")
                fehler = lauf.stderr.decode()
                self.assertTrue(fehler.startswith("jebeem: "), fehler)
                if meldung:
                    self.assertEqual(fehler, f"jebeem: {meldung}\n")
        # Today out of range, by JEBEEM_HEUTE.
        lauf = jebeem("--fantasy-calendar",
                      umgebung={"JEBEEM_HEUTE": "10000-01-01"})
        self.assertEqual((lauf.returncode, lauf.stdout), (1, b""))
        self.assertTrue(lauf.stderr.startswith(b"jebeem: JEBEEM_HEUTE: "))


if __name__ == "__main__":
    if not JEBEEM:
        sys.exit(__doc__)
    unittest.main(verbosity=2)
