# SPDX-License-Identifier: MIT
"""Debian's Chromium, headless, under Selenium, for the page's test and its
screenshot.

    treiber = chromium.starten("de-DE", 900, 1000)
    ...
    treiber.quit()

Each browser gets a fresh profile folder of its own; quit() removes it
again, and so does the end of the program if quit() is never reached.
"""
import atexit
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# No sandbox (root in containers), no GPU, and nothing that goes online
# or writes beyond the profile on its own.
SCHALTER = ["--headless=new", "--no-sandbox", "--disable-gpu",
            "--disable-quic", "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update", "--disable-sync"]


def starten(sprache="de-DE", breite=900, hoehe=1000, dunkel=False):
    """A headless Chromium speaking `sprache`, its window breite x hoehe,
    its pages asked for a dark scheme if `dunkel`."""
    profil = tempfile.mkdtemp(prefix="jebeem-chromium-")
    atexit.register(shutil.rmtree, profil, True)
    optionen = webdriver.ChromeOptions()
    optionen.binary_location = CHROMIUM
    for a in SCHALTER + ["--user-data-dir=" + profil, "--lang=" + sprache,
                         "--window-size=%d,%d" % (breite, hoehe)]:
        optionen.add_argument(a)
    optionen.add_experimental_option("prefs",
                                     {"intl.accept_languages": sprache})
    try:
        treiber = webdriver.Chrome(
            service=Service(executable_path=CHROMEDRIVER), options=optionen)
    except BaseException:
        shutil.rmtree(profil, ignore_errors=True)
        raise

    if dunkel:
        treiber.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    beenden = treiber.quit

    def quit():
        try:
            beenden()
        finally:
            shutil.rmtree(profil, ignore_errors=True)

    treiber.quit = quit
    return treiber
