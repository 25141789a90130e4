# SPDX-License-Identifier: MIT
"""Debian's WebKitGTK under Selenium (WebKitWebDriver), for the page's test.

    treiber = webkit.starten("de-DE", 900, 1000)
    ...
    treiber.quit()

The browser is webkit_fenster.py beside this file, a window with nothing
but the web view, shown on an X server of this process's own (Xvfb),
started with the first browser and ended with the program.
"""
import atexit
import os
import subprocess

from selenium import webdriver

WEBDRIVER = "/usr/bin/WebKitWebDriver"
FENSTER = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       "webkit_fenster.py")

_xserver = []


def xserver_starten():
    """An Xvfb of its own, as DISPLAY for the browsers started after."""
    if _xserver:
        return
    lesen, schreiben = os.pipe()
    prozess = subprocess.Popen(
        ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1600x1200x24",
         "-nolisten", "tcp"], pass_fds=[schreiben],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schreiben)
    with os.fdopen(lesen) as datei:
        nummer = datei.readline().strip()
    if not nummer:
        raise RuntimeError("Xvfb ließ sich nicht starten.")
    _xserver.append(prozess)
    atexit.register(lambda: (prozess.terminate(), prozess.wait()))
    os.environ["DISPLAY"] = ":" + nummer


def starten(sprache="de-DE", breite=900, hoehe=1000, dunkel=False,
            umgebung=None):
    """WebKitGTK speaking `sprache`, its window breite x hoehe, in a dark
    theme if `dunkel`. With `sprache` None it speaks the system's language,
    taken from the environment with the variables `umgebung` set."""
    xserver_starten()
    optionen = webdriver.WebKitGTKOptions()
    optionen.binary_location = FENSTER
    optionen.add_argument("--automation")
    if sprache:
        optionen.add_argument("--sprache=" + sprache)
    if dunkel:
        optionen.add_argument("--dunkel")
    optionen.set_capability("browserName", "jebeem-test")
    # The driver, and the browser it starts, inherit this environment.
    vorher = dict(os.environ)
    os.environ.update(umgebung or {})
    try:
        treiber = webdriver.WebKitGTK(executable_path=WEBDRIVER,
                                      options=optionen)
    finally:
        os.environ.clear()
        os.environ.update(vorher)
    try:
        treiber.set_window_size(breite, hoehe)
    except BaseException:
        treiber.quit()
        raise
    return treiber
