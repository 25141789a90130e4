#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The GNOME Shell extension in a real GNOME Shell, headless.

Starts gnome-shell --headless --wayland --no-x11 on a virtual monitor in a
fresh home and a private session bus (and a private system bus), with the
extension found where the package puts it (XDG_DATA_DIRS) and jebeem in
the shell's PATH, switches it on through the shell's own Extensions
interface, as the Extensions app does, and reads the top bar and the date
menu over org.gnome.Shell.Eval against tests/bekannte_tage.tsv. The shell
runs GNOME Shell 43 (Debian 12) or 45 and later (Debian 13: 48); the test
takes the extension made for the one it finds.

The shell's clock is libfaketime's, started shortly before midnight on the
day before the tie day, so that the labels are seen to move on at
midnight by themselves. Then every day of the table through jebeem as the
extension asks it, the settings changed through GSettings as the
preferences window changes them and then in that window itself, the
preferences opened as the Extensions app opens them (the shell's
OpenExtensionPrefs and GNOME's prefs service), the long form squeezing
nothing, a stand-in for extensions that rearrange
the clock (enabled before and after this one), the hover highlight, jebeem
missing, answering nothing, too old, hanging and a wrapper whose child
holds the pipe (the error state and its message,
as the Extensions app reads them, then repaired and switched off and on),
quick switching, a screenshot of the top bar with the date menu open, and
switching off, which must leave the shell as it was.

  gnome_test.py JEBEEM QUELLE... [--bild BILD.png]

JEBEEM is the program, QUELLE the extension's folders as built (one for
each variant) or the package holding it. Exit 77 (skipped) where
gnome-shell is missing.
"""
import argparse
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import bekannte_tage  # noqa: E402

FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
# The shell's clock: running from shortly before midnight before the tie
# day; the monotonic clock, which timeouts go by, is left alone.
START = "2270-12-16 23:59:20"
SCHEMA = "org.gnome.shell.extensions.jebeem-datum"
# The stand-in for extensions that put a clock of their own in the top
# bar: it takes the shell's clock out of its box and puts its own label
# in its place, and puts the clock back on disable.
FREMD_UUID = "uhrtausch@jebeem-test.invalid"
# The same class for both shells; only how it is loaded differs.
_FREMD_KLASSE = """
    enable() {
        const m = Main.panel.statusArea.dateMenu, uhr = m._clockDisplay;
        this._box = uhr.get_parent();
        this._stelle = this._box.get_children().indexOf(uhr);
        this._box.remove_child(uhr);
        this._eigene = new St.Label({text: 'Fremde Uhr', style_class: 'clock',
            name: 'fremde-uhr'});
        this._box.insert_child_at_index(this._eigene, this._stelle);
    }
    disable() {
        this._eigene.destroy();
        this._box.insert_child_at_index(
            Main.panel.statusArea.dateMenu._clockDisplay, this._stelle);
        this._eigene = this._box = null;
    }
}
"""
FREMD_43 = """
const {St} = imports.gi;
const Main = imports.ui.main;
class Tausch {""" + _FREMD_KLASSE + """function init() { return new Tausch(); }
"""
FREMD_45 = """
import St from 'gi://St';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';
export default class Tausch extends Extension {""" + _FREMD_KLASSE


def erwartet(zeile):
    """Short, whole and Gregorian text of a row of the known days."""
    tag, text = zeile[0], zeile[2]
    return (text.rsplit(" nach der ", 1)[0], text,
            f"{tag.day:02}.{tag.month:02}.{tag.year:04}")


def shell_version():
    ausgabe = subprocess.run(["gnome-shell", "--version"], capture_output=True,
                             text=True, check=True).stdout
    return int(re.search(r"GNOME Shell (\d+)", ausgabe).group(1))


def werkzeuge_fehlen():
    """None when the shell and its helpers are there, else the exit code."""
    if not shutil.which("gnome-shell"):
        print("gnome-shell fehlt; übersprungen")
        return 77
    for pfad, paket in [(FAKETIME, "faketime"), ("/usr/bin/dbus-daemon", "dbus-daemon"),
                        ("/usr/bin/glib-compile-schemas", "libglib2.0-bin"),
                        ("/usr/bin/gjs", "gjs")]:
        if not os.path.exists(pfad):
            print(f"{pfad} fehlt (Debian-Paket {paket})", file=sys.stderr)
            return 1
    return None


def erweiterung_auslegen(quellen, version, wurzel):
    """The extension for this shell and the stand-in unpacked under
    `wurzel`, their schemas compiled; the extension's uuid, or None."""
    erweiterungen = os.path.join(wurzel, "usr/share/gnome-shell/extensions")
    schemas = os.path.join(wurzel, "usr/share/glib-2.0/schemas")
    os.makedirs(erweiterungen)
    os.makedirs(schemas)
    for quelle in quellen:
        if quelle.endswith(".deb"):
            subprocess.run(["dpkg-deb", "-x", quelle, wurzel], check=True)
        else:
            with open(os.path.join(quelle, "metadata.json")) as f:
                meta = json.load(f)
            if any(int(v) == version for v in meta["shell-version"]):
                shutil.copytree(quelle, os.path.join(erweiterungen, meta["uuid"]))
                for xml in glob.glob(os.path.join(quelle, "schemas/*.xml")):
                    shutil.copy(xml, schemas)
    gefunden = os.listdir(erweiterungen)
    if len(gefunden) != 1:
        print(f"keine Erweiterung für GNOME Shell {version} in {quellen}: "
              f"{gefunden}", file=sys.stderr)
        return None
    # The stand-in, for the shell found.
    fremd = os.path.join(erweiterungen, FREMD_UUID)
    os.makedirs(fremd)
    with open(os.path.join(fremd, "metadata.json"), "w") as f:
        json.dump({"uuid": FREMD_UUID, "name": "Uhrtausch", "description": "Test",
                   "shell-version": [str(version)]}, f)
    with open(os.path.join(fremd, "extension.js"), "w") as f:
        f.write(FREMD_43 if version < 45 else FREMD_45)
    subprocess.run(["glib-compile-schemas", "--strict", schemas], check=True)
    return gefunden[0]


def sitzungsumgebung(arbeit, wurzel, uuid, version, jebeem):
    """The session's environment: a home of its own, the unpacked data
    first, and jebeem where the shell finds it."""
    # jebeem where the shell finds it: a folder of its own in PATH, so
    # that the test can take it away, break it and put it back.
    programme = os.path.join(arbeit, "programme")
    os.makedirs(programme)
    os.symlink(os.path.abspath(jebeem), os.path.join(programme, "jebeem"))
    umgebung = dict(os.environ)
    heim = os.path.join(arbeit, "heim")
    for name, teil in [("HOME", ""), ("XDG_CONFIG_HOME", ".config"),
                       ("XDG_DATA_HOME", ".local/share"),
                       ("XDG_CACHE_HOME", ".cache"),
                       ("XDG_RUNTIME_DIR", "laufzeit")]:
        umgebung[name] = os.path.join(heim, teil)
        os.makedirs(umgebung[name], mode=0o700, exist_ok=True)
    umgebung["XDG_DATA_DIRS"] = os.path.join(wurzel, "usr/share") + \
        ":/usr/local/share:/usr/share"
    for name in ["DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                 "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "LC_ALL"]:
        umgebung.pop(name, None)
    umgebung.update(LANG="de_DE.UTF-8", GSETTINGS_BACKEND="dconf",
                    JEBEEM_ARBEIT=arbeit, JEBEEM_UUID=uuid,
                    JEBEEM_PROGRAMME=programme,
                    JEBEEM_PROGRAMM=os.path.abspath(jebeem),
                    JEBEEM_SHELL=str(version), NO_AT_BRIDGE="1")
    return umgebung


def draussen(args):
    """Sets up home, buses and the extension, then runs drinnen()."""
    fehlt = werkzeuge_fehlen()
    if fehlt is not None:
        return fehlt
    version = shell_version()
    arbeit = tempfile.mkdtemp(prefix="jebeem-gnome.")
    try:
        wurzel = os.path.join(arbeit, "wurzel")
        uuid = erweiterung_auslegen(args.quellen, version, wurzel)
        if uuid is None:
            return 1
        umgebung = sitzungsumgebung(arbeit, wurzel, uuid, version, args.jebeem)
        # A system bus of its own: the shell asks logind and others there,
        # and where systemd runs, the machine's would tie it to a seat.
        system = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             f"--address=unix:path={arbeit}/systembus"],
            stdout=subprocess.PIPE, text=True, env=umgebung)
        try:
            umgebung["DBUS_SYSTEM_BUS_ADDRESS"] = system.stdout.readline().strip()
            bild = [os.path.abspath(args.bild)] if args.bild else []
            return subprocess.run(
                ["dbus-run-session", "--", sys.executable,
                 os.path.abspath(__file__), "--drinnen", *bild],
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
        # Only the test's folder in PATH: jebeem is there or nowhere.
        uhr = dict(os.environ, LD_PRELOAD=FAKETIME, FAKETIME=f"@{START}",
                   DONT_FAKE_MONOTONIC="1",
                   PATH=os.environ["JEBEEM_PROGRAMME"] + ":/usr/sbin:/sbin")
        self.prozess = subprocess.Popen(
            [shutil.which("gnome-shell"), "--headless", "--wayland", "--no-x11",
             "--virtual-monitor", "1280x800", "--unsafe-mode"],
            stdout=protokoll, stderr=subprocess.STDOUT, env=uhr)
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        frist = time.monotonic() + 90
        while True:
            if self.prozess.poll() is not None:
                raise RuntimeError("gnome-shell hat sich beim Start beendet")
            try:
                if self.js("Main.layoutManager._startingUp") is False:
                    break
            except GLib.Error:
                pass
            if time.monotonic() > frist:
                raise RuntimeError("gnome-shell ist nach 90 s nicht bereit")
            time.sleep(0.2)

    def rufe(self, pfad, schnittstelle, methode, signatur, werte):
        antwort = self.bus.call_sync(
            "org.gnome.Shell", pfad, schnittstelle, methode,
            self.GLib.Variant(signatur, werte) if signatur else None,
            None, 0, 20000, None)
        return antwort.unpack()

    def js(self, code):
        """The value of `code` in the shell, through JSON."""
        ok, text = self.rufe("/org/gnome/Shell", "org.gnome.Shell", "Eval",
                             "(s)", (code,))
        if not ok:
            raise RuntimeError(f"Eval({code}): {text}")
        return json.loads(text) if text else None

    def erweiterung(self, methode, uuid):
        (ok,) = self.rufe("/org/gnome/Shell", "org.gnome.Shell.Extensions",
                          methode, "(s)", (uuid,))
        return ok

    def info(self, uuid):
        """What the Extensions app reads of an extension: state, error."""
        (info,) = self.rufe("/org/gnome/Shell", "org.gnome.Shell.Extensions",
                            "GetExtensionInfo", "(s)", (uuid,))
        return int(info.get("state", -1)), info.get("error", "")

    def warte(self, code, frist=20):
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            wert = self.js(code)
            if wert:
                return wert
            time.sleep(0.1)
        raise AssertionError(f"nach {frist} s noch nicht: {code}")

    def foto(self, x, y, b, h, pfad):
        ok, _ = self.rufe("/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                          "ScreenshotArea", "(iiiibs)", (x, y, b, h, False, pfad))
        return ok and os.path.getsize(pfad) > 0

    def ende(self):
        # The shell may crash on SIGTERM; that says nothing of the test.
        self.prozess.terminate()
        try:
            self.prozess.wait(10)
        except subprocess.TimeoutExpired:
            self.prozess.kill()
            self.prozess.wait()


AKTIV, AUS, FEHLER = 1, 2, 3  # ExtensionState in GNOME Shell 43 and 48 alike

# What the extension shows, read off the actors the user sees.
LESEN = """(() => {
  const m = Main.panel.statusArea.dateMenu;
  const finde = (a, n) => a.get_name() === n ? a :
      a.get_children().map(k => finde(k, n)).find(k => k) || null;
  const box = m.get_children().find(k => k.has_style_class_name('clock-display-box'));
  const kurz = finde(m, 'jebeem-datum-kurz');
  const polster = finde(m, 'jebeem-datum-polster');
  const menue = finde(m.menu.box, 'jebeem-datum-menue');
  const uhr = m._clockDisplay;
  const mitte = a => { const [x] = a.get_transformed_position();
                       return x + a.width / 2; };
  const kinder = box.get_children();
  return {
    uhr: uhr.text,
    stelle: kurz && kurz.get_parent() === box ?
        (kinder.indexOf(kurz) === 0 ? 'links' :
         kinder.indexOf(kurz) === kinder.length - 1 ? 'rechts' : 'mitten') : null,
    kurz: kurz && kurz.visible && kurz.get_parent() ? kurz.text : null,
    klassen: kurz ? kurz.get_style_class_name() : null,
    polster: polster && polster.visible ? [polster.width, kurz.width] : null,
    uhr_mitte: uhr.get_parent() ? mitte(uhr) : null,
    menue: menue && menue.visible ?
        menue.get_children().filter(k => k.visible).map(k => k.text) : null,
    gefunden: [kurz, polster, menue].filter(a => a).length,
    kinder: [kinder.length, m._calendar.get_parent().get_n_children()],
    gekuerzt: (function alle(a) {
        return [].concat(a instanceof imports.gi.St.Label && a.mapped &&
            a.clutter_text.get_layout().is_ellipsized() ? [a.text] : [],
            ...a.get_children().map(alle)); })(Main.panel),
    fragt: Main.extensionManager.lookup('UUID').stateObj?._kern?._anzeige?._frage ? 1 : 0,
  };
})()"""


class Sitzung:
    """The checks run in the shell's own session, one behaviour a method;
    `fehler` collects what went wrong."""

    def __init__(self, shell, bild):
        self.shell = shell
        self.bild = bild
        self.uuid = os.environ["JEBEEM_UUID"]
        self.programme = os.environ["JEBEEM_PROGRAMME"]
        self.version = int(os.environ["JEBEEM_SHELL"])
        self.lesen = LESEN.replace("UUID", self.uuid)
        self.anzeige = (f"Main.extensionManager.lookup('{self.uuid}')"
                        ".stateObj._kern._anzeige")
        self.zustand = f"Main.extensionManager.lookup('{self.uuid}').state"
        self.tage = bekannte_tage.lesen()
        self.fehler = []
        # The wrapper's child, by a time no other run uses.
        self.huelle = f"607.{os.getpid()}"
        self.vorher = None  # the top bar before the extension was on
        self.heute = None  # today's labels under the first settings
        self.einstellungen = None

    def pruefe(self, wahr, was):
        if not wahr:
            self.fehler.append(was)
            print("FEHLER:", was, file=sys.stderr)

    def jebeem_als(self, inhalt):
        """Puts in the shell's PATH a jebeem: the real one (None), none
        (""), or a script."""
        ziel = os.path.join(self.programme, "jebeem")
        if os.path.lexists(ziel):
            os.remove(ziel)
        if inhalt is None:
            os.symlink(os.environ["JEBEEM_PROGRAMM"], ziel)
        elif inhalt:
            with open(ziel, "w") as f:
                f.write("#!/bin/sh\n" + inhalt + "\n")
            os.chmod(ziel, 0o755)

    def an(self, was, warten=True):
        self.pruefe(self.shell.erweiterung("EnableExtension", self.uuid), f"{was}: ein")
        # GNOME Shell 45 and later switch extensions on without waiting.
        if warten:
            self.shell.warte(f"[{AKTIV}, {FEHLER}].includes({self.zustand})", 10)

    def aus(self, was, warten=True):
        self.pruefe(self.shell.erweiterung("DisableExtension", self.uuid), f"{was}: aus")
        if warten:
            self.shell.warte(f"[{AUS}, {FEHLER}].includes({self.zustand})", 10)

    def heute_gezeigt(self, was):
        """Waits for today's labels; True when they are right."""
        try:
            self.shell.warte(f"({self.lesen}).kurz !== null && !({self.lesen}).fragt", 20)
        except AssertionError:
            self.pruefe(False, f"{was}: kein Datum zu sehen, Zustand {self.shell.info(self.uuid)}")
            return False
        tag = self.shell.js("GLib.DateTime.new_now_local().format('%F')")
        zeile = next((z for z in self.tage if z[0].isoformat() == tag), None)
        jetzt = self.shell.js(self.lesen)
        if zeile:
            k, l, g = erwartet(zeile)
            self.pruefe(jetzt["kurz"] == k and jetzt["menue"] == [l, g],
                   f"{was}: {tag} zeigt {jetzt['kurz']!r} {jetzt['menue']!r}, "
                   f"erwartet {k!r} {[l, g]!r}")
        return True


    def nach(self, was, pruefung, frist=5):
        try:
            self.shell.warte(f"(() => {{ const j = {self.lesen}; return {pruefung}; }})()",
                        frist)
        except AssertionError:
            self.pruefe(False, f"{was}: {self.shell.js(self.lesen)}")

    def rechts_neben_der_uhr(self):
        """Switched on, the short date right of the clock, which stays in the middle."""
        self.vorher = self.shell.js(self.lesen)
        self.pruefe(self.vorher["gefunden"] == 0, f"vor dem Einschalten: {self.vorher}")
        self.an("zuerst")
        self.heute_gezeigt("zuerst")
        jetzt = self.shell.js(self.lesen)
        self.pruefe(jetzt["stelle"] == "rechts", f"nicht rechts neben der Uhr: {jetzt}")
        self.pruefe("clock" in jetzt["klassen"].split(),
               f"ohne die Hervorhebung der Uhr: {jetzt['klassen']}")
        # The clock in the middle: the pad on its other side is as wide
        # as the label, and the clock stands where it stood.
        self.pruefe(jetzt["polster"] and jetzt["polster"][0] >= jetzt["polster"][1] > 0,
               f"kein Polster so breit wie das Datum: {jetzt['polster']}")
        self.pruefe(abs(jetzt["uhr_mitte"] - self.vorher["uhr_mitte"]) <= 1,
               f"die Uhr ist verschoben: Mitte {jetzt['uhr_mitte']}, "
               f"vorher {self.vorher['uhr_mitte']}")
        self.pruefe(self.shell.info(self.uuid) == (AKTIV, ""), f"Zustand: {self.shell.info(self.uuid)}")
        tag = self.shell.js("GLib.DateTime.new_now_local().format('%F')")
        if tag < "2270-12-17":
            print(f"vor Mitternacht: {jetzt['kurz']}")
        else:
            print("Warnung: die Shell war erst nach Mitternacht bereit")

    def mitternacht(self):
        """At midnight the tie day comes by itself."""
        tie = next(z for z in self.tage if z[0].isoformat() == "2270-12-17")
        k, l, g = erwartet(tie)
        try:
            self.shell.warte(f"({self.lesen}).kurz === {json.dumps(k)}", 90)
        except AssertionError as e:
            self.pruefe(False, f"um Mitternacht: {e}")
        jetzt = self.shell.js(self.lesen)
        self.pruefe(jetzt["menue"] == [l, g], f"nach Mitternacht im Menü: {jetzt['menue']!r}")

    def bekannte_tage(self):
        """Every known day as the extension shows it."""
        # Every known day, as the extension asks jebeem for it.
        for zeile in self.tage:
            tag = zeile[0].isoformat()
            self.shell.js(f"{self.anzeige}._fragen('{tag}'), 0")
            self.shell.warte(f"!({self.lesen}).fragt", 10)
            k, l, g = erwartet(zeile)
            gezeigt = self.shell.js(self.lesen)
            self.pruefe((gezeigt["kurz"], gezeigt["menue"]) == (k, [l, g]),
                   f"{tag}: {gezeigt['kurz']!r} {gezeigt['menue']!r}, "
                   f"erwartet {k!r} {[l, g]!r}")
        self.shell.js(f"{self.anzeige}._tag = null, {self.anzeige}._weiter(), 0")
        self.shell.warte(f"!({self.lesen}).fragt", 10)

    def einstellungen_gelten(self):
        """The settings apply at once."""
        # The settings, changed as the preferences window changes them,
        # apply at once.
        from gi.repository import Gio
        self.einstellungen = Gio.Settings.new(SCHEMA)
        self.heute = self.shell.js(self.lesen)

        self.einstellungen.set_string("position", "links")
        self.nach("links", "j.stelle === 'links' && j.kurz !== null")
        self.nach("links, Uhr in der Mitte",
             f"Math.abs(j.uhr_mitte - {self.vorher['uhr_mitte']}) <= 1")
        self.einstellungen.set_string("form", "lang")
        self.nach("lang", f"j.kurz === {json.dumps(self.heute['menue'][0])}")
        # The whole date squeezes nothing: no pad beside the clock, and
        # no label in the bar is cut short ("Akt…").
        self.nach("lang, nichts gequetscht", "j.polster === null && j.gekuerzt.length === 0")
        self.einstellungen.set_string("position", "nur-menue")
        self.nach("nur im Menü", "j.stelle === null && j.kurz === null && "
             "j.polster === null && j.menue.length === 2")
        self.einstellungen.set_boolean("gregorianisch", False)
        self.nach("ohne gregorianischen Tag",
             f"JSON.stringify(j.menue) === {json.dumps(json.dumps(self.heute['menue'][:1]))}")
        for schluessel in ("position", "form", "gregorianisch"):
            self.einstellungen.reset(schluessel)
        self.nach("wie zuerst, vor dem Fenster",
             "j.stelle === 'rechts' && j.menue.length === 2")

    def einstellungsfenster(self):
        """The preferences page, chosen as a user chooses."""
        # The same through the preferences page in a real window on the
        # shell's display, chosen as a user chooses.
        ordner = os.path.join(os.environ["JEBEEM_ARBEIT"], "wurzel/usr/share/"
                              "gnome-shell/extensions", self.uuid)
        fenster = subprocess.run(
            ["gjs", "-m", os.path.join(HIER, "gnome_einstellungen.js"), ordner],
            capture_output=True, text=True, timeout=60,
            env=dict(os.environ, WAYLAND_DISPLAY="wayland-0", GDK_BACKEND="wayland"))
        zeilen = fenster.stdout.splitlines()
        self.pruefe(fenster.returncode == 0 and len(zeilen) == 2,
               f"Fenster der Einstellungen: {fenster.returncode} {fenster.stdout!r} "
               f"{fenster.stderr[-2000:]!r}")
        if len(zeilen) == 2:
            self.pruefe(json.loads(zeilen[0]) == [
                {"titel": "Stelle in der oberen Leiste", "wahl": "Rechts neben der Uhr"},
                {"titel": "Form in der oberen Leiste",
                 "wahl": "Kurz: 6. Vriha'vriha 524"},
                {"titel": "Gregorianischer Tag im Datumsmenü", "wahl": None}],
                f"Zeilen im Fenster: {zeilen[0]}")
            self.pruefe(json.loads(zeilen[1]) == {"position": "links", "form": "lang",
                                             "gregorianisch": False},
                   f"im Fenster gewählt: {zeilen[1]}")
            self.nach("im Fenster gewählt",
                 f"j.stelle === 'links' && j.kurz === {json.dumps(self.heute['menue'][0])}"
                 f" && j.menue.length === 1")
        for schluessel in ("position", "form", "gregorianisch"):
            self.einstellungen.reset(schluessel)
        self.nach("wie zuerst", f"j.stelle === 'rechts' && j.kurz === {json.dumps(self.heute['kurz'])}"
             f" && j.menue.length === 2")

    def einstellungen_aus_der_app(self):
        """The preferences as the Extensions app opens them."""
        # The shell's OpenExtensionPrefs, which has GNOME's prefs service
        # load the variant's prefs.js (gnome_einstellungen.js takes the
        # page itself, not the entry that puts it in the window). The
        # service is started here on the shell's display, its log read.
        dienstlog = os.path.join(os.environ["JEBEEM_ARBEIT"], "prefs.log")
        dienstpfad = "/usr/share/gnome-shell/org.gnome.Shell.Extensions"
        # A module from GNOME Shell 45 on, a script before.
        with open(dienstpfad) as f:
            modul = ["-m"] if re.search(r"^import ", f.read(), re.M) else []
        with open(dienstlog, "w") as log:
            dienst = subprocess.Popen(
                ["gjs", *modul, dienstpfad], stdout=log, stderr=subprocess.STDOUT,
                env=dict(os.environ, WAYLAND_DISPLAY="wayland-0", GDK_BACKEND="wayland",
                         GTK_A11Y="none"))
        shell = self.shell
        try:
            ende = time.monotonic() + 20
            while time.monotonic() < ende and not shell.bus.call_sync(
                    "org.freedesktop.DBus", "/org/freedesktop/DBus",
                    "org.freedesktop.DBus", "NameHasOwner",
                    shell.GLib.Variant("(s)", ("org.gnome.Shell.Extensions",)),
                    None, 0, 5000, None).unpack()[0]:
                time.sleep(0.1)
            shell.rufe("/org/gnome/Shell", "org.gnome.Shell.Extensions",
                       "OpenExtensionPrefs", "(ssa{sv})", (self.uuid, "", {}))
            try:
                shell.warte("global.display.list_all_windows().some("
                            "w => w.get_title() === \"J'ebeem-Datum\")", 20)
            except AssertionError:
                self.pruefe(False, "OpenExtensionPrefs: kein Fenster "
                            f"{shell.js('global.display.list_all_windows().map(w => w.get_title())')}")
            time.sleep(2)
        finally:
            dienst.terminate()
            dienst.wait(10)
        with open(dienstlog, errors="replace") as log:
            gelesen = log.read()
        self.pruefe("JS ERROR" not in gelesen and "Failed to open preferences" not in gelesen,
                    f"Einstellungen wie aus der Anwendung Erweiterungen: {gelesen[-2000:]!r}")

    def hervorhebung(self):
        """The clock's hover highlight covers the J'ebeem text."""
        # The hover highlight covers the J'ebeem text: the pointer over
        # the clock lights the background behind the J'ebeem text too.
        if True:
            ort = self.shell.js(f"""(() => {{
                const a = Main.panel.statusArea.dateMenu;
                const k = {self.anzeige}._kurz;
                const [x, y] = k.get_transformed_position();
                const [ux, uy] = a._clockDisplay.get_transformed_position();
                return [Math.round(x), Math.round(y), Math.round(k.width),
                        Math.round(k.height), Math.round(ux + 5), Math.round(uy + 5)];
            }})()""")
            x, y, b, h, ux, uy = ort
            ohne, mit = (os.path.join(os.environ["JEBEEM_ARBEIT"], n)
                         for n in ("ohne.png", "mit.png"))
            self.shell.foto(x, y, b, h, ohne)
            self.shell.js(f"""(() => {{
                const {{Clutter, GLib}} = imports.gi;
                const seat = Clutter.get_default_backend().get_default_seat();
                globalThis.jebeemZeiger = seat.create_virtual_device(
                    Clutter.InputDeviceType.POINTER_DEVICE);
                jebeemZeiger.notify_absolute_motion(
                    GLib.get_monotonic_time(), {ux}, {uy});
                return 0; }})()""")
            time.sleep(1)
            self.pruefe(self.shell.js("Main.panel.statusArea.dateMenu.hover"),
                   "der Zeiger steht nicht über der Uhr")
            self.shell.foto(x, y, b, h, mit)
            self.shell.js("jebeemZeiger.notify_absolute_motion("
                     "imports.gi.GLib.get_monotonic_time(), 640, 400), "
                     "delete globalThis.jebeemZeiger, 0")
            self.pruefe(hintergrund(mit) > hintergrund(ohne) + 10,
                   f"der Hintergrund des J'ebeem-Datums leuchtet beim Zeigen "
                   f"nicht auf: {hintergrund(ohne):.1f} → {hintergrund(mit):.1f}")

    def bild_machen(self):
        """The picture of the top bar with the date menu open."""
        # The picture: today in the top bar, the date menu open.
        if self.bild:
            # Without the shell's own notices of this headless start.
            self.shell.js("Main.messageTray.getSources()"
                     ".forEach(q => q.destroy()), 0")
            self.shell.js("Main.panel.statusArea.dateMenu.menu.open(false), 0")
            time.sleep(1)
            rand = self.shell.js("(() => { const r = Main.panel.statusArea"
                            ".dateMenu.menu.actor; return [r.x + r.width,"
                            " r.y + r.height]; })()")
            x0 = max(0, int(640 - (rand[0] - 640)) - 20)
            self.pruefe(self.shell.foto(x0, 0, 1280 - 2 * x0, int(rand[1]) + 20, self.bild),
                   "kein Bildschirmfoto")
            self.shell.js("Main.panel.statusArea.dateMenu.menu.close(false), 0")

    def neben_uhrtausch(self):
        """Beside an extension that replaces the clock."""
        # Beside an extension that puts its own clock in the top bar,
        # enabled before this one and after it.
        self.aus("vor dem Uhrtausch")
        self.pruefe(self.shell.erweiterung("EnableExtension", FREMD_UUID), "Uhrtausch ein")
        aktiv = f"Main.extensionManager.lookup('{FREMD_UUID}').state === {AKTIV}"
        try:
            self.shell.warte(aktiv, 10)
        except AssertionError:
            self.pruefe(False, f"Uhrtausch: {self.shell.info(FREMD_UUID)}")
        self.an("nach dem Uhrtausch")
        self.heute_gezeigt("nach dem Uhrtausch")
        self.pruefe(self.shell.info(self.uuid) == (AKTIV, ""), f"nach dem Uhrtausch: {self.shell.info(self.uuid)}")
        self.aus("nach dem Uhrtausch")
        self.pruefe(self.shell.erweiterung("DisableExtension", FREMD_UUID), "Uhrtausch aus")
        self.an("vor dem Uhrtausch")
        self.heute_gezeigt("vor dem Uhrtausch")
        self.pruefe(self.shell.erweiterung("EnableExtension", FREMD_UUID), "Uhrtausch wieder ein")
        try:
            self.shell.warte(aktiv, 10)
        except AssertionError:
            pass
        self.pruefe(self.shell.info(FREMD_UUID)[0] == AKTIV and self.shell.info(self.uuid) == (AKTIV, ""),
               f"vor dem Uhrtausch: {self.shell.info(FREMD_UUID)} {self.shell.info(self.uuid)}")
        self.pruefe(self.shell.js(self.lesen)["kurz"] is not None, "mit dem Uhrtausch: kein Datum")
        self.pruefe(self.shell.erweiterung("DisableExtension", FREMD_UUID), "Uhrtausch wieder aus")
        self.heute_gezeigt("nach dem Uhrtausch, ausgeschaltet")
        self.aus("Uhrtausch fertig")
        nachher = self.shell.js(self.lesen)
        self.pruefe(nachher["gefunden"] == 0 and nachher["kinder"] == self.vorher["kinder"],
               f"nach dem Ausschalten: {nachher}, vorher {self.vorher}")

    def fehlerzustaende(self):
        """jebeem missing or broken: the error state, then repaired."""
        # jebeem missing, answering nothing, too old: the error state
        # with a sentence naming the package, nothing left in the top
        # bar; repaired, switched off and on, it works.
        for was, inhalt, teil in [
                ("ohne jebeem", "", "fehlt"),
                ("jebeem ohne Antwort", "exit 0", "keine Antwort"),
                ("altes jebeem", "echo \"jebeem: Die Option '-f' gibt es nicht.\" >&2\n"
                 "exit 2", "Die Option '-f' gibt es nicht"),
                ("jebeem mit kaputtem Text", r"printf '\377\n\377\n\377\n'", "kein UTF-8"),
                ("jebeem scheitert stumm", r"printf 'a\nb\nc\n'; exit 1", "ohne Erfolg"),
                ("jebeem hängt", "exec /bin/sleep 60", "nach 10 s nichts"),
                # A wrapper whose child holds the pipe open.
                ("jebeem-Hülle hängt", f"/bin/sleep {self.huelle}", "nach 10 s nichts")]:
            self.jebeem_als(inhalt)
            self.an(was, False)
            try:
                self.shell.warte(f"Main.extensionManager.lookup('{self.uuid}').state === {FEHLER}",
                            20)
            except AssertionError:
                pass
            zustand, meldung = self.shell.info(self.uuid)
            self.pruefe(zustand == FEHLER and teil in meldung and
                   "Paket jebeem-datum installieren (siehe README)" in meldung.replace(
                       " in Version 1.0.0 oder neuer", "") and "apt" not in meldung,
                   f"{was}: Zustand {zustand}, Meldung {meldung!r}")
            gezeigt = self.shell.js(self.lesen)
            self.pruefe(gezeigt["gefunden"] == 0 and gezeigt["kinder"] == self.vorher["kinder"],
                   f"{was}: Reste {gezeigt}")
            if self.huelle in inhalt:
                time.sleep(0.5)
                uebrig = [z for z in subprocess.run(
                    ["ps", "-eo", "args="], capture_output=True,
                    text=True).stdout.splitlines() if z.strip() == f"/bin/sleep {self.huelle}"]
                self.pruefe(not uebrig, f"{was}: das Kind der Hülle läuft weiter: {uebrig}")
            self.jebeem_als(None)
            # Switched off from the error state, the extension need not
            # come to AUS: nothing to wait for.
            self.aus(f"{was}, repariert", False)
            self.an(f"{was}, repariert")
            self.pruefe(self.heute_gezeigt(f"{was}, repariert"), f"{was}: repariert ohne Datum")
            self.pruefe(self.shell.info(self.uuid) == (AKTIV, ""), f"{was}, repariert: {self.shell.info(self.uuid)}")
            self.aus(f"{was}, fertig")

    def an_und_aus(self):
        """On and off ten times: nothing left behind."""
        # On and off ten times, each time once the shell has switched
        # (GNOME Shell 48 switches without waiting, and calls quicker
        # than that can overtake each other in the shell itself): every
        # call is answered, no jebeem is left running, and the last one
        # on shows today.
        for runde in range(10):
            self.an(f"Runde {runde}")
            self.aus(f"Runde {runde}")
        self.an("zuletzt")
        self.heute_gezeigt("zuletzt")
        self.aus("zuletzt")
        time.sleep(0.5)
        kinder = subprocess.run(["ps", "--ppid", str(self.shell.prozess.pid), "-o", "comm="],
                                capture_output=True, text=True).stdout.split()
        self.pruefe("jebeem" not in kinder and "sleep" not in kinder,
               f"Prozesse der Shell nach dem Ausschalten: {kinder}")
        nachher = self.shell.js(self.lesen)
        self.pruefe(nachher["gefunden"] == 0 and nachher["kinder"] == self.vorher["kinder"],
               f"zuletzt aus: {nachher}, vorher {self.vorher}, Zustand {self.shell.info(self.uuid)}, "
               f"Reihe {self.shell.js('Main.extensionManager._extensionOrder')}, "
               f"an: {self.shell.js('global.settings.get_strv(`enabled-extensions`)')}, "
               f"Kern: {self.shell.js(f'!!Main.extensionManager.lookup(`{self.uuid}`).stateObj._kern?._anzeige')}")


def drinnen(bild):
    protokollpfad = os.path.join(os.environ["JEBEEM_ARBEIT"], "shell.log")
    with open(protokollpfad, "w") as protokoll:
        shell = Shell(protokoll)
        s = Sitzung(shell, bild)
        try:
            for pruefung in (s.rechts_neben_der_uhr, s.mitternacht,
                             s.bekannte_tage, s.einstellungen_gelten,
                             s.einstellungsfenster, s.einstellungen_aus_der_app,
                             s.hervorhebung,
                             s.bild_machen, s.neben_uhrtausch,
                             s.fehlerzustaende, s.an_und_aus):
                pruefung()
        finally:
            shell.ende()
    with open(protokollpfad, errors="replace") as protokoll:
        log = protokoll.read()
    # Only the errors made above, each with its sentence.
    falsch = [z for z in log.splitlines()
              if re.search(r"TypeError|ReferenceError|SyntaxError", z) or
              ("JS ERROR" in z and "Error: Das Programm jebeem" not in z)]
    s.pruefe(not falsch, f"Fehler im Protokoll der Shell: {falsch[:5]}")
    if s.fehler:
        print(log[-6000:], file=sys.stderr)
        print("0 passed, 1 failed")
        return 1
    print(f"GNOME Shell {s.version} zeigt die {len(s.tage)} bekannten Tage, den Tag ab "
          "Mitternacht, die Einstellungen und die Fehler richtig")
    print("1 passed, 0 failed")
    return 0


def hintergrund(pfad):
    """The mean brightness of a PNG's pixels, 0 to 255."""
    import gi
    gi.require_version("GdkPixbuf", "2.0")
    from gi.repository import GdkPixbuf
    bild = GdkPixbuf.Pixbuf.new_from_file(pfad)
    daten, n = bild.get_pixels(), bild.get_n_channels()
    summe = zahl = 0
    for zeile in range(bild.get_height()):
        anfang = zeile * bild.get_rowstride()
        for x in range(bild.get_width()):
            p = anfang + x * n
            summe += daten[p] + daten[p + 1] + daten[p + 2]
            zahl += 3
    return summe / max(zahl, 1)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--drinnen":
        sys.exit(drinnen(sys.argv[2] if len(sys.argv) > 2 else None))
    parser = argparse.ArgumentParser()
    parser.add_argument("jebeem")
    parser.add_argument("quellen", nargs="+")
    parser.add_argument("--bild")
    sys.exit(draussen(parser.parse_args()))
