# SPDX-License-Identifier: MIT
"""The rows of eingefuegte_tage.tsv beside this file (its head says more),
for the Python tests: (input, day or None, message as the window and the
page show it, message of jebeem)."""
import datetime
import os
import re

PFAD = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                    "eingefuegte_tage.tsv")


def _zeichen(feld):
    return re.sub(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|\\)",
                  lambda m: "\\" if m[1] == "\\" else chr(int(m[1][1:], 16)),
                  feld)


def lesen():
    tage = []
    with open(PFAD, encoding="utf-8") as datei:
        for zeile in datei:
            zeile = zeile.rstrip("\n")
            if not zeile or zeile.startswith("#"):
                continue
            spalten = [_zeichen(s) for s in zeile.split("\t")]
            tag = None
            if re.fullmatch(r"\d{4}-\d\d-\d\d", spalten[1]):
                tag = datetime.date.fromisoformat(spalten[1])
            meldung = None if tag else spalten[1]
            jebeem = spalten[2] if len(spalten) > 2 else meldung
            tage.append((spalten[0], tag, meldung, jebeem))
    return tage
