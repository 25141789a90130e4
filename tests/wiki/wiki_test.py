# SPDX-License-Identifier: MIT
"""The wiki's module and templates in a real MediaWiki, the one this system
has (Debian's package mediawiki, 1.39 on Debian 12, 1.43 on Debian 13):
fresh wikis in a scratch folder, German, English and Persian, jebeem-wiki.xml
imported exactly as the build wrote it (by importDump.php into the German
one, as Special:Import does into the English one), then a later release
of it, pages rendered
through api.php with both Lua engines (LuaSandbox and the standalone
lua5.1), and the results held against the known days, the program
`jebeem`, the program's messages, the sort keys, {{#iferror:}} and
Scribunto's limit report.

  python3 wiki_test.py JEBEEM-WIKI.XML JEBEEM [--bericht DATEI]

With --bericht the limit report of the page of 1,000 calls goes to DATEI
(for BENCHMARKS.md)."""
import argparse
import datetime
import html
import json
import os
import random
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                ".."))
import bekannte_tage  # noqa: E402
import eingefuegte_tage  # noqa: E402

MW = "/usr/share/mediawiki"
PASSWORT = "Wiki-Test-Passwort-1"
KATEGORIE = "Seiten_mit_fehlerhaften_J'ebeem-Daten"
fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        if len(fehler) <= 30:
            print("FEHLER:", text, file=sys.stderr)


def werkzeuge_pruefen():
    fehlt = []
    if not os.path.exists(os.path.join(MW, "maintenance", "install.php")):
        fehlt.append("MediaWiki (Paket mediawiki)")
    if not shutil.which("php"):
        fehlt.append("php (Paket php-cli)")
    else:
        module = subprocess.run(["php", "-m"], capture_output=True,
                                text=True).stdout.lower().split()
        if "luasandbox" not in module:
            fehlt.append("LuaSandbox (Paket php-luasandbox)")
        if "pdo_sqlite" not in module:
            fehlt.append("SQLite für PHP (Paket php-sqlite3)")
    if not shutil.which("lua5.1"):
        fehlt.append("lua5.1 (Paket lua5.1)")
    for erweiterung in ("Scribunto", "ParserFunctions"):
        if not os.path.isdir(os.path.join(MW, "extensions-core", erweiterung)):
            fehlt.append(f"die Erweiterung {erweiterung} (Paket mediawiki)")
    if fehlt:
        print("Es fehlt: " + ", ".join(fehlt) + ".", file=sys.stderr)
        sys.exit(1)


def mw_version():
    with open(os.path.join(MW, "includes", "Defines.php")) as d:
        return re.search(r"'MW_VERSION', '([^']+)'", d.read())[1]


def freier_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Wiki:
    """A wiki in `ordner`: a tree of links into the package's files (so
    that nothing leads back to the system's own configuration), its own
    LocalSettings.php and SQLite database."""

    def __init__(self, ordner, sprache, name="Testwiki"):
        self.ordner = ordner
        self.w = os.path.join(ordner, "w")
        os.makedirs(os.path.join(self.w, "extensions"))
        os.makedirs(os.path.join(self.w, "images"))
        os.makedirs(os.path.join(ordner, "daten"))
        for eintrag in os.listdir(MW):
            if eintrag not in ("LocalSettings.php", "config", "extensions",
                               "images"):
                os.symlink(os.path.join(MW, eintrag),
                           os.path.join(self.w, eintrag))
        self.erweiterungen = [e for e in ("Scribunto", "ParserFunctions",
                                          "TemplateData")
                              if os.path.isdir(os.path.join(
                                  MW, "extensions-core", e))]
        for e in self.erweiterungen:
            os.symlink(os.path.join(MW, "extensions-core", e),
                       os.path.join(self.w, "extensions", e))
        self.env = dict(os.environ, MW_INSTALL_PATH=self.w)
        self.port = freier_port()
        self.php("maintenance/install.php", "--dbtype=sqlite",
                 "--dbpath=" + os.path.join(ordner, "daten"),
                 "--dbname=wiki", f"--server=http://127.0.0.1:{self.port}",
                 "--scriptpath=", f"--lang={sprache}",
                 "--pass=" + PASSWORT, "--confpath=" + self.w,
                 name, "Admin")
        with open(os.path.join(self.w, "LocalSettings.php"), "a") as ls:
            for e in self.erweiterungen:
                ls.write(f"wfLoadExtension('{e}');\n")
            ls.write(
                "$wgScribuntoDefaultEngine = getenv('WIKI_LUA') ?: "
                "'luasandbox';\n"
                "$wgScribuntoEngineConf['luastandalone']['luaPath'] = "
                "'/usr/bin/lua5.1';\n"
                "$wgMainCacheType = CACHE_NONE;\n"
                "$wgParserCacheType = CACHE_NONE;\n"
                "$wgShowExceptionDetails = true;\n")
        self.server = {}

    def php(self, *argumente, eingabe=None):
        r = subprocess.run(["php", *argumente], cwd=self.w, env=self.env,
                           capture_output=True, text=True, timeout=300,
                           input=eingabe)
        if r.returncode != 0:
            print(r.stdout, r.stderr, file=sys.stderr)
            raise SystemExit(f"php {argumente[0]} schlug fehl.")
        return r.stdout

    def importieren(self, datei):
        return self.php("maintenance/importDump.php", datei)

    def hochladen(self, motor, datei):
        """The file imported as Special:Import does it (through the API's
        import, which shares its importer), logged in as the wiki's
        administrator, with the interwiki prefix the form asks for."""
        _, port = self.server[motor]
        import http.cookiejar
        oeffner = urllib.request.build_opener(
            urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()))
        adresse = f"http://127.0.0.1:{port}/api.php"

        def rufen(daten, kopf=None, roh=None):
            anfrage = urllib.request.Request(
                adresse, roh if roh is not None else
                urllib.parse.urlencode(dict(daten, format="json")).encode(),
                kopf or {})
            with oeffner.open(anfrage, timeout=120) as a:
                return json.load(a)

        def marke(art):
            return rufen({"action": "query", "meta": "tokens",
                          "type": art})["query"]["tokens"][art + "token"]

        anmeldung = rufen({"action": "clientlogin", "username": "Admin",
                           "password": PASSWORT,
                           "loginreturnurl": adresse,
                           "logintoken": marke("login")})
        if anmeldung["clientlogin"]["status"] != "PASS":
            raise SystemExit(f"Anmeldung: {anmeldung}")
        felder = {"action": "import", "format": "json",
                  "interwikiprefix": "jebeem", "token": marke("csrf")}
        grenze = "----jebeem-wiki-grenze"
        teile = []
        for name, wert in felder.items():
            teile.append(f'--{grenze}\r\nContent-Disposition: form-data; '
                         f'name="{name}"\r\n\r\n{wert}\r\n'.encode())
        with open(datei, "rb") as d:
            inhalt = d.read()
        teile.append(f'--{grenze}\r\nContent-Disposition: form-data; '
                     'name="xml"; filename="jebeem-wiki.xml"\r\n'
                     'Content-Type: application/xml\r\n\r\n'.encode()
                     + inhalt + f"\r\n--{grenze}--\r\n".encode())
        antwort = rufen({}, {"Content-Type":
                             f"multipart/form-data; boundary={grenze}"},
                        b"".join(teile))
        if "error" in antwort:
            raise SystemExit(f"Import: {antwort['error']}")
        return antwort["import"]

    def starten(self, motor):
        port = freier_port()
        env = dict(self.env, WIKI_LUA=motor)
        self.server[motor] = (subprocess.Popen(
            ["php", "-S", f"127.0.0.1:{port}", "-t", self.w],
            cwd=self.w, env=env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL), port)
        for _ in range(100):
            try:
                with socket.create_connection(("127.0.0.1", port), 0.2):
                    return
            except OSError:
                time.sleep(0.05)
        raise SystemExit("Der PHP-Server startet nicht.")

    def beenden(self):
        for prozess, _ in self.server.values():
            prozess.terminate()
            prozess.wait(10)

    def api(self, motor, **parameter):
        _, port = self.server[motor]
        daten = urllib.parse.urlencode(dict(parameter, format="json",
                                            formatversion="2")).encode()
        with urllib.request.urlopen(
                f"http://127.0.0.1:{port}/api.php", daten, timeout=120) as a:
            antwort = json.load(a)
        if "error" in antwort:
            raise SystemExit(f"API-Fehler: {antwort['error']}")
        return antwort

    def parse(self, motor, text, titel="Testseite"):
        """The page's HTML, its categories and its limit report."""
        a = self.api(motor, action="parse", text=text, title=titel,
                     contentmodel="wikitext", disablelimitreport="0",
                     prop="text|categories|limitreportdata")["parse"]
        bericht = {e["name"]: e.get("0", e.get("1"))
                   for e in a["limitreportdata"]}
        for e in a["limitreportdata"]:
            bericht[e["name"]] = [e[k] for k in sorted(e) if k != "name"]
        return (a["text"], [k["category"] for k in a["categories"]], bericht)


def spannen(text):
    """(sort key, text) of each result span of the page, in order."""
    return [(schluessel, html.unescape(re.sub(r"<[^>]+>", "", inhalt)))
            for schluessel, inhalt in re.findall(
                r'<span data-sort-value="(\d+)">(.*?)</span>', text)]


def fehlermeldungen(text):
    return [html.unescape(re.sub(r"<[^>]+>", "", m))
            for m in re.findall(r'<strong class="error">(.*?)</strong>', text)]


def jebeem(programm, *argumente):
    r = subprocess.run([programm, *argumente], capture_output=True,
                       text=True, timeout=60)
    return r.stdout.splitlines(), r.stderr.splitlines()


def tmj(tag):
    return f"{tag.day:02}.{tag.month:02}.{tag.year:04}"


def keine_lua_fehler(text, wo):
    pruefen("scribunto-error" not in text and "Lua-Fehler" not in text
            and "Lua error" not in text, f"{wo}: ein Lua-Fehler")


def bekannte_tage_im_wiki(wiki, motor, programm, bericht_datei):
    # The known days, in every form of the day, both ways.
    tage = bekannte_tage.lesen()
    zeilen = []
    for tag, _, text, *_ in tage:
        zeilen += [f"* {{{{J'ebeem-Datum|{tag.isoformat()}}}}}",
                   f"* {{{{J'ebeem-Datum|{tmj(tag)}}}}}",
                   f"* {{{{J'ebeem-Datum|{tag.day}.{tag.month}.{tag.year:04}}}}}",
                   f"* {{{{Gregorianisches Datum|{text}|form=iso}}}}",
                   f"* {{{{Gregorianisches Datum|{text}}}}}"]
    seite, _, _ = wiki.parse(motor, "\n".join(zeilen))
    keine_lua_fehler(seite, f"{motor}: bekannte Tage")
    ergebnisse = spannen(seite)
    pruefen(len(ergebnisse) == 5 * len(tage),
            f"{motor}: {len(ergebnisse)} Ergebnisse statt {5 * len(tage)}")
    for i, (tag, _, text, *_) in enumerate(tage):
        e = [t for _, t in ergebnisse[5 * i:5 * i + 5]]
        pruefen(e == [text, text, text, tag.isoformat(), tmj(tag)],
                f"{motor}: {tag} gibt {e}, erwartet {text}")


def zeitleiste_im_wiki(wiki, motor, programm, bericht_datei):
    # A timeline page: 1,000 days across the range, as `jebeem` gives them;
    # the sort keys order them as the days.
    zufall = random.Random(38)
    erster, letzter = 1, 3652059
    nummern = [zufall.randint(erster, letzter) for _ in range(998)]
    import datetime
    basis = datetime.date(1, 1, 1)
    tage_1000 = [basis + datetime.timedelta(days=n - 1) for n in nummern]
    tage_1000 += [datetime.date(2270, 12, 17), datetime.date(9999, 12, 31)]
    erwartet, _ = jebeem(programm, *[t.isoformat() for t in tage_1000])
    seite, _, bericht = wiki.parse(motor, "\n".join(
        f"* {{{{J'ebeem-Datum|{tmj(t)}}}}}" for t in tage_1000))
    keine_lua_fehler(seite, f"{motor}: 1.000 Aufrufe")
    ergebnisse = spannen(seite)
    pruefen([t for _, t in ergebnisse] == erwartet,
            f"{motor}: die 1.000 Tage weichen von jebeem ab")
    reihenfolge = sorted(range(len(tage_1000)), key=lambda i: tage_1000[i])
    nach_schluessel = sorted(range(len(ergebnisse)),
                             key=lambda i: ergebnisse[i][0])
    pruefen([tage_1000[i] for i in reihenfolge] ==
            [tage_1000[i] for i in nach_schluessel],
            f"{motor}: die Sortierschlüssel ordnen nicht wie die Tage")
    pruefen(all(len(s) == 7 for s, _ in ergebnisse),
            f"{motor}: Sortierschlüssel ohne sieben Stellen")
    zeit = float(bericht["scribunto-limitreport-timeusage"][0])
    grenze_zeit = float(bericht["scribunto-limitreport-timeusage"][1])
    # The standalone engine reports no memory.
    speicher = int(bericht.get("scribunto-limitreport-memusage", [0])[0])
    print(f"{motor}: 1.000 Aufrufe, Lua-Zeit {zeit:.3f} s von "
          f"{grenze_zeit:.0f} s, Lua-Speicher {speicher / 1e6:.2f} MB; "
          f"Bericht: {json.dumps(bericht, ensure_ascii=False)}")
    pruefen(zeit < grenze_zeit, f"{motor}: Lua-Zeit {zeit} über der Grenze")
    if motor == "luasandbox":
        pruefen(speicher < 5_000_000,
                f"{motor}: Lua-Speicher {speicher} über 5 MB")
    if bericht_datei:
        with open(bericht_datei, "a") as d:
            d.write(f"{mw_version()}\t{motor}\t{zeit:.3f}\t{speicher}\n")


def optionen_im_wiki(wiki, motor, programm, bericht_datei):
    # Options, the tie day, and the reverse on the same days with all
    # their forms.
    seite, _, _ = wiki.parse(motor, "\n".join([
        "* {{J'ebeem-Datum|30.04.2272|kurz=ja}}",
        "* {{J'ebeem-Datum|30.04.2272|beide=ja}}",
        "* {{J'ebeem-Datum|30.04.2272|verweis=ja}}",
        "* {{J'ebeem-Datum|30.04.2272|verweis=Monat $1}}",
        "* {{J'ebeem-Datum|17.12.2270}}",
        "* {{J'ebeem-Datum|17.12.2270|kurz=ja}}",
        "* {{J'ebeem-Datum|17.12.2270|verweis=ja}}",
        "* {{J'ebeem-Datum| 2272-04-30 \n}}",
        "* {{J'ebeem-Datum|30.04.2272&nbsp;}}",
        "* {{J'ebeem-Datum|30.04.2272|kurz=nein}}",
        "* {{Gregorianisches Datum|6. Vriha’vriha 524 nach der stummen Zeit}}",
        "* {{Gregorianisches Datum|6. vriha'VRIHA 524|form=iso}}",
        "* {{#invoke:J'ebeem-Datum|jebeem|30.04.2272}}",
        "* {{J'ebeem-Datum|30.04.2272|kurz=aus}}",
        "* {{J'ebeem-Datum|30.04.2272|kurz=off}}",
        "* {{J'ebeem-Datum|30.04.2272|kurz=n|beide=AUS}}",
        "* {{J'ebeem-Datum|30.04.2272|kurz=Ja}}",
        "* {{J'ebeem-Datum|<nowiki>30.04.2272</nowiki>}}",
        "* {{Gregorianisches Datum|<nowiki>6. Vriha'vriha 524</nowiki>}}",
        "* {{Gregorianisches Datum|{{J'ebeem-Datum|30.04.2272|kurz=ja}}}}",
        "* {{Gregorianisches Datum|{{J'ebeem-Datum|30.04.2272|verweis=ja}}"
        "|form=iso}}",
        "* {{J'ebeem-Datum|{{Gregorianisches Datum|6. Vriha'vriha 524}}}}",
    ]))
    keine_lua_fehler(seite, f"{motor}: Optionen")
    pruefen([t for _, t in spannen(seite)] == [
        "6. Vriha'vriha 524",
        "30.04.2272 (6. Vriha'vriha 524 nach der stummen Zeit)",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "1. Nargo'nargo 524 nach der Stummen Zeit",
        "1. Nargo'nargo 524",
        "1. Nargo'nargo 524 nach der Stummen Zeit",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "30.04.2272", "2272-04-30",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "6. Vriha'vriha 524",
        "6. Vriha'vriha 524 nach der stummen Zeit",
        "30.04.2272",
        "30.04.2272", "2272-04-30",
        "6. Vriha'vriha 524 nach der stummen Zeit",
    ], f"{motor}: Optionen geben {[t for _, t in spannen(seite)]}")
    klar = html.unescape(seite)
    pruefen('title="Vriha\'vriha' in klar and 'title="Monat Vriha\'vriha'
            in klar and 'title="Nargo\'nargo' in klar,
            f"{motor}: die Verweise auf die Monate fehlen")

    # A link into a namespace stays a link: no category, no image; every
    # $1 is the month.
    seite, kategorien, _ = wiki.parse(motor, "\n".join([
        "* {{J'ebeem-Datum|30.04.2272|verweis=Category:$1}}",
        "* {{J'ebeem-Datum|30.04.2272|verweis=File:$1.png|kurz=ja}}",
        "* {{J'ebeem-Datum|30.04.2272|verweis=$1/$1|kurz=ja}}",
        "* {{J'ebeem-Datum|30.04.2272|verweis=https://fans.example/$1|kurz=ja}}",
    ]))
    keine_lua_fehler(seite, f"{motor}: Verweise")
    pruefen(kategorien == [] and "<img" not in seite
            and [t for _, t in spannen(seite)] ==
            ["6. Vriha'vriha 524 nach der stummen Zeit"] + 3 * [
                "6. Vriha'vriha 524"],
            f"{motor}: Verweise in Namensräume geben {kategorien}: {seite}")
    klar = html.unescape(seite)
    pruefen("Vriha'vriha/Vriha'vriha" in klar
            and 'href="https://fans.example/Vriha%27vriha"' in klar,
            f"{motor}: verweis=$1/$1 oder die Adresse fehlt: {seite}")


def tageswoerter_im_wiki(wiki, motor, programm, bericht_datei):
    # Today and its neighbours, in the wiki's time zone (the server's, as
    # jebeem's), in any case and with blanks around.
    woerter = ["heute", " Heute ", "MORGEN", "gestern"]
    erwartet, _ = jebeem(programm, *[w.strip().lower() for w in woerter])
    seite, _, _ = wiki.parse(motor, "\n".join(
        f"* {{{{J'ebeem-Datum|{w}}}}}" for w in woerter))
    pruefen([t for _, t in spannen(seite)] == erwartet,
            f"{motor}: heute, morgen, gestern geben "
            f"{[t for _, t in spannen(seite)]}, jebeem {erwartet}")


def eingefuegte_tage_im_wiki(wiki, motor, programm, bericht_datei):
    # Pasted days as the other front ends read them: the day, or the
    # page's message.
    zeilen = [e for e, _, _, _ in eingefuegte_tage.lesen()]
    seite, _, _ = wiki.parse(motor, "\n".join(
        "* {{J'ebeem-Datum|1=" + e.replace("|", "{{!}}") + "|beide=ja}}"
        for e in zeilen))
    keine_lua_fehler(seite, f"{motor}: eingefügte Tage")
    teile = re.findall(r'<span data-sort-value="\d+">(.*?)</span>|'
                       r'<strong class="error">(.*?)</strong>', seite)
    pruefen(len(teile) == len(zeilen),
            f"{motor}: {len(teile)} Antworten auf {len(zeilen)} Eingaben")
    for (eingabe, tag, meldung, _), (gut, schlecht) in zip(
            eingefuegte_tage.lesen(), teile):
        if tag:
            pruefen(html.unescape(gut).startswith(f"{tmj(tag)} ("),
                    f"{motor}: {eingabe!r} gibt {gut or schlecht}")
        else:
            pruefen(html.unescape(schlecht) == meldung,
                    f"{motor}: {eingabe!r} meldet {schlecht or gut}, "
                    f"erwartet {meldung}")


def eingefuegte_jebeem_texte_im_wiki(wiki, motor, programm, bericht_datei):
    # Pasted J'ebeem dates and words for days, from the table that the
    # page and jebeem read too: the day, or the page's message; a word as
    # jebeem reads it.
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                           "eingefuegte_jebeem_texte.tsv"),
              encoding="utf-8") as d:
        reihen = [eingefuegte_tage._zeichen(z.rstrip("\n")).split("\t")
                  for z in d if z.strip() and not z.startswith("#")]
    daten = [r for r in reihen if r[0] == "r"]
    seite, _, _ = wiki.parse(motor, "\n".join(
        "* {{Gregorianisches Datum|1=" + r[1] + "|form=iso}}" for r in daten))
    keine_lua_fehler(seite, f"{motor}: eingefügte J'ebeem-Daten")
    teile = re.findall(r'<span data-sort-value="\d+">(.*?)</span>|'
                       r'<strong class="error">(.*?)</strong>', seite)
    pruefen(len(teile) == len(daten),
            f"{motor}: {len(teile)} Antworten auf {len(daten)} J'ebeem-Daten")
    for r, (gut, schlecht) in zip(daten, teile):
        pruefen(html.unescape(gut or schlecht) == r[2],
                f"{motor}: {r[1]!r} gibt {gut or schlecht}, erwartet {r[2]}")
    woerter = [r for r in reihen if r[0] == "w"]
    erwartet, _ = jebeem(programm, *[r[1] for r in woerter])
    seite, _, _ = wiki.parse(motor, "\n".join(
        "* {{J'ebeem-Datum|1=" + r[1] + "}}" for r in woerter))
    teile = re.findall(r'<span data-sort-value="\d+">(.*?)</span>|'
                       r'<strong class="error">(.*?)</strong>', seite)
    pruefen(len(teile) == len(woerter),
            f"{motor}: {len(teile)} Antworten auf {len(woerter)} Wörter")
    for r, text, (gut, schlecht) in zip(woerter, erwartet, teile):
        # jebeem leaves a refused word's line empty; the page's message
        # is the table's.
        pruefen(html.unescape(gut or schlecht) == (text or r[2]),
                f"{motor}: {r[1]!r} gibt {gut or schlecht}, erwartet "
                f"{text or r[2]}")


def fehler_im_wiki(wiki, motor, programm, bericht_datei):
    # Errors: the program's messages, #iferror, the tracking category,
    # never a Lua error.
    falsch = [("{{J'ebeem-Datum|30.02.2272}}",
               "'30.02.2272' ist kein gültiges Datum."),
              ("{{J'ebeem-Datum|31.12.10000}}",
               "'31.12.10000' liegt außerhalb von 01.01.0001 bis 31.12.9999."),
              ("{{J'ebeem-Datum|}}", "Ein Argument ist leer."),
              ("{{J'ebeem-Datum}}", "Ein Argument ist leer."),
              ("{{J'ebeem-Datum| }}", "Ein Argument enthält nur Leerraum."),
              ("{{J'ebeem-Datum|Dienstag}}", "'Dienstag' ist kein Datum der "
               "Form JJJJ-MM-TT oder TT.MM.JJJJ."),
              ("{{J'ebeem-Datum|<b>x</b>[[Kategorie:Y]]}}",
               "'<b>x</b>[[Kategorie:Y]]' ist kein Datum der Form "
               "JJJJ-MM-TT oder TT.MM.JJJJ."),
              ("{{Gregorianisches Datum|16. Vriha'vriha 524}}",
               "'16. Vriha'vriha 524' nennt einen Tag außerhalb von 1 bis 15."),
              ("{{Gregorianisches Datum|1. Nargo'nargo 2406}}",
               "'1. Nargo'nargo 2406' ergibt einen Tag außerhalb von "
               "01.01.0001 bis 31.12.9999."),
              ("{{Gregorianisches Datum|15. Noctro'noctro -30}}",
               "'15. Noctro'noctro -30' ergibt einen Tag außerhalb von "
               "01.01.0001 bis 31.12.9999."),
              ("{{Gregorianisches Datum|6. Xy'vriha 524}}",
               "'6. Xy'vriha 524' nennt keinen J'ebeem-Monat."),
              ("{{Gregorianisches Datum|30.04.2272}}",
               "'30.04.2272' ist kein J'ebeem-Datum der Form \"6. "
               "Vriha'vriha 524 nach der stummen Zeit\"."),
              ("{{J'ebeem-Monatsblatt|jebeem=0. Vriha'vriha 524}}",
               "'0. Vriha'vriha 524' nennt einen Tag außerhalb von 1 bis 15."),
              ("{{J'ebeem-Datum|30.04.2272|verweis=x{{!}}y $1}}",
               "'x|y $1' ergibt für verweis= keinen Seitennamen."),
              ("{{J'ebeem-Datum|30.04.2272|kurz=vielleicht}}",
               "'vielleicht' ist kein Wert für kurz= (ja oder nein)."),
              ("{{J'ebeem-Datum|30.04.2272|Kurz=ja}}",
               "'Kurz' ist kein Parameter dieser Vorlage (bekannt: 1, "
               "beide, kategorie, kurz, verweis)."),
              ("{{J'ebeem-Datum|30.04.2272|kurtz=ja}}",
               "'kurtz' ist kein Parameter dieser Vorlage (bekannt: 1, "
               "beide, kategorie, kurz, verweis)."),
              ("{{Gregorianisches Datum|6. Vriha'vriha 524|form=us}}",
               "'us' ist kein Wert für form= (iso oder tmj)."),
              ("{{J'ebeem-Datum|<nowiki>x</nowiki>}}",
               "'x' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."),
              ("{{J'ebeem-Datum|" + "\u200b" * 300_000 + "30.04.2272}}",
               "'" + "‹U+200B›" * 5 + "…' ist zu lang für ein Datum."),
              ("{{#invoke:J'ebeem-Datum|_jebeem}}",
               "_jebeem ist für andere Module; auf Seiten: "
               "{{J'ebeem-Datum}}."),
              ("{{#invoke:J'ebeem-Datum|_gregorianisch|6. Vriha'vriha 524}}",
               "_gregorianisch ist für andere Module; auf Seiten: "
               "{{Gregorianisches Datum}}.")]
    for aufruf, meldung in falsch:
        seite, kategorien, _ = wiki.parse(motor, aufruf)
        keine_lua_fehler(seite, f"{motor}: {aufruf}")
        pruefen(fehlermeldungen(seite) == [meldung],
                f"{motor}: {aufruf} meldet {fehlermeldungen(seite)}")
        pruefen(kategorien == [KATEGORIE],
                f"{motor}: {aufruf} gibt die Kategorien {kategorien}")
        pruefen("Kategorie:Y" not in str(kategorien) and "<b>" not in seite
                and "UNIQ" not in seite,
                f"{motor}: {aufruf}: die Eingabe wirkt als Wikitext")
    seite, kategorien, _ = wiki.parse(
        motor, "{{J'ebeem-Datum|x|kategorie=nein}}")
    pruefen(kategorien == [], f"{motor}: kategorie=nein gibt {kategorien}")
    seite, kategorien, _ = wiki.parse(motor, "{{J'ebeem-Datum|30.04.2272}}")
    pruefen(kategorien == [], f"{motor}: ein guter Tag gibt {kategorien}")
    if "ParserFunctions" in wiki.erweiterungen:
        seite, _, _ = wiki.parse(motor, "\n".join([
            "* {{#iferror:{{J'ebeem-Datum|x}}|FEHLER-A|GUT-A}}",
            "* {{#iferror:{{J'ebeem-Datum|30.04.2272}}|FEHLER-B|GUT-B}}",
            "* {{#iferror:{{Gregorianisches Datum|x}}|FEHLER-C|GUT-C}}",
            "* {{#iferror:{{J'ebeem-Monatsblatt|x}}|FEHLER-D|GUT-D}}"]))
        pruefen(all(w in seite for w in ("FEHLER-A", "GUT-B", "FEHLER-C",
                                         "FEHLER-D")),
                f"{motor}: #iferror erkennt die Fehler nicht: {seite}")


def monatsblatt_im_wiki(wiki, motor, programm, bericht_datei):
    # The month sheet, as `jebeem -m` shows it.
    for aufruf, argumente in (
            ("{{J'ebeem-Monatsblatt|30.04.2272}}", ["-m", "30.04.2272"]),
            ("{{J'ebeem-Monatsblatt|jebeem=1. Nargo'nargo 1001}}",
             ["-m", "-r", "1. Nargo'nargo 1001"]),
            ("{{J'ebeem-Monatsblatt|01.01.0001}}", ["-m", "01.01.0001"]),
            ("{{J'ebeem-Monatsblatt|31.12.9999}}", ["-m", "31.12.9999"])):
        seite, _, _ = wiki.parse(motor, aufruf)
        keine_lua_fehler(seite, f"{motor}: {aufruf}")
        blatt, _ = jebeem(programm, *argumente)
        titel = html.unescape(re.search(r"<caption>(.*?)\s*</caption>",
                                        seite, re.S)[1])
        pruefen(titel == blatt[0], f"{motor}: {aufruf}: Titel {titel}")
        zeilen = re.findall(r"<tr.*?</tr>", seite, re.S)[1:]
        pruefen(len(zeilen) == 15, f"{motor}: {aufruf}: {len(zeilen)} Zeilen")
        for zeile, erwartet in zip(zeilen, blatt[1:]):
            zellen = [html.unescape(re.sub(r"<[^>]+>", "", z)).strip()
                      for z in re.findall(r"<t[hd][^>]*>(.*?)</t[hd]>",
                                          zeile, re.S)]
            eigene = "  ".join(zellen)
            pruefen(erwartet[2:].strip() == eigene.strip(),
                    f"{motor}: {aufruf}: {eigene!r} statt {erwartet!r}")
            pruefen(erwartet.startswith(">") == ("font-weight" in zeile),
                    f"{motor}: {aufruf}: die Hervorhebung in {erwartet!r}")


def aufrufe_pruefen(wiki, motor, programm, bericht_datei):
    for pruefung in (bekannte_tage_im_wiki, zeitleiste_im_wiki,
                     optionen_im_wiki, tageswoerter_im_wiki,
                     eingefuegte_tage_im_wiki, eingefuegte_jebeem_texte_im_wiki,
                     fehler_im_wiki, monatsblatt_im_wiki):
        pruefung(wiki, motor, programm, bericht_datei)


def import_pruefen(wiki, datei):
    """The pages as the file has them, with their content models."""
    baum = ET.parse(datei)
    ns = {"m": "http://www.mediawiki.org/xml/export-0.11/"}
    for seite in baum.getroot().findall("m:page", ns):
        titel = seite.find("m:title", ns).text
        text = seite.find("m:revision/m:text", ns).text
        modell = seite.find("m:revision/m:model", ns).text
        a = wiki.api("luasandbox", action="query", prop="revisions",
                     titles=titel, rvprop="content|contentmodel",
                     rvslots="main")["query"]["pages"][0]
        pruefen("missing" not in a, f"{titel} fehlt nach dem Import")
        if "missing" in a:
            continue
        haupt = a["revisions"][0]["slots"]["main"]
        pruefen(haupt["content"] == text, f"{titel}: anderer Text")
        pruefen(haupt["contentmodel"] == modell,
                f"{titel}: Modell {haupt['contentmodel']} statt {modell}")


def versionen(wiki, titel):
    a = wiki.api("luasandbox", action="query", prop="revisions", titles=titel,
                 rvprop="ids", rvlimit="max")["query"]["pages"][0]
    return len(a.get("revisions", []))


def aktualisieren_pruefen(wiki, datei, ordner, versionen_zaehlen):
    """A later release: its revisions, dated later, become the current
    ones; the same file twice adds none (by importDump.php)."""
    for titel in (("Module:J'ebeem-Datum", "Template:J'ebeem-Datum")
                  if versionen_zaehlen else ()):
        pruefen(versionen(wiki, titel) == 1,
                f"{titel}: {versionen(wiki, titel)} Versionen nach zwei "
                "Importen derselben Datei")
    import hashlib
    with open(datei, encoding="utf-8") as d:
        text = d.read()
    seite = "Template:J'ebeem-Datum/Doku"
    alt = re.search(r"<title>" + re.escape(seite)
                    + r"</title>.*?</page>", text, re.S)[0]
    neu_inhalt = html.unescape(re.search(r'xml:space="preserve">(.*?)</text>',
                                         alt, re.S)[1]) + "\nNeue Fassung."
    zahl = int(hashlib.sha1(neu_inhalt.encode()).hexdigest(), 16)
    b36 = ""
    while zahl:
        zahl, rest = divmod(zahl, 36)
        b36 = "0123456789abcdefghijklmnopqrstuvwxyz"[rest] + b36
    b36 = b36.rjust(31, "0")
    # A later release is made after the wiki took this one: dated after
    # the file's own date and after the import, whose Special:Import adds
    # a null revision dated the moment of the import (a file dated only a
    # year after its own date would lose to it when that date is old).
    stempel = re.search(r"<timestamp>([^<]+)</timestamp>", alt)[1]
    eigene = int(datetime.datetime.strptime(
        stempel, "%Y-%m-%dT%H:%M:%SZ").replace(
            tzinfo=datetime.timezone.utc).timestamp())
    # Dated as a real release is (not 1970, as a build without git once
    # did): else no update would outdate a Special:Import's null revision.
    pruefen(eigene >= 946684800,
            f"{seite}: die Datei ist auf {stempel} datiert")
    spaeter_zeit = time.strftime(
        "%Y-%m-%dT%H:%M:%SZ",
        time.gmtime(max(eigene + 86400, int(time.time()) + 60)))
    neu = alt.replace(f"<timestamp>{stempel}</timestamp>",
                      f"<timestamp>{spaeter_zeit}</timestamp>")
    neu = re.sub(r'<text bytes="\d+" sha1="\w+"',
                 f'<text bytes="{len(neu_inhalt.encode())}" sha1="{b36}"', neu)
    neu = re.sub(r'(xml:space="preserve">).*?(</text>)',
                 lambda m: m[1] + html.escape(neu_inhalt, quote=True) + m[2],
                 neu, flags=re.S)
    neu = re.sub(r"<sha1>\w+</sha1>", f"<sha1>{b36}</sha1>", neu)
    spaeter = os.path.join(ordner, "spaeter.xml")
    with open(spaeter, "w", encoding="utf-8") as d:
        d.write(text.replace(alt, neu))
    wiki.importieren(spaeter)
    a = wiki.api("luasandbox", action="query", prop="revisions", titles=seite,
                 rvprop="content", rvslots="main")["query"]["pages"][0]
    pruefen(a["revisions"][0]["slots"]["main"]["content"] == neu_inhalt,
            f"{seite}: die spätere Fassung ist nach dem Import nicht die "
            "aktuelle")


def einfuehren_pruefen(wiki, sprache, xml):
    """The export imported, twice, as the wiki's language's users do."""
    # The German wiki takes the file by importDump.php, the English
    # one as Special:Import does; then the same file again, which
    # changes nothing and fails not.
    if sprache == "de":
        wiki.importieren(xml)
        wiki.importieren(xml)
    else:
        seiten = wiki.hochladen("luasandbox", xml)
        pruefen(len(seiten) == 9 and all(
            s.get("revisions") == 1 for s in seiten),
            f"Special:Import: {seiten}")
        # The form adds a null revision of its own, once.
        seiten = wiki.hochladen("luasandbox", xml)
        pruefen(all(s.get("revisions") == 0 for s in seiten),
                f"Special:Import derselben Datei: {seiten}")
    import_pruefen(wiki, xml)
    aktualisieren_pruefen(wiki, xml, wiki.ordner, sprache == "de")


def dokumentation_pruefen(wiki, sprache):
    """The templates' and the module's documentation pages."""
    # The documentation renders without Lua errors, with TemplateData.
    for titel in ("Template:J'ebeem-Datum",
                  "Template:Gregorianisches Datum",
                  "Template:J'ebeem-Monatsblatt",
                  "Module:J'ebeem-Datum"):
        t = wiki.api("luasandbox", action="parse", page=titel,
                     prop="text|categories")["parse"]
        keine_lua_fehler(t["text"], f"{sprache}: {titel}")
        pruefen(t["categories"] == [],
                f"{sprache}: {titel} in {t['categories']}")
        if "TemplateData" in wiki.erweiterungen and "Template" in titel:
            pruefen("mw-templatedata-doc" in t["text"],
                    f"{sprache}: {titel} ohne TemplateData")


def eigene_ziffern_pruefen(wiki, programm):
    """Today and a day in a wiki that writes its own digits."""
    erwartet, _ = jebeem(programm, "heute", "2272-04-30")
    seite, kategorien, _ = wiki.parse("luasandbox", "\n".join([
        "* {{J'ebeem-Datum|heute}}", "* {{J'ebeem-Datum|30.04.2272}}",
        "* {{J'ebeem-Datum|x}}"]))
    keine_lua_fehler(seite, "fa")
    pruefen([t for _, t in spannen(seite)] == erwartet and
            fehlermeldungen(seite) == [
                "'x' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."]
            and kategorien == [KATEGORIE],
            f"fa: {spannen(seite)}, {fehlermeldungen(seite)}, "
            f"{kategorien}")


def main():
    arg = argparse.ArgumentParser()
    arg.add_argument("xml")
    arg.add_argument("jebeem")
    arg.add_argument("--bericht")
    arg.add_argument("--behalten", action="store_true")
    a = arg.parse_args()
    a.xml = os.path.abspath(a.xml)
    a.jebeem = os.path.abspath(a.jebeem)
    werkzeuge_pruefen()
    print(f"MediaWiki {mw_version()}")
    ordner = tempfile.mkdtemp(prefix="wiki-test-")
    wikis = []
    try:
        for sprache in ("de", "en"):
            wiki = Wiki(os.path.join(ordner, sprache), sprache)
            wikis.append(wiki)
            for motor in ("luasandbox", "luastandalone"):
                wiki.starten(motor)
            einfuehren_pruefen(wiki, sprache, a.xml)
            motoren = (("luasandbox", "luastandalone") if sprache == "de"
                       else ("luasandbox",))
            for motor in motoren:
                print(f"{sprache}, {motor}")
                aufrufe_pruefen(wiki, motor, a.jebeem,
                                a.bericht if sprache == "de" else None)
            dokumentation_pruefen(wiki, sprache)
        # A wiki whose language writes its own digits, also for today's
        # date ({{LOCALYEAR}} gives ۲۰۲۶ in Persian).
        wiki = Wiki(os.path.join(ordner, "fa"), "fa")
        wikis.append(wiki)
        wiki.importieren(a.xml)
        wiki.starten("luasandbox")
        eigene_ziffern_pruefen(wiki, a.jebeem)
    finally:
        for wiki in wikis:
            wiki.beenden()
        if a.behalten:
            print(ordner)
        else:
            shutil.rmtree(ordner, ignore_errors=True)
    if fehler:
        print(f"{len(fehler)} Fehler", file=sys.stderr)
        sys.exit(1)
    print("Alles in Ordnung.")


if __name__ == "__main__":
    main()
