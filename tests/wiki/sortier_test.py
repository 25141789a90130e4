# SPDX-License-Identifier: MIT
"""Sorting by the wiki's dates, as a reader does it: an article with a
`wikitable sortable` of J'ebeem dates and Gregorian days in shuffled order,
in a fresh wiki (Debian's MediaWiki, jebeem-wiki.xml imported), opened in
headless Chromium; a click on each column's header must order the rows by
the day, both ways, not by the text.

  python3 sortier_test.py JEBEEM-WIKI.XML"""
import os
import random
import shutil
import sys
import tempfile

hier = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, hier)
sys.path.insert(0, os.path.join(hier, "..", "web"))
sys.path.insert(0, os.path.join(hier, ".."))
import bekannte_tage  # noqa: E402
from wiki_test import Wiki, werkzeuge_pruefen  # noqa: E402

for programm, paket in (("/usr/bin/chromium", "chromium"),
                        ("/usr/bin/chromedriver", "chromium-driver")):
    if not os.path.exists(programm):
        sys.exit(f"{programm} fehlt (Paket {paket}).")
try:
    import chromium  # noqa: E402
    from selenium.webdriver.common.by import By  # noqa: E402
except ImportError:
    sys.exit("Selenium fehlt (Paket python3-selenium).")


def main():
    werkzeuge_pruefen()
    xml = os.path.abspath(sys.argv[1])
    # Known days whose texts sort otherwise than the days.
    tage = [(tag, text) for tag, _, text, *_ in bekannte_tage.lesen()]
    random.Random(38).shuffle(tage)
    zeilen = "\n".join(
        f"|-\n| {{{{J'ebeem-Datum|{tag.isoformat()}|kurz=ja}}}} || "
        f"{{{{Gregorianisches Datum|{text}}}}}" for tag, text in tage)
    artikel = ('{| class="wikitable sortable" id="zeitleiste"\n'
               "! J'ebeem !! Gregorianisch\n" + zeilen + "\n|}\n")
    ordner = tempfile.mkdtemp(prefix="wiki-sortier-")
    wiki = None
    treiber = None
    fehler = 0
    try:
        wiki = Wiki(os.path.join(ordner, "de"), "de")
        wiki.importieren(xml)
        wiki.php("maintenance/edit.php", "Zeitleiste", eingabe=artikel)
        wiki.starten("luasandbox")
        _, port = wiki.server["luasandbox"]
        treiber = chromium.starten()
        treiber.get(f"http://127.0.0.1:{port}/index.php?title=Zeitleiste")
        tabelle = treiber.find_element(By.ID, "zeitleiste")
        nach_tag = sorted(tage)
        for spalte in (0, 1):
            kopf = tabelle.find_elements(By.CSS_SELECTOR, "th")[spalte]
            for richtung in (nach_tag, nach_tag[::-1]):
                kopf.click()
                gezeigt = [z.find_elements(By.TAG_NAME, "td")[1].text
                           for z in tabelle.find_elements(
                               By.CSS_SELECTOR, "tbody tr")
                           if z.find_elements(By.TAG_NAME, "td")]
                erwartet = [f"{t.day:02}.{t.month:02}.{t.year:04}"
                            for t, _ in richtung]
                if gezeigt != erwartet:
                    fehler += 1
                    print(f"FEHLER: Spalte {spalte + 1} sortiert "
                          f"{gezeigt[:6]} …, erwartet {erwartet[:6]} …",
                          file=sys.stderr)
    finally:
        if treiber:
            treiber.quit()
        if wiki:
            wiki.beenden()
        shutil.rmtree(ordner, ignore_errors=True)
    if fehler:
        sys.exit(1)
    print(f"{len(tage)} Tage, beide Spalten in beide Richtungen nach dem Tag "
          "sortiert.")


main()
