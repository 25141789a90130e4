#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every test of a build folder has a time limit of its own: a test that
hangs is ended and named, instead of holding the run for ctest's default
of 25 minutes.

    tests/zeitgrenzen_test.py CTEST BAU-ORDNER
"""
import json
import subprocess
import sys


def main():
    ctest, bau = sys.argv[1:3]
    liste = subprocess.run([ctest, "--show-only=json-v1", "--test-dir", bau],
                           capture_output=True, text=True, timeout=60,
                           check=True)
    ohne = []
    for test in json.loads(liste.stdout)["tests"]:
        grenzen = [p["value"] for p in test.get("properties", [])
                   if p["name"] == "TIMEOUT"]
        if not grenzen or float(grenzen[0]) <= 0:
            ohne.append(test["name"])
    if ohne:
        sys.exit("Tests ohne eigene Zeitgrenze (TIMEOUT):\n  " +
                 "\n  ".join(ohne))
    print("Alle Tests haben eine Zeitgrenze.")


if __name__ == "__main__":
    main()
