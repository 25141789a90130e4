# SPDX-License-Identifier: MIT
"""Debian's Firefox ESR, headless, under Selenium, for the page's test.

    treiber = firefox.starten("de-DE", 900, 1000)
    ...
    treiber.quit()

Debian has no geckodriver; Selenium speaks here straight to Firefox's own
remote protocol (Marionette: JSON messages over a local TCP socket, the
commands named as in WebDriver), so that the page's test runs unchanged.
The window size set is that of the page's viewport: Firefox's window
cannot be narrower than its toolbar (500 px), so the browser element
inside it is sized instead, as a phone's screen would be.
"""
import atexit
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

from selenium import webdriver

FIREFOX = "/usr/bin/firefox-esr"

# Nothing that goes online, updates or asks on its own; the language the
# page and its date formats see.
EINSTELLUNGEN = {
    "marionette.port": 0,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "extensions.update.enabled": False,
    "services.settings.server": "data:,#remote-settings-dummy/v1",
    "network.connectivity-service.enabled": False,
    "network.captive-portal-service.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
}

# Selenium's commands and Firefox's names for them; the parameters are the
# same (the element's id as "id").
BEFEHLE = {
    "newSession": "WebDriver:NewSession",
    "get": "WebDriver:Navigate",
    "goBack": "WebDriver:Back",
    "goForward": "WebDriver:Forward",
    "refresh": "WebDriver:Refresh",
    "getTitle": "WebDriver:GetTitle",
    "getCurrentUrl": "WebDriver:GetCurrentURL",
    "findElement": "WebDriver:FindElement",
    "findElements": "WebDriver:FindElements",
    "findChildElement": "WebDriver:FindElement",
    "findChildElements": "WebDriver:FindElements",
    "w3cExecuteScript": "WebDriver:ExecuteScript",
    "w3cExecuteScriptAsync": "WebDriver:ExecuteAsyncScript",
    "w3cGetActiveElement": "WebDriver:GetActiveElement",
    "getElementProperty": "WebDriver:GetElementProperty",
    "getElementAttribute": "WebDriver:GetElementAttribute",
    "getElementText": "WebDriver:GetElementText",
    "getElementTagName": "WebDriver:GetElementTagName",
    "getElementRect": "WebDriver:GetElementRect",
    "getElementValueOfCssProperty": "WebDriver:GetElementCSSValue",
    "getElementAriaLabel": "WebDriver:GetComputedLabel",
    "getElementAriaRole": "WebDriver:GetComputedRole",
    "isElementEnabled": "WebDriver:IsElementEnabled",
    "isElementSelected": "WebDriver:IsElementSelected",
    "clickElement": "WebDriver:ElementClick",
    "sendKeysToElement": "WebDriver:ElementSendKeys",
    "clearElement": "WebDriver:ElementClear",
    "actions": "WebDriver:PerformActions",
    "clearActionState": "WebDriver:ReleaseActions",
    "getWindowRect": "WebDriver:GetWindowRect",
    "w3cGetCurrentWindowHandle": "WebDriver:GetWindowHandle",
    "w3cGetWindowHandles": "WebDriver:GetWindowHandles",
    "switchToWindow": "WebDriver:SwitchToWindow",
    "newWindow": "WebDriver:NewWindow",
    "close": "WebDriver:CloseWindow",
    "setTimeouts": "WebDriver:SetTimeouts",
    "getPageSource": "WebDriver:GetPageSource",
}

# The <browser> element of the tab sized to breite x hoehe CSS pixels.
VIEWPORT = """
const b = gBrowser.selectedBrowser;
for (const art of ["width", "min-width", "max-width"])
  b.style.setProperty(art, arguments[0] + "px", "important");
for (const art of ["height", "min-height", "max-height"])
  b.style.setProperty(art, arguments[1] + "px", "important");
"""


def fehlerantwort(fehler):
    """An error as Selenium's error handler reads it from a driver."""
    return {"status": 500, "value": json.dumps({"value": fehler})}


class Marionette:
    """Selenium's command executor over Firefox's Marionette socket."""

    def __init__(self, port):
        self.nummer = 0
        for _ in range(100):
            try:
                self.socket = socket.create_connection(("127.0.0.1", port))
                break
            except ConnectionRefusedError:
                time.sleep(0.05)
        self.datei = self.socket.makefile("rb")
        self.lesen()  # the greeting

    def lesen(self):
        laenge = b""
        while (zeichen := self.datei.read(1)) != b":":
            if not zeichen:
                raise ConnectionError("Firefox hat die Verbindung beendet.")
            laenge += zeichen
        return json.loads(self.datei.read(int(laenge)))

    def senden(self, name, parameter):
        self.nummer += 1
        daten = json.dumps([0, self.nummer, name, parameter]).encode()
        self.socket.sendall(str(len(daten)).encode() + b":" + daten)
        while True:
            _, nummer, fehler, ergebnis = self.lesen()
            if nummer == self.nummer:
                return fehler, ergebnis

    def execute(self, befehl, parameter):
        parameter = {k: v for k, v in parameter.items() if k != "sessionId"}
        if befehl == "newSession":
            parameter = {"capabilities": {}}
        if befehl in ("findChildElement", "findChildElements"):
            parameter["element"] = parameter.pop("id")  # where to look
        if befehl == "setWindowRect":
            return self.viewport(parameter["width"], parameter["height"])
        if befehl == "screenshot":
            befehl, parameter = "WebDriver:TakeScreenshot", {"full": False}
        if befehl in ("quit", "deleteSession"):
            self.senden("Marionette:Quit", {})
            return {"value": None}
        fehler, ergebnis = self.senden(BEFEHLE.get(befehl, befehl), parameter)
        if fehler:
            return fehlerantwort(fehler)
        # Most answers come as {"value": ...}, some bare.
        if (befehl != "newSession" and isinstance(ergebnis, dict)
                and list(ergebnis) == ["value"]):
            return ergebnis
        return {"value": ergebnis}

    def viewport(self, breite, hoehe):
        self.senden("WebDriver:SetWindowRect", {"width": max(breite, 1300),
                                                "height": hoehe + 200})
        self.senden("Marionette:SetContext", {"value": "chrome"})
        try:
            fehler, _ = self.senden("WebDriver:ExecuteScript",
                                    {"script": VIEWPORT,
                                     "args": [breite, hoehe]})
        finally:
            self.senden("Marionette:SetContext", {"value": "content"})
        if fehler:
            return fehlerantwort(fehler)
        # The page learns of its new size a moment later.
        for _ in range(100):
            _, groesse = self.senden("WebDriver:ExecuteScript", {
                "script": "return [innerWidth, innerHeight]", "args": []})
            if groesse and groesse.get("value") == [breite, hoehe]:
                break
            time.sleep(0.02)
        return {"value": {"x": 0, "y": 0, "width": breite, "height": hoehe}}

    def close(self):
        self.socket.close()


def starten(sprache="de-DE", breite=900, hoehe=1000, dunkel=False):
    """A headless Firefox ESR speaking `sprache`, its page breite x hoehe,
    its pages asked for a dark scheme if `dunkel`."""
    profil = tempfile.mkdtemp(prefix="jebeem-firefox-")
    atexit.register(shutil.rmtree, profil, True)
    einstellungen = dict(EINSTELLUNGEN, **{"intl.accept_languages": sprache})
    if dunkel:
        einstellungen["layout.css.prefers-color-scheme.content-override"] = 0
    with open(os.path.join(profil, "user.js"), "w") as datei:
        for name, wert in einstellungen.items():
            datei.write("user_pref(%s, %s);\n" % (json.dumps(name),
                                                   json.dumps(wert)))
    prozess = subprocess.Popen(
        [FIREFOX, "--headless", "--marionette", "--remote-allow-system-access",
         "--no-remote", "--profile", profil],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    atexit.register(prozess.kill)
    try:
        portdatei = os.path.join(profil, "MarionetteActivePort")
        for _ in range(400):
            if os.path.exists(portdatei) and open(portdatei).read().strip():
                break
            if prozess.poll() is not None:
                raise RuntimeError("Firefox hat sich beendet.")
            time.sleep(0.05)
        verbindung = Marionette(int(open(portdatei).read()))
        treiber = webdriver.Remote(command_executor=verbindung,
                                   options=webdriver.FirefoxOptions())
        treiber.set_window_size(breite, hoehe)
    except BaseException:
        prozess.kill()
        prozess.wait()
        shutil.rmtree(profil, ignore_errors=True)
        raise

    beenden = treiber.quit

    def quit():
        try:
            beenden()
        finally:
            try:
                prozess.wait(timeout=20)
            except subprocess.TimeoutExpired:
                prozess.kill()
                prozess.wait()
            shutil.rmtree(profil, ignore_errors=True)

    treiber.quit = quit
    return treiber
