# SPDX-License-Identifier: MIT
"""The rows of bekannte_tage.tsv beside this file (its head says more), for
the Python tests: (Gregorian day, (tag, monat1, monat2, jahr), text,
origin, rule)."""
import datetime
import os

PFAD = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                    "bekannte_tage.tsv")


def lesen():
    tage = []
    with open(PFAD, encoding="utf-8") as datei:
        for zeile in datei:
            zeile = zeile.rstrip("\n")
            if not zeile or zeile.startswith("#"):
                continue
            tag, felder, text, herkunft, regel = zeile.split("\t")
            tage.append((datetime.date.fromisoformat(tag),
                         tuple(int(f) for f in felder.split()), text, herkunft,
                         regel))
    return tage
