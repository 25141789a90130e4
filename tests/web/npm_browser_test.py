#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The npm package in a browser as a page would use it: imported as an ES
module from a server that sends the strict Content-Security-Policy the
package's README names (script-src 'self' 'wasm-unsafe-eval', and nothing
else allowed), in the page and in a module Web Worker. The calls give the
calendar's answers and the browser reports no violation.

    tests/web/npm_browser_test.py --motor chromium|firefox|webkit PAKET.tgz
"""
import argparse
import functools
import http.server
import json
import os
import sys
import tarfile
import tempfile
import threading
import time
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

RICHTLINIE = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
              "worker-src 'self'; object-src 'none'; base-uri 'none'")
SEITE = """<!DOCTYPE html><html lang="de"><meta charset="utf-8">
<title>probe</title><script type="module" src="probe.mjs"></script>"""
PROBE = """
const verstoesse = [];
document.addEventListener("securitypolicyviolation", (e) => {
  verstoesse.push(e.violatedDirective + " " + e.blockedURI);
});
const ergebnis = {};
try {
  const k = await import("./package/index.mjs");
  ergebnis.seite = k.nachJebeem(2272, 4, 30).text;
  ergebnis.liste = k.nachJebeemAlle(["2270-12-17"])[0].text;
  ergebnis.fehler = (() => {
    try { k.nachJebeem("31.04.2272"); } catch (f) { return f.code; }
  })();
  const arbeiter = new Worker("arbeiter.mjs", { type: "module" });
  ergebnis.arbeiter = await new Promise((fertig) => {
    arbeiter.onmessage = (e) => fertig(e.data);
    arbeiter.onerror = (e) => fertig("Fehler: " + e.message);
  });
} catch (f) {
  ergebnis.ausnahme = String(f);
}
setTimeout(() => {
  ergebnis.verstoesse = verstoesse;
  document.body.dataset.ergebnis = JSON.stringify(ergebnis);
}, 300);
"""
ARBEITER = """
import { nachGregorianisch } from "./package/index.mjs";
const g = nachGregorianisch({ tag: 6, monat1: 3, monat2: 3, jahr: 524 });
postMessage(g.jahr + "-" + g.monat + "-" + g.tag);
"""


class Ordner(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".html": "text/html; charset=utf-8",
                      ".mjs": "text/javascript; charset=utf-8",
                      ".wasm": "application/wasm", "": "text/plain"}

    def end_headers(self):
        self.send_header("Content-Security-Policy", RICHTLINIE)
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


class NpmImBrowser(unittest.TestCase):
    motor = None
    paket = None

    def test_page_and_worker_under_strict_csp(self):
        with tempfile.TemporaryDirectory() as ordner:
            with tarfile.open(self.paket) as tgz:
                for eintrag in tgz.getmembers():
                    self.assertTrue(eintrag.name.startswith("package/")
                                    and ".." not in eintrag.name
                                    and eintrag.isfile(), eintrag.name)
                tgz.extractall(ordner)
            for name, text in [("index.html", SEITE), ("probe.mjs", PROBE),
                               ("arbeiter.mjs", ARBEITER)]:
                with open(os.path.join(ordner, name), "w") as f:
                    f.write(text)
            server = http.server.ThreadingHTTPServer(
                ("127.0.0.1", 0), functools.partial(Ordner, directory=ordner))
            threading.Thread(target=server.serve_forever, daemon=True).start()
            treiber = self.motor.starten("de-DE", 800, 600)
            try:
                treiber.get("http://127.0.0.1:%d/index.html"
                            % server.server_address[1])
                text = None
                for _ in range(1000):
                    text = treiber.execute_script(
                        "return document.body && document.body.dataset.ergebnis")
                    if text:
                        break
                    time.sleep(0.02)
            finally:
                treiber.quit()
                server.shutdown()
        self.assertTrue(text, "die Probe kam zu keinem Ergebnis")
        self.assertEqual(json.loads(text), {
            "seite": "6. Vriha'vriha 524 nach der stummen Zeit",
            "liste": "1. Nargo'nargo 524 nach der Stummen Zeit",
            "fehler": "KEIN_DATUM",
            "arbeiter": "2272-4-30",
            "verstoesse": []})


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("--motor", required=True,
                           choices=["chromium", "firefox", "webkit"])
    argumente.add_argument("paket")
    a, rest = argumente.parse_known_args()
    NpmImBrowser.motor = __import__(a.motor)
    NpmImBrowser.paket = os.path.abspath(a.paket)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
