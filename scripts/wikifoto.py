# SPDX-License-Identifier: MIT
"""docs/wiki.png: an article of a fresh German wiki (Debian's MediaWiki,
its Vector skin and style sheets) that uses the three templates, as the
wiki serves it, taken by headless Chromium.

  python3 scripts/wikifoto.py JEBEEM-WIKI.XML [BILD]"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "tests", "wiki"))
from wiki_test import Wiki  # noqa: E402

ARTIKEL = """Die '''lange Überfahrt''' begann am {{J'ebeem-Datum|17.12.2270|verweis=ja}} und endete am {{J'ebeem-Datum|30.04.2272|verweis=ja}}; nach irdischer Rechnung war das der {{Gregorianisches Datum|6. Vriha'vriha 524}}.

== Zeitleiste ==
{| class="wikitable sortable"
! Ereignis !! J'ebeem-Datum !! Gregorianisch
|-
| Landung am Nordkap || {{J'ebeem-Datum|30.04.2272|kurz=ja}} || {{Gregorianisches Datum|6. Vriha'vriha 524}}
|-
| Abflug || {{J'ebeem-Datum|17.12.2270|kurz=ja}} || {{Gregorianisches Datum|1. Nargo'nargo 524}}
|-
| Erster Funkspruch || {{J'ebeem-Datum|2271-01-01|kurz=ja}} || {{Gregorianisches Datum|1. Nargo'deihu 524}}
|-
| Rückkehr der Sonde || {{J'ebeem-Datum|28.01.2275|kurz=ja}} || {{Gregorianisches Datum|4. Nargo'nargo 525}}
|-
| Ein Abschreibfehler || {{J'ebeem-Datum|30.02.2272|kategorie=nein}} ||
|}

== Der Monat der Landung ==
{{J'ebeem-Monatsblatt|30.04.2272}}
"""


def main():
    xml = os.path.abspath(sys.argv[1])
    bild = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else
                           os.path.join(os.path.dirname(__file__), "..",
                                        "docs", "wiki.png"))
    with tempfile.TemporaryDirectory(prefix="wikifoto-") as ordner:
        wiki = Wiki(os.path.join(ordner, "de"), "de", "Fan-Wiki")
        # The program's icon as the wiki's logo.
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                 "..", "resources", "jebeem-datum.png"),
                    os.path.join(wiki.w, "images", "logo.png"))
        with open(os.path.join(wiki.w, "LocalSettings.php"), "a") as ls:
            ls.write("$wgLogos = ['1x' => '/images/logo.png'];\n")
        wiki.importieren(xml)
        wiki.php("maintenance/edit.php", "--summary=Beispiel",
                 "Die lange Überfahrt", eingabe=ARTIKEL)
        wiki.starten("luasandbox")
        try:
            _, port = wiki.server["luasandbox"]
            subprocess.run(
                ["chromium", "--headless", "--no-sandbox", "--disable-gpu",
                 "--hide-scrollbars", "--window-size=1000,1150",
                 f"--user-data-dir={ordner}/chromium",
                 f"--screenshot={bild}",
                 f"http://127.0.0.1:{port}/index.php?title="
                 "Die_lange_%C3%9Cberfahrt"],
                check=True, capture_output=True, timeout=120)
        finally:
            wiki.beenden()
    print(bild)


main()
