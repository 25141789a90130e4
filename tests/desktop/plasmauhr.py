# SPDX-License-Identifier: MIT
"""The real Plasma desktop under Xvfb for the tests and pictures of the
calendar plugin: kwin_x11 and plasmashell of the Plasma installed (5.27 or
6), in a D-Bus session and home of their own, the plugin switched on in
the digital clock's own settings, clicks with xdotool, and what the
screen shows read by tesseract. (Not through AT-SPI: Plasma 5.27's Qt 5
does not reach the accessibility bus of such a session here.)

Used as `with Desktop(...) as d:` inside `dbus-run-session`; the outer
half (`aussen`) starts Xvfb and that session."""
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

MONATE = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
          "August", "September", "Oktober", "November", "Dezember"]
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"

# The programs the desktop needs, with the Debian package of each.
PROGRAMME = {
    "Xvfb": "xvfb", "kwin_x11": "kwin-x11", "plasmashell": "plasma-workspace",
    "xdotool": "xdotool", "dbus-run-session": "dbus", "gdbus":
    "libglib2.0-bin", "import": "imagemagick",
}


def fehlt():
    """German messages for what is missing, empty when all is there."""
    meldungen = []
    for programm, paket in PROGRAMME.items():
        if shutil.which(programm) is None:
            meldungen.append(f"{programm} fehlt (Paket {paket})")
    if not os.path.exists(FAKETIME):
        meldungen.append("libfaketime fehlt (Paket faketime)")
    if not os.path.isdir("/usr/share/plasma/shells/org.kde.plasma.desktop"):
        meldungen.append("Plasmas Arbeitsfläche fehlt (Paket plasma-desktop)")
    if not os.path.exists(kactivitymanagerd()):
        meldungen.append("kactivitymanagerd fehlt (Paket kactivitymanagerd)")
    return meldungen


def kactivitymanagerd():
    for ort in ("/usr/lib/x86_64-linux-gnu/libexec/kactivitymanagerd",
                "/usr/libexec/kactivitymanagerd"):
        if os.path.exists(ort):
            return ort
    return "/usr/lib/x86_64-linux-gnu/libexec/kactivitymanagerd"


def plasma_version():
    """The major version of the installed plasmashell (5 or 6)."""
    aus = subprocess.run(["plasmashell", "--version"], capture_output=True,
                         text=True, check=False).stdout
    treffer = re.search(r"(\d+)\.(\d+)", aus)
    return int(treffer.group(1)) if treffer else 0, aus.strip()


def aussen(skript, argumente, groesse="1280x800"):
    """Starts Xvfb on a free display and runs `skript --innen argumente`
    in a D-Bus session of its own there; returns its exit code."""
    while True:
        nummer = 100 + int.from_bytes(os.urandom(2), "big") % 800
        if not os.path.exists(f"/tmp/.X{nummer}-lock"):
            break
    xvfb = subprocess.Popen(["Xvfb", f":{nummer}", "-screen", "0",
                             f"{groesse}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        umgebung = dict(os.environ, DISPLAY=f":{nummer}")
        frist = time.monotonic() + 10
        while subprocess.run(["xdotool", "getdisplaygeometry"], env=umgebung,
                             capture_output=True).returncode != 0:
            if time.monotonic() > frist:
                print("Xvfb antwortet nicht", file=sys.stderr)
                return 1
            time.sleep(0.1)
        return subprocess.run(["dbus-run-session", "--", sys.executable,
                               skript, "--innen", *argumente],
                              env=umgebung, check=False).returncode
    finally:
        xvfb.terminate()
        xvfb.wait()


def tag_aus_name(name):
    """The day of an accessible name such as "Montag, 17. Dezember 2270"."""
    treffer = re.search(r"(\d+)\. (\S+) (-?\d+)", name)
    if not treffer or treffer.group(2) not in MONATE:
        return None
    return datetime.date(int(treffer.group(3)),
                         MONATE.index(treffer.group(2)) + 1,
                         int(treffer.group(1)))


class Desktop:
    """kwin_x11 and plasmashell with the plugin in `plugins` (the build's
    plugins/ folder), the clock's day faked to `heute`."""

    def __init__(self, plugins, heute, protokoll=None, dateien=None):
        self.plugins = plugins
        self.dateien = dateien or {}
        self.heute = heute
        self.version, self.versionstext = plasma_version()
        self.protokoll = protokoll
        self.prozesse = []
        self.bildordner = None
        self.ordner = tempfile.mkdtemp(prefix="plasmauhr.")

    # --- starting and stopping -------------------------------------------
    def __enter__(self):
        home = self.ordner
        laufzeit = os.path.join(home, "laufzeit")
        os.mkdir(laufzeit, 0o700)
        self.umgebung = dict(
            os.environ, HOME=home, XDG_RUNTIME_DIR=laufzeit,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local/share"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", LANGUAGE="de",
            QT_PLUGIN_PATH=self.plugins, KDE_FULL_SESSION="true",
            XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION=str(self.version),
            QT_QPA_PLATFORM="xcb")
        self.umgebung.pop("WAYLAND_DISPLAY", None)
        os.makedirs(self.umgebung["XDG_CONFIG_HOME"])
        for name, inhalt in self.dateien.items():
            with open(os.path.join(self.umgebung["XDG_CONFIG_HOME"], name),
                      "w", encoding="utf-8") as datei:
                datei.write(inhalt)
        # Larger, for tesseract to read the small labels under the days.
        self.umgebung.setdefault("QT_SCALE_FACTOR", "2")
        # Activated services (at-spi, kglobalaccel) get this environment.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY",
                        "XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME",
                        "LANG", "LC_ALL", "LANGUAGE"], env=self.umgebung,
                       check=False, capture_output=True)
        ausgabe = self.protokoll or subprocess.DEVNULL
        self._start([kactivitymanagerd()], ausgabe)
        self._start(["kwin_x11", "--replace"], ausgabe)
        time.sleep(1)
        # The clock's day: plasmashell alone lives on the faked day.
        zeit = dict(LD_PRELOAD=FAKETIME, FAKETIME_DONT_FAKE_MONOTONIC="1",
                    FAKETIME=self.heute.strftime("@%Y-%m-%d 10:00:00"))
        self._start(["plasmashell", "--no-respawn"], ausgabe, zeit)
        self._uhr_abwarten()
        return self

    def _start(self, befehl, ausgabe, zusatz=None):
        umgebung = dict(self.umgebung, **(zusatz or {}))
        self.prozesse.append(subprocess.Popen(
            befehl, env=umgebung, stdout=ausgabe, stderr=ausgabe,
            stdin=subprocess.DEVNULL))

    def __exit__(self, *fehler):
        for p in reversed(self.prozesse):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.ordner, ignore_errors=True)

    # --- plasmashell's own scripting -------------------------------------
    def skript(self, text):
        """Runs `text` in plasmashell's desktop scripting; its print()."""
        aus = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.kde.plasmashell",
             "--object-path", "/PlasmaShell", "--method",
             "org.kde.PlasmaShell.evaluateScript", text],
            env=self.umgebung, capture_output=True, text=True, timeout=30)
        if aus.returncode != 0:
            raise RuntimeError(aus.stderr.strip())
        return aus.stdout

    def _uhr_abwarten(self, frist=60):
        ende = time.monotonic() + frist
        while time.monotonic() < ende:
            if self.prozesse[-1].poll() is not None:
                raise RuntimeError("plasmashell hat sich beendet")
            try:
                if "uhr" in self.skript(
                        'for (const p of panels()) for (const w of '
                        'p.widgets("org.kde.plasma.digitalclock")) '
                        'print("uhr")'):
                    time.sleep(2)
                    return
            except (RuntimeError, subprocess.TimeoutExpired):
                pass
            time.sleep(0.5)
        raise RuntimeError("keine Digitaluhr in Plasmas Leiste")

    def datei_schreiben(self, name, inhalt):
        """Writes the settings file `name` in the desktop's home."""
        with open(os.path.join(self.umgebung["XDG_CONFIG_HOME"], name), "w",
                  encoding="utf-8") as datei:
            datei.write(inhalt)

    def plugin_eintrag(self, kennung):
        """How the clock's settings name a calendar plugin: by its id on
        Plasma 6, by its file on Plasma 5."""
        if self.version >= 6:
            return kennung
        for ordner in self.plugins.split(":") + [
                "/usr/lib/x86_64-linux-gnu/qt5/plugins"]:
            pfad = os.path.join(ordner, "plasmacalendarplugins",
                                kennung + ".so")
            if os.path.exists(pfad):
                return pfad
        raise RuntimeError(f"Kalendermodul {kennung} nicht gefunden")

    def module_einschalten(self, kennungen):
        """Sets the clock's calendar plugins, as its settings page does
        when the boxes are ticked and applied."""
        liste = ", ".join(f'"{self.plugin_eintrag(k)}"' for k in kennungen)
        self.skript(
            'const w = panels()[0].widgets("org.kde.plasma.digitalclock")[0];'
            'w.currentConfigGroup = ["General"];'
            f'w.writeConfig("enabledCalendarPlugins", [{liste}]);'
            'w.reloadConfig();')

    # --- mouse, keys, screen ---------------------------------------------
    def klicken(self, x, y, taste=1):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "sleep",
                        "0.6", "click", str(taste)], env=self.umgebung,
                       check=True)

    def fenster_vergroessern(self, name):
        """Gives the window whose title contains `name` most of the screen."""
        aus = subprocess.run(["xdotool", "search", "--name", name],
                             env=self.umgebung, capture_output=True,
                             text=True, check=False).stdout.split()
        for fenster in aus:
            subprocess.run(["xdotool", "windowmove", fenster, "100", "80",
                            "windowsize", fenster, "2000", "1350"],
                           env=self.umgebung, check=False)

    def bildschirmgroesse(self):
        aus = subprocess.run(["xdotool", "getdisplaygeometry"],
                             env=self.umgebung, capture_output=True,
                             text=True, check=True).stdout.split()
        return int(aus[0]), int(aus[1])

    def zeigen(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)],
                       env=self.umgebung, check=True)

    def taste(self, name):
        subprocess.run(["xdotool", "key", name], env=self.umgebung,
                       check=True)
        time.sleep(1)

    def foto(self, pfad):
        subprocess.run(["import", "-window", "root", pfad], env=self.umgebung,
                       check=True)


# --- reading the screen ---------------------------------------------------
def woerter(pfad, sprache="deu"):
    """The words tesseract reads in the picture `pfad`: (text, x, y, w, h)
    of each, in the picture's pixels."""
    aus = subprocess.run(["tesseract", pfad, "-", "-l", sprache, "--psm",
                          "11", "tsv"], capture_output=True, text=True,
                         check=True).stdout
    gefunden = []
    for zeile in aus.splitlines()[1:]:
        spalten = zeile.split("\t")
        if len(spalten) == 12 and spalten[11].strip():
            x, y, w, h = (int(v) for v in spalten[6:10])
            gefunden.append((spalten[11].strip(), x, y, w, h))
    return gefunden


def zeilen(pfad, sprache="deu"):
    """The lines tesseract reads in `pfad`, as plain text."""
    aus = subprocess.run(["tesseract", pfad, "-", "-l", sprache, "--psm",
                          "6"], capture_output=True, text=True,
                         check=True).stdout
    return [z.strip() for z in aus.splitlines() if z.strip()]


def gleich_gelesen(gelesen, text):
    """`gelesen` (from the screen) says `text`: apostrophes as tesseract
    writes them, blanks squeezed."""
    def norm(s):
        for a in "’‘`´":
            s = s.replace(a, "'")
        return " ".join(s.split())
    return norm(gelesen) == norm(text)


def vergroessert(pfad, kasten, faktor=3):
    """A copy of the part `kasten` (x, y, w, h) of the picture, enlarged
    for tesseract; its path."""
    x, y, w, h = kasten
    ziel = pfad[:-4] + f"_{x}_{y}.png"
    subprocess.run(["convert", pfad, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                    "-colorspace", "Gray", "-resize", f"{faktor * 100}%",
                    ziel], check=True)
    return ziel


class Bildschirm:
    """What one screenshot of the desktop shows, read by tesseract."""

    def __init__(self, desktop, name):
        self.pfad = os.path.join(desktop.bildordner or desktop.ordner,
                                 name + ".png")
        desktop.foto(self.pfad)
        self.woerter = woerter(self.pfad)

    def finde(self, text, unter=None):
        """The first word `text` (below y = `unter`, if given)."""
        for w in self.woerter:
            if w[0] == text and (unter is None or w[2] > unter):
                return w
        return None

    def woerter_in(self, kasten, faktor=3):
        """The words in the part `kasten`, read enlarged, in the screen's
        pixels."""
        teil = vergroessert(self.pfad, kasten, faktor)
        x0, y0 = kasten[0], kasten[1]
        return [(t, x0 + x // faktor, y0 + y // faktor, w // faktor,
                 h // faktor) for t, x, y, w, h in woerter(teil)]

    def zeilen_in(self, kasten, psm="6"):
        teil = vergroessert(self.pfad, kasten)
        aus = subprocess.run(["tesseract", teil, "-", "-l", "deu", "--psm",
                              psm], capture_output=True, text=True,
                             check=True).stdout
        return [z.strip() for z in aus.splitlines() if z.strip()]


def raster(bild, erster_tag):
    """The centres of the 42 days of the month view that begins with the
    Monday `erster_tag`, fitted through the day numbers tesseract read
    whose number stands only once in the grid: {day: (x, y)}, and the
    cells' width and height."""
    tage = [erster_tag + datetime.timedelta(days=i) for i in range(42)]
    punkte = []
    zahlen = [w for w in bild.woerter
              if w[0].isdigit() and 1 <= int(w[0]) <= 31]
    # The day numbers, not the smaller labels under them (most numbers
    # read are day numbers: their height is the median's).
    hoehen = sorted(w[4] for w in zahlen)
    mitte = hoehen[len(hoehen) // 2] if hoehen else 0
    for text, x, y, w, h in zahlen:
        if not 0.8 * mitte <= h <= 1.3 * mitte:
            continue
        passend = [i for i, t in enumerate(tage) if t.day == int(text)]
        if len(passend) == 1:
            i = passend[0]
            punkte.append((i % 7, i // 7, x + w / 2, y + h / 2))
    if len(punkte) < 6:
        raise RuntimeError("Monatsblatt nicht gefunden")

    def gerade(paare):
        n = len(paare)
        sx = sum(a for a, _ in paare)
        sy = sum(b for _, b in paare)
        sxx = sum(a * a for a, _ in paare)
        sxy = sum(a * b for a, b in paare)
        teiler = n * sxx - sx * sx
        if teiler == 0:
            raise RuntimeError("Monatsblatt nicht gefunden")
        steigung = (n * sxy - sx * sy) / teiler
        return (sy - steigung * sx) / n, steigung

    x0, dx = gerade([(s, x) for s, _, x, _ in punkte])
    y0, dy = gerade([(z, y) for _, z, _, y in punkte])
    # Once more without what lies off the grid (a number elsewhere).
    punkte = [p for p in punkte if abs(x0 + p[0] * dx - p[2]) < abs(dx) / 3
              and abs(y0 + p[1] * dy - p[3]) < abs(dy) / 3]
    if len(punkte) < 6:
        raise RuntimeError("Monatsblatt nicht gefunden")
    x0, dx = gerade([(s, x) for s, _, x, _ in punkte])
    y0, dy = gerade([(z, y) for _, z, _, y in punkte])
    return ({t: (round(x0 + (i % 7) * dx), round(y0 + (i // 7) * dy))
             for i, t in enumerate(tage)}, round(dx), round(dy))
