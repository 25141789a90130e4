#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The layers as the folders show them, and the includes and build paths
between them.

  tests/schichten_test.py [QUELLORDNER]

Every #include "..." of the project's own files names its file from the
project root ("calendar/jebeem.h"), and reaches only downward: calendar/
includes only itself; frontend/ the calendar; npm/ (the WebAssembly module
and the npm package) those two; cli/, ui/, windows/, wiki/ those two; web/ and
desktop/ those and npm/, never one another; tests/ and bench/ anything.
Includes of files the build makes (ui_*.h, *.moc, *.inc) are left out.

The CMake files reach the same way: a path from the project root
(${PROJECT_SOURCE_DIR}/web/..., ${CMAKE_SOURCE_DIR}/...) or up and over
(${CMAKE_CURRENT_SOURCE_DIR}/../web/..., ../web/...) into another folder
is held to the same rule; resources/ (icons, desktop entries, manual
pages) is data every front end may take.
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
    "npm": {"calendar", "frontend"},
    "wiki": {"calendar", "frontend"},
    "web": {"calendar", "frontend", "npm"},
    "desktop": {"calendar", "frontend", "npm"},
    # The resource scripts of the Windows programs.
    "resources": {"windows"},
}
UEBERALL = {"tests", "bench"}
# Data, not code: every front end's build may take from it.
DATEN = {"resources"}
# Reaches known and on their way out, each (file, folder). Once a reach is
# gone, its entry must go too.
BEKANNT = set()
ENDUNGEN = (".h", ".cpp", ".rc")
GENERIERT = re.compile(r"^(ui_[^/]+\.h|[^/]+\.moc|[^/]+\.inc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# A path in a CMake file that names a folder from the project root, or one
# reached by going up.
WURZELPFAD = re.compile(
    r"\$\{(?:PROJECT_SOURCE_DIR|CMAKE_SOURCE_DIR|JebeemDatum_SOURCE_DIR)\}"
    r"/([A-Za-z0-9_.-]+)/")
NACHBARPFAD = re.compile(r"(?:\$\{CMAKE_CURRENT_(?:SOURCE|LIST)_DIR\}/|[\s\"(])"
                         r"((?:\.\./)+)([A-Za-z0-9_.-]+)/")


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


def cmake_pfade():
    """(file, line, folder) for every path of a CMake file into a folder."""
    for ordner in sorted(DARUNTER.keys() | UEBERALL):
        for wurzel, unter, namen in os.walk(os.path.join(WURZEL, ordner)):
            unter[:] = sorted(u for u in unter if u != "node_modules")
            for name in sorted(namen):
                if name != "CMakeLists.txt" and not name.endswith(".cmake"):
                    continue
                pfad = os.path.join(wurzel, name)
                with open(pfad, encoding="utf-8") as f:
                    text = f.read()
                datei = os.path.relpath(pfad, WURZEL)
                for m in WURZELPFAD.finditer(text):
                    zeile = text.count("\n", 0, m.start()) + 1
                    yield datei, zeile, m.group(1)
                for m in NACHBARPFAD.finditer(text):
                    ziel = os.path.normpath(os.path.join(
                        wurzel, m.group(1), m.group(2)))
                    teile = os.path.relpath(ziel, WURZEL).split(os.sep)
                    if teile[0] != "..":
                        zeile = text.count("\n", 0, m.start()) + 1
                        yield datei, zeile, teile[0]


class Schichten(unittest.TestCase):
    def test_cmake_paths_reach_only_downward(self):
        gesehen = set()
        for datei, zeile, nach in cmake_pfade():
            von = datei.split(os.sep)[0]
            if (von in UEBERALL or nach == von or nach in DATEN
                    or nach not in DARUNTER):
                continue
            if (datei, nach) in BEKANNT:
                gesehen.add((datei, nach))
                continue
            with self.subTest(f"{datei}:{zeile}"):
                self.assertIn(nach, DARUNTER[von],
                              f"{datei}:{zeile}: greift von {von}/ nach "
                              f"{nach}/")
        self.assertEqual(BEKANNT - gesehen, set(),
                         "nicht mehr nötig, aus BEKANNT streichen")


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
