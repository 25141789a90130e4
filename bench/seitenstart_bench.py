#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The time from navigation to the first possible conversion (the page's
"bereit" mark, in ms from the start of the navigation) in Chromium, Firefox
ESR and WebKitGTK, in turns in one run: cold, each in a browser just
started; warm, the page loaded again in the same browser. Beside it, in
the same browsers, an empty page that sets the same mark at once: what
the browser spends on any page from disk. Prints the medians, the cold
cost over the empty page against its target (at most 40 ms in each
browser) and the page's size against its own (at most 100 KiB).

    bench/seitenstart_bench.py PFAD/jebeem-datum.html [DURCHGAENGE]
"""
import os
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "tests", "web"))
import chromium  # noqa: E402
import firefox  # noqa: E402
import webkit  # noqa: E402

MOTOREN = [("Chromium", chromium), ("Firefox", firefox), ("WebKit", webkit)]
ZIEL_MS = 40  # cold, over the empty page
ZIEL_KIB = 100
WARM = 5  # loads in the same browser after the cold one
LEER = ('<!DOCTYPE html><html lang="de"><meta charset="utf-8">'
        '<title>leer</title><script>performance.mark("bereit")</script>')


def bereit(treiber, adresse):
    """Navigates to `adresse`; the page's ready mark in ms."""
    treiber.get("about:blank")
    treiber.get(adresse)
    for _ in range(400):
        ms = treiber.execute_script(
            "const m = performance.getEntriesByName('bereit');"
            "return m.length ? m[0].startTime : null;")
        if ms is not None:
            return ms
        time.sleep(0.01)
    raise RuntimeError("Die Seite wurde nicht bereit.")


def messen(motor, adresse, kalt, warm):
    """One cold and WARM warm loads of `adresse` in a new browser."""
    treiber = motor.starten("de-DE", 900, 1000)
    try:
        kalt.append(bereit(treiber, adresse))
        for _ in range(WARM):
            warm.append(bereit(treiber, adresse))
    finally:
        treiber.quit()


def main():
    seite = os.path.abspath(sys.argv[1])
    durchgaenge = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.NamedTemporaryFile("w", suffix=".html") as leer:
        leer.write(LEER)
        leer.flush()
        ziele = {"Seite": "file://" + seite, "leer": "file://" + leer.name}
        zeiten = {(name, ziel, art): [] for name, _ in MOTOREN
                  for ziel in ziele for art in ("kalt", "warm")}
        for _ in range(durchgaenge):
            for name, motor in MOTOREN:
                for ziel, adresse in ziele.items():
                    messen(motor, adresse, zeiten[name, ziel, "kalt"],
                           zeiten[name, ziel, "warm"])
    m = {k: statistics.median(v) for k, v in zeiten.items()}
    kib = os.path.getsize(seite) / 1024
    print("Seite: %.1f KiB (Ziel höchstens %d KiB)" % (kib, ZIEL_KIB))
    print("Navigation bis zur ersten möglichen Umrechnung, Median aus %d "
          "(kalt) und %d (warm); in Klammern eine leere Seite:"
          % (durchgaenge, durchgaenge * WARM))
    for name, _ in MOTOREN:
        k = m[name, "Seite", "kalt"]
        mehr = k - m[name, "leer", "kalt"]
        print("  %-9s kalt %6.1f ms (%5.1f)  warm %6.1f ms (%5.1f)  "
              "kalt mehr als leer %5.1f ms, %s" % (
                  name + ":", k, m[name, "leer", "kalt"],
                  m[name, "Seite", "warm"], m[name, "leer", "warm"], mehr,
                  "Ziel erreicht" if mehr <= ZIEL_MS
                  else "über %d ms" % ZIEL_MS))


if __name__ == "__main__":
    main()
