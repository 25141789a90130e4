#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Renews the README's picture of the Plasma clock: the real plasmashell
of the Plasma installed (5.27 on Debian 12, 6 on Debian 13) with kwin_x11
under Xvfb, as the test in tests/desktop/plasmauhr_test.py starts it, the
plugin from the build switched on in the clock, the clock's popup opened
by a click on 30.04.2272 ("6. Vriha'vriha 524"). Writes
docs/plasma-<version>.png (the popup and the panel under it).

  scripts/plasmafoto.py [BAUORDNER]     (default build/make)"""
import datetime
import os
import re
import subprocess
import sys
import time

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(WURZEL, "tests", "desktop"))
import plasmauhr  # noqa: E402

TAG = datetime.date(2272, 4, 30)


def innen(plugins):
    with plasmauhr.Desktop(plugins, TAG) as d:
        d.module_einschalten(["jebeemdatum"])
        time.sleep(2)
        breite, hoehe = d.bildschirmgroesse()
        bild = plasmauhr.Bildschirm(d, "leiste")
        unten = bild.woerter_in((breite // 2, hoehe - hoehe // 10,
                                 breite // 2, hoehe // 10))
        zeit = max((w for w in unten if re.fullmatch(r"\d\d:\d\d", w[0])),
                   key=lambda w: w[2], default=None)
        if zeit is None:
            sys.exit("Die Uhr in der Leiste ist nicht zu sehen.")
        d.klicken(zeit[1] + zeit[3] // 2, zeit[2] + zeit[4])
        d.zeigen(10, 10)
        time.sleep(3)
        roh = os.path.join(d.ordner, "ganz.png")
        d.foto(roh)
        ziel = os.path.join(WURZEL, "docs", f"plasma-{d.version}.png")
        # The screen's lower right part: the popup and the clock under it.
        links, oben = breite * 35 // 100, hoehe * 33 // 100
        subprocess.run(["convert", roh, "-crop",
                        f"{breite - links}x{hoehe - oben}+{links}+{oben}",
                        "+repage", "-resize", "50%", ziel], check=True)
        print(ziel)


def main():
    if sys.argv[1:2] == ["--innen"]:
        innen(sys.argv[2])
        return
    bau = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                          else os.path.join(WURZEL, "build", "make"))
    plugins = os.path.join(bau, "plugins")
    if not os.path.exists(os.path.join(plugins, "plasmacalendarplugins",
                                       "jebeemdatum.so")):
        sys.exit(f"Erst bauen: cmake --build {bau} --target jebeemdatum")
    meldungen = plasmauhr.fehlt()
    if meldungen:
        sys.exit("\n".join(meldungen))
    sys.exit(plasmauhr.aussen(os.path.abspath(__file__), [plugins],
                              "2560x1600"))


if __name__ == "__main__":
    main()
