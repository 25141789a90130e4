# SPDX-License-Identifier: MIT
"""The tables beside this file (their heads say more), for the Python tests:
eingefuegte_tage.tsv and eingefuegte_jebeem_texte.tsv as (input, day or
None, message as the window and the page show it, message of jebeem), and
fehlschlaege.tsv."""
import datetime
import os
import re

PFAD = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                    "eingefuegte_tage.tsv")


def _zeichen(feld):
    return re.sub(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|\\)",
                  lambda m: "\\" if m[1] == "\\" else chr(int(m[1][1:], 16)),
                  feld)


def _zeilen(name):
    with open(os.path.join(os.path.dirname(PFAD), name),
              encoding="utf-8") as datei:
        for zeile in datei:
            zeile = zeile.rstrip("\n")
            if zeile and not zeile.startswith("#"):
                yield [_zeichen(s) for s in zeile.split("\t")]


def _fall(spalten):
    tag = None
    if re.fullmatch(r"\d{4}-\d\d-\d\d", spalten[1]):
        tag = datetime.date.fromisoformat(spalten[1])
    meldung = None if tag else spalten[1]
    jebeem = spalten[2] if len(spalten) > 2 else meldung
    return (spalten[0], tag, meldung, jebeem)


def lesen():
    """The Gregorian days of eingefuegte_tage.tsv."""
    return [_fall(s) for s in _zeilen("eingefuegte_tage.tsv")]


def jebeem_texte(jebeem=True):
    """The J'ebeem dates of eingefuegte_jebeem_texte.tsv, or (jebeem=False)
    its words for days near today."""
    return [_fall(s[1:]) for s in _zeilen("eingefuegte_jebeem_texte.tsv")
            if (s[0] == "r") == jebeem]


def fehlschlaege():
    """The rows of fehlschlaege.tsv: (direction "v" or "r", input,
    message)."""
    return [tuple(s[:3]) for s in _zeilen("fehlschlaege.tsv")]
