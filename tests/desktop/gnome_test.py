#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The GNOME Shell extension in a real GNOME Shell 43, headless.

Starts gnome-shell --headless --wayland --no-x11 on a virtual monitor in a
fresh home and a private session bus (and a private system bus), with the
extension found where the package puts it (XDG_DATA_DIRS), switches it on
through the shell's own Extensions interface, reads the top bar and the
date menu over org.gnome.Shell.Eval and compares them with the J'ebeem date
worked out here, in closed form, independently of the library's walk.
The shell's clock is libfaketime's, started shortly before midnight on the
day before the tie day, so that the labels are seen to move on at
midnight by themselves. Then several days through the extension's own
function, a fault, a screenshot of the top bar with the date menu open,
and switching off, which must leave the shell as it was.

  gnome_test.py ERWEITERUNG|PAKET.deb [BILD.png]

ERWEITERUNG is the extension's folder as built, PAKET.deb the package
holding it. Exit 77 (skipped) where gnome-shell is missing.
"""
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

UUID = "jebeem-datum@jebeem-datum.invalid"
NAMEN = ["Nargo", "Deihu", "Menkha", "Vriha", "Auethn",
         "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"]
TIETAG = datetime.date(2270, 12, 17)
# The shell's clock: running from shortly before midnight before the tie
# day; the monotonic clock, which timeouts go by, is left alone.
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
START = "2270-12-16 23:59:20"


def erwartet(tag):
    """The J'ebeem date of a Gregorian day, in closed form."""
    tage = (tag - TIETAG).days
    jahr, rest = 524 + tage // 1500, tage % 1500
    m1, m2, t = rest // 150, rest % 150 // 15, rest % 15 + 1
    kurz = f"{t}. {NAMEN[m1]}'{NAMEN[m2].lower()} {jahr}"
    zeit = "Stummen" if tag == TIETAG else "stummen"
    return (kurz, f"{kurz} nach der {zeit} Zeit",
            f"{tag.day:02}.{tag.month:02}.{tag.year:04}")


def draussen():
    """Sets up home and buses, then runs drinnen() in dbus-run-session."""
    if not shutil.which("gnome-shell"):
        print("gnome-shell fehlt; übersprungen")
        return 77
    if not os.path.exists(FAKETIME):
        print("libfaketime fehlt (Debian-Paket faketime)", file=sys.stderr)
        return 1
    quelle = os.path.abspath(sys.argv[1])
    arbeit = tempfile.mkdtemp(prefix="jebeem-gnome.")
    try:
        wurzel = os.path.join(arbeit, "wurzel")
        if quelle.endswith(".deb"):
            subprocess.run(["dpkg-deb", "-x", quelle, wurzel], check=True)
        else:
            ziel = os.path.join(wurzel, "usr/share/gnome-shell/extensions", UUID)
            shutil.copytree(quelle, ziel)
        umgebung = dict(os.environ)
        heim = os.path.join(arbeit, "heim")
        for name, teil in [("HOME", ""), ("XDG_CONFIG_HOME", ".config"),
                           ("XDG_DATA_HOME", ".local/share"),
                           ("XDG_CACHE_HOME", ".cache"),
                           ("XDG_RUNTIME_DIR", "laufzeit")]:
            umgebung[name] = os.path.join(heim, teil)
            os.makedirs(umgebung[name], mode=0o700, exist_ok=True)
        # The package's files as a system install: the shell looks for
        # extensions in every data folder.
        umgebung["XDG_DATA_DIRS"] = os.path.join(wurzel, "usr/share") + \
            ":/usr/local/share:/usr/share"
        for name in ["DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "LC_ALL"]:
            umgebung.pop(name, None)
        umgebung.update(LANG="de_DE.UTF-8", GSETTINGS_BACKEND="dconf",
                        JEBEEM_ARBEIT=arbeit, NO_AT_BRIDGE="1")
        # A system bus of its own: the shell asks logind and others there,
        # and where systemd runs, the machine's would tie it to a seat.
        system = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             f"--address=unix:path={arbeit}/systembus"],
            stdout=subprocess.PIPE, text=True, env=umgebung)
        try:
            umgebung["DBUS_SYSTEM_BUS_ADDRESS"] = system.stdout.readline().strip()
            return subprocess.run(
                ["dbus-run-session", "--", sys.executable,
                 os.path.abspath(__file__), "--drinnen", *sys.argv[1:]],
                env=umgebung, check=False).returncode
        finally:
            system.terminate()
            system.wait()
    finally:
        shutil.rmtree(arbeit, ignore_errors=True)


class Shell:
    """gnome-shell on a virtual monitor, and its Eval."""

    def __init__(self, protokoll):
        from gi.repository import Gio, GLib
        self.GLib = GLib
        self.protokoll = protokoll
        uhr = dict(os.environ, LD_PRELOAD=FAKETIME, FAKETIME=f"@{START}",
                   DONT_FAKE_MONOTONIC="1")
        self.prozess = subprocess.Popen(
            ["gnome-shell", "--headless", "--wayland", "--no-x11",
             "--virtual-monitor", "1280x800", "--unsafe-mode"],
            stdout=protokoll, stderr=subprocess.STDOUT, env=uhr)
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        frist = time.monotonic() + 60
        while True:
            if self.prozess.poll() is not None:
                raise RuntimeError("gnome-shell hat sich beim Start beendet")
            try:
                if self.js("Main.layoutManager._startingUp") is False:
                    break
            except GLib.Error:
                pass
            if time.monotonic() > frist:
                raise RuntimeError("gnome-shell ist nach 60 s nicht bereit")
            time.sleep(0.2)

    def rufe(self, pfad, schnittstelle, methode, signatur, werte):
        antwort = self.bus.call_sync(
            "org.gnome.Shell", pfad, schnittstelle, methode,
            self.GLib.Variant(signatur, werte), None, 0, 20000, None)
        return antwort.unpack()

    def js(self, code):
        """The value of `code` in the shell, through JSON."""
        ok, text = self.rufe("/org/gnome/Shell", "org.gnome.Shell", "Eval",
                             "(s)", (code,))
        if not ok:
            raise RuntimeError(f"Eval({code}): {text}")
        return json.loads(text) if text else None

    def erweiterung(self, methode):
        (ok,) = self.rufe("/org/gnome/Shell", "org.gnome.Shell.Extensions",
                          methode, "(s)", (UUID,))
        return ok

    def warte(self, code, frist=20):
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            wert = self.js(code)
            if wert:
                return wert
            time.sleep(0.1)
        raise AssertionError(f"nach {frist} s noch nicht: {code}")

    def ende(self):
        # The shell may crash on SIGTERM; that says nothing of the test.
        self.prozess.terminate()
        try:
            self.prozess.wait(10)
        except subprocess.TimeoutExpired:
            self.prozess.kill()
            self.prozess.wait()


# What the extension shows, read off the actors the user sees.
LESEN = """(() => {
  const m = Main.panel.statusArea.dateMenu;
  const finde = (a, n) => a.get_name() === n ? a :
      a.get_children().map(k => finde(k, n)).find(k => k) || null;
  const kurz = finde(m, 'jebeem-datum-kurz');
  const menue = finde(m.menu.box, 'jebeem-datum-menue');
  return {
    uhr: m._clockDisplay.text,
    neben_uhr: kurz !== null && kurz.get_parent() === m._clockDisplay.get_parent(),
    kurz: kurz && kurz.visible ? kurz.text : null,
    menue: menue && menue.visible ?
        menue.get_children().map(k => k.text) : null,
    gefunden: [kurz, menue].filter(a => a).length,
    kinder: [m._clockDisplay.get_parent().get_n_children(),
             m._calendar.get_parent().get_n_children()],
  };
})()"""

ERWEITERUNG = f"Main.extensionManager.lookup('{UUID}').stateObj"


def drinnen(bild):
    fehler = []

    def pruefe(wahr, was):
        if not wahr:
            fehler.append(was)
            print("FEHLER:", was, file=sys.stderr)

    protokollpfad = os.path.join(os.environ["JEBEEM_ARBEIT"], "shell.log")
    with open(protokollpfad, "w") as protokoll:
        shell = Shell(protokoll)
        try:
            vorher = shell.js(LESEN)
            pruefe(vorher["gefunden"] == 0, f"vor dem Einschalten: {vorher}")
            pruefe(shell.erweiterung("EnableExtension"), "EnableExtension")
            # Today by the shell's clock, once the WebAssembly is loaded;
            # the day read before and after, in case midnight came between.
            heute = "GLib.DateTime.new_now_local().format('%F')"
            shell.warte(f"({LESEN}).kurz")
            while True:
                tag = shell.js(heute)
                jetzt = shell.js(LESEN)
                if shell.js(heute) == tag:
                    break
            tag = datetime.date.fromisoformat(tag)
            kurz, lang, greg = erwartet(tag)
            pruefe(jetzt["kurz"] == kurz, f"heute oben: {jetzt['kurz']!r}, erwartet {kurz!r}")
            pruefe(jetzt["neben_uhr"], "das Datum steht nicht neben der Uhr")
            pruefe(jetzt["menue"] == [lang, greg],
                   f"heute im Menü: {jetzt['menue']!r}, erwartet {[lang, greg]!r}")
            pruefe(bool(jetzt["uhr"]), "die Uhr zeigt nichts")
            # Midnight: the tie day comes by itself.
            if tag < TIETAG:
                print(f"vor Mitternacht: {jetzt['kurz']}")
            else:
                print("Warnung: die Shell war erst nach Mitternacht bereit")
            kurz, lang, greg = erwartet(TIETAG)
            try:
                shell.warte(f"({LESEN}).kurz === {json.dumps(kurz)}", 90)
            except AssertionError as e:
                pruefe(False, f"um Mitternacht: {e}")
            jetzt = shell.js(LESEN)
            pruefe(jetzt["menue"] == [lang, greg],
                   f"nach Mitternacht im Menü: {jetzt['menue']!r}")

            # Other days through the extension's own function.
            for j, m, t in [(2270, 12, 17), (2270, 12, 16), (2272, 4, 30),
                            (2275, 1, 25), (1, 1, 1), (9999, 12, 31)]:
                shell.js(f"{ERWEITERUNG}._zeigen({j}, {m}, {t}), 0")
                k, l, g = erwartet(datetime.date(j, m, t))
                gezeigt = shell.js(LESEN)
                pruefe((gezeigt["kurz"], gezeigt["menue"]) == (k, [l, g]),
                       f"{j}-{m}-{t}: {gezeigt['kurz']!r} {gezeigt['menue']!r}")
            # Beyond the range: no label, never a wrong one.
            for j, m, t in [(10000, 1, 1), (0, 12, 31)]:
                shell.js(f"{ERWEITERUNG}._zeigen({j}, {m}, {t}), 0")
                gezeigt = shell.js(LESEN)
                pruefe(gezeigt["kurz"] is None and gezeigt["menue"] is None,
                       f"{j}-{m}-{t} zeigt {gezeigt}")

            # The picture: today in the top bar, the date menu open.
            shell.js(f"{ERWEITERUNG}._gezeigt = null, {ERWEITERUNG}._weiter(), 0")
            if bild:
                # Without the shell's own notices of this headless start.
                shell.js("Main.messageTray.getSources()"
                         ".forEach(q => q.destroy()), 0")
                shell.js("Main.panel.statusArea.dateMenu.menu.open(false), 0")
                time.sleep(1)
                breite = shell.js("(() => { const r = Main.panel.statusArea"
                                  ".dateMenu.menu.actor; return [r.x + r.width,"
                                  " r.y + r.height]; })()")
                x0 = max(0, int(640 - (breite[0] - 640)) - 20)
                ok, _ = shell.rufe(
                    "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                    "ScreenshotArea", "(iiiibs)",
                    (x0, 0, 1280 - 2 * x0, int(breite[1]) + 20, False,
                     os.path.abspath(bild)))
                pruefe(ok and os.path.getsize(bild) > 0, "kein Bildschirmfoto")
                shell.js("Main.panel.statusArea.dateMenu.menu.close(false), 0")

            # A fault inside the extension is logged once; the clock stays.
            shell.js(f"{ERWEITERUNG}._kalender = {{nachJebeem() {{ throw new "
                     f"Error('Probefehler'); }}}}, 0")
            for t in (1, 2, 3):
                shell.js(f"{ERWEITERUNG}._zeigen(2272, 4, {t}), 0")
            gezeigt = shell.js(LESEN)
            pruefe(gezeigt["kurz"] is None and gezeigt["uhr"],
                   f"nach dem Fehler: {gezeigt}")

            pruefe(shell.erweiterung("DisableExtension"), "DisableExtension")
            nachher = shell.js(LESEN)
            pruefe(nachher["gefunden"] == 0 and
                   nachher["kinder"] == vorher["kinder"],
                   f"nach dem Ausschalten: {nachher}, vorher {vorher}")
            # On again, off again: the same, twice.
            pruefe(shell.erweiterung("EnableExtension"), "wieder ein")
            pruefe(shell.warte(f"({LESEN}).kurz") == kurz, "wieder ein: heute")
            pruefe(shell.erweiterung("DisableExtension"), "wieder aus")
            pruefe(shell.js(LESEN)["kinder"] == vorher["kinder"],
                   "wieder aus: Reste")
            # Quickly on and off: every call is answered, the calendar is
            # loaded once, and WebAssembly.instantiate is the shell's own
            # again.
            for runde in range(10):
                pruefe(shell.erweiterung("EnableExtension"), f"Runde {runde}: ein")
                pruefe(shell.erweiterung("DisableExtension"), f"Runde {runde}: aus")
            pruefe(shell.erweiterung("EnableExtension"), "zuletzt ein")
            pruefe(shell.warte(f"({LESEN}).kurz") == kurz, "zuletzt ein: heute")
            pruefe(shell.js("WebAssembly.instantiate.toString()"
                            ".includes('[native code]')"),
                   "WebAssembly.instantiate ist nicht mehr das der Shell")
            pruefe(shell.erweiterung("DisableExtension"), "zuletzt aus")
        finally:
            shell.ende()
    with open(protokollpfad) as protokoll:
        log = protokoll.read()
    # Only the one fault made above, once.
    meldungen = [z for z in log.splitlines() if "J'ebeem-Datum:" in z]
    pruefe(len(meldungen) == 1 and "Probefehler" in meldungen[0],
           f"Meldungen der Erweiterung im Protokoll: {meldungen}")
    if fehler:
        print(log[-4000:], file=sys.stderr)
        print("0 passed, 1 failed")
        return 1
    print(f"GNOME Shell zeigt {kurz} ab Mitternacht und die übrigen Tage richtig")
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--drinnen":
        sys.exit(drinnen(sys.argv[3] if len(sys.argv) > 3 else None))
    sys.exit(draussen())
