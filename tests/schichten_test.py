#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The layers as the folders show them, and the includes between them.

  tests/schichten_test.py [QUELLORDNER]

Every #include "..." of the project's own files names its file from the
project root ("calendar/jebeem.h"), and reaches only downward: calendar/
includes only itself; frontend/ the calendar; cli/, ui/, windows/, web/ and
desktop/ those two and themselves, never one another; tests/ and bench/
anything.
Includes of files the build makes (ui_*.h, *.moc, *.inc) are left out.
"""
import os
import re
import sys
import unittest

WURZEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
if len(sys.argv) > 1 and os.path.isdir(sys.argv[1]):
    WURZEL = os.path.abspath(sys.argv.pop(1))

# What each folder may include, besides itself.
DARUNTER = {
    "calendar": set(),
    "frontend": {"calendar"},
    "cli": {"calendar", "frontend"},
    "ui": {"calendar", "frontend"},
    "windows": {"calendar", "frontend"},
    "web": {"calendar", "frontend"},
    "desktop": {"calendar", "frontend"},
    # The resource scripts of the Windows programs.
    "resources": {"windows"},
}
UEBERALL = {"tests", "bench"}
ENDUNGEN = (".h", ".cpp", ".rc")
# Written by the build: uic's forms, moc's files, tables, and the logging
# categories KDE's ecm_qt_declare_logging_category makes (*_debug.h).
GENERIERT = re.compile(
    r"^(ui_[^/]+\.h|[^/]+\.moc|[^/]+\.inc|[^/]+_debug\.h)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def includes():
    """(file, line, include) for every quoted include of the sources."""
    for ordner in sorted(DARUNTER.keys() | UEBERALL):
        for wurzel, unter, namen in os.walk(os.path.join(WURZEL, ordner)):
            unter[:] = sorted(u for u in unter if u != "node_modules")
            for name in sorted(namen):
                if not name.endswith(ENDUNGEN):
                    continue
                pfad = os.path.join(wurzel, name)
                with open(pfad, encoding="utf-8") as f:
                    text = f.read()
                datei = os.path.relpath(pfad, WURZEL)
                for m in INCLUDE.finditer(text):
                    zeile = text.count("\n", 0, m.start()) + 1
                    yield datei, zeile, m.group(1)


class Schichten(unittest.TestCase):
    def test_includes_name_their_folder_and_reach_only_downward(self):
        gefunden = 0
        for datei, zeile, include in includes():
            if GENERIERT.match(include):
                continue
            gefunden += 1
            wo = f"{datei}:{zeile}: {include}"
            with self.subTest(wo):
                self.assertTrue(os.path.isfile(os.path.join(WURZEL, include)),
                                f"{wo} ist kein Pfad ab der Projektwurzel")
                von = datei.split(os.sep)[0]
                nach = include.split("/")[0]
                if von not in UEBERALL and nach != von:
                    self.assertIn(nach, DARUNTER[von],
                                  f"{wo} greift von {von}/ nach {nach}/")
        self.assertGreater(gefunden, 0, "keine Includes gefunden")


if __name__ == "__main__":
    unittest.main()
