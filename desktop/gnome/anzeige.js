// SPDX-License-Identifier: MIT
// The J'ebeem date in GNOME Shell's top bar, beside the clock (left or
// right of it, short or whole) or only in the date menu, and in the date
// menu under the calendar, whole, with its Gregorian day. The same for
// GNOME Shell 45 and later (45/extension.js imports this module) and for
// GNOME Shell 43 (43/extension.js loads it with import()): the shell's
// modules come from the entry, as each release names them.
//
// The texts come from the installed program jebeem, asked without waiting
// (Gio.Subprocess) for the day the shell's wall clock shows, in a format
// of three lines: short, whole, Gregorian. The clock tells every change of
// the minute, of the time zone and of the system time, and a wake from
// sleep; jebeem is asked again whenever the local day has changed.
//
// Where jebeem is missing or gives no answer, the extension takes out
// what it put in and goes into the error state the Extensions app shows,
// with a sentence that says what to install. GNOME Shell keeps an
// extension in that state until it is loaded anew; switched off, this one
// has the shell load it anew, so that after the repair switching it on
// asks jebeem again.

const FORMAT = '%K%n%J%n%G';
const FRIST_MS = 10000;
const SETSID = '/usr/bin/setsid';
const SCHLUESSEL = 'enabled-extensions';

export const MELDUNG_FEHLT =
    'Das Programm jebeem fehlt. Bitte das Paket jebeem-datum installieren ' +
    '(siehe README) und die Erweiterung aus- und wieder einschalten.';

export function meldungKeineAntwort(grund) {
    return `Das Programm jebeem gibt keine Antwort (${grund}). Bitte das ` +
        'Paket jebeem-datum in Version 1.0.0 oder neuer installieren (siehe ' +
        'README) und die Erweiterung aus- und wieder einschalten.';
}

// The labels and the questions to jebeem, from construction to destroy().
// u: {Clutter, Gio, GLib, Pango, St, Main}; einstellungen: the extension's
// Gio.Settings; scheitern(grund) is called once, from the main loop, when
// jebeem gives no answer; bereit() when it has given the first.
export class Anzeige {
    constructor(u, einstellungen, programm, scheitern, bereit) {
        const {Main} = u;
        this._u = u;
        this._einstellungen = einstellungen;
        this._programm = programm;
        this._scheitern = scheitern;
        this._bereit = bereit;
        this._texte = null; // {kurz, lang, gregorianisch} of _tag
        this._tag = null; // the day asked for last, JJJJ-MM-TT
        this._frage = null; // {prozess, abbruch, frist, gruppe} while it runs
        this._spaeter = 0; // a failure to report from the main loop
        this._datumsmenue = Main.panel.statusArea.dateMenu;

        this._leisteBauen();
        this._menueBauen();

        this._uhr = this._datumsmenue._clock;
        this._uhrSignal = this._uhr.connect('notify::clock',
            () => this._weiter());
        this._einstellungenSignal = einstellungen.connect('changed',
            () => this._anordnen());
        this._anordnen();
        this._weiter();
    }

    // The short date in the top bar, beside the clock, and its pad.
    _leisteBauen() {
        const {Clutter, Pango, St} = this._u;
        this._kurz = new St.Label({
            name: 'jebeem-datum-kurz',
            // The clock's own class: its hover and pressed highlight, its
            // pill, cover this label too.
            style_class: 'clock jebeem-datum-kurz',
            y_align: Clutter.ActorAlign.CENTER,
            visible: false,
        });
        this._kurz.clutter_text.y_align = Clutter.ActorAlign.CENTER;
        this._kurz.clutter_text.ellipsize = Pango.EllipsizeMode.NONE;
        // As wide as the short label, on the clock's other side: the clock
        // stays in the middle of the bar. Not for the whole date, whose
        // width twice over would squeeze the bar's other buttons.
        this._polster = new St.Widget({
            name: 'jebeem-datum-polster',
            visible: false,
        });
        this._polster.add_constraint(new Clutter.BindConstraint({
            source: this._kurz,
            coordinate: Clutter.BindCoordinate.SIZE,
        }));
    }

    // The whole date and the Gregorian day below the calendar in the
    // clock's menu.
    _menueBauen() {
        const {Clutter, Pango, St} = this._u;
        this._menue = new St.Widget({
            name: 'jebeem-datum-menue',
            style_class: 'jebeem-datum-menue',
            layout_manager: new Clutter.BoxLayout({
                orientation: Clutter.Orientation.VERTICAL,
            }),
            visible: false,
        });
        this._lang = new St.Label({style_class: 'jebeem-datum-lang'});
        // The column is as wide as the calendar: the whole date wraps.
        this._lang.clutter_text.line_wrap = true;
        this._lang.clutter_text.ellipsize = Pango.EllipsizeMode.NONE;
        this._gregorianisch = new St.Label({
            style_class: 'jebeem-datum-gregorianisch',
        });
        this._menue.add_child(this._lang);
        this._menue.add_child(this._gregorianisch);
        const kalender = this._datumsmenue._calendar;
        kalender.get_parent()?.insert_child_above(this._menue, kalender);
    }

    destroy() {
        this._abbrechen();
        if (this._spaeter)
            this._u.GLib.source_remove(this._spaeter);
        this._spaeter = 0;
        this._uhr.disconnect(this._uhrSignal);
        this._einstellungen.disconnect(this._einstellungenSignal);
        this._kurz.destroy();
        this._polster.destroy();
        this._menue.destroy();
        this._uhr = this._einstellungen = this._datumsmenue = null;
        this._kurz = this._polster = this._menue = null;
        this._lang = this._gregorianisch = null;
        this._texte = this._scheitern = this._bereit = null;
    }

    // The box that holds the clock. Other extensions may take the clock out
    // of it or put their own label in; the box stays.
    _leiste() {
        const menue = this._datumsmenue;
        return menue.get_children().find(
            k => k.has_style_class_name?.('clock-display-box')) ??
            menue._clockDisplay.get_parent();
    }

    // Puts the label where the settings say, then shows the texts.
    _anordnen() {
        for (const a of [this._kurz, this._polster])
            a.get_parent()?.remove_child(a);
        const stelle = this._einstellungen.get_string('position');
        const leiste = stelle === 'nur-menue' ? null : this._leiste();
        if (leiste) {
            const [vorn, hinten] = stelle === 'links'
                ? [this._kurz, this._polster] : [this._polster, this._kurz];
            leiste.insert_child_at_index(vorn, 0);
            leiste.add_child(hinten);
        }
        this._zeigen();
    }

    _zeigen() {
        const t = this._texte;
        const lang = this._einstellungen.get_string('form') === 'lang';
        this._kurz.text = t ? lang ? t.lang : t.kurz : '';
        this._kurz.visible = t !== null && this._kurz.get_parent() !== null;
        this._polster.visible = this._kurz.visible && !lang;
        this._lang.text = t ? t.lang : '';
        this._gregorianisch.text = t ? t.gregorianisch : '';
        this._gregorianisch.visible =
            this._einstellungen.get_boolean('gregorianisch');
        this._menue.visible = t !== null;
    }

    // Asks for today when the local day differs from the one asked for.
    _weiter() {
        // GLib has no local time past the year 9999: then no day, and no
        // labels.
        const heute = this._u.GLib.DateTime.new_now_local();
        const tag = heute ? heute.format('%Y-%m-%d') : null;
        if (tag === this._tag)
            return;
        this._tag = tag;
        if (tag) {
            this._fragen(tag);
        } else {
            this._abbrechen();
            this._texte = null;
            this._zeigen();
        }
    }

    // Ends the question: jebeem and whatever it started (a wrapper's
    // child may hold the pipe open), the whole process group.
    _abbrechen() {
        if (!this._frage)
            return;
        const {prozess, abbruch, frist, gruppe} = this._frage;
        this._frage = null;
        abbruch.cancel();
        prozess.force_exit();
        if (gruppe) {
            try {
                this._u.Gio.Subprocess.new(
                    ['/bin/sh', '-c', 'kill -s KILL -- "-$0" 2>/dev/null', gruppe],
                    this._u.Gio.SubprocessFlags.NONE);
            } catch (e) {
                // No shell: the group is left to end by itself.
            }
        }
        if (frist)
            this._u.GLib.source_remove(frist);
    }

    // jebeem's texts for the day `tag` (JJJJ-MM-TT); the labels show the
    // day before until they come.
    _fragen(tag) {
        const {Gio, GLib} = this._u;
        this._abbrechen();
        // In a process group of its own (setsid, without a fork: the child
        // of the shell leads no group), so that the limit and switching off
        // end everything jebeem started.
        const befehl = [this._programm, '-f', FORMAT, tag];
        const setsid = GLib.file_test(SETSID, GLib.FileTest.IS_EXECUTABLE);
        let prozess;
        try {
            prozess = Gio.Subprocess.new(setsid ? [SETSID, ...befehl] : befehl,
                Gio.SubprocessFlags.STDOUT_PIPE |
                Gio.SubprocessFlags.STDERR_PIPE);
        } catch (e) {
            this._spaeter = GLib.idle_add(GLib.PRIORITY_DEFAULT, () => {
                this._spaeter = 0;
                this._aufgeben(e.message);
                return GLib.SOURCE_REMOVE;
            });
            return;
        }
        const frage = {
            prozess, abbruch: new Gio.Cancellable(), frist: 0,
            gruppe: setsid ? prozess.get_identifier() : null,
        };
        // After the limit the answer is over, whether or not anything still
        // holds the pipe.
        frage.frist = GLib.timeout_add(GLib.PRIORITY_DEFAULT, FRIST_MS, () => {
            frage.frist = 0;
            if (this._frage === frage) {
                this._abbrechen();
                this._aufgeben(`nach ${FRIST_MS / 1000} s nichts`);
            }
            return GLib.SOURCE_REMOVE;
        });
        this._frage = frage;
        prozess.communicate_utf8_async(null, frage.abbruch, (p, ergebnis) => {
            if (this._frage !== frage)
                return; // cancelled, or asked anew meanwhile
            this._frage = null;
            if (frage.frist)
                GLib.source_remove(frage.frist);
            let aus = '', fehler = '';
            try {
                [, aus, fehler] = p.communicate_utf8_finish(ergebnis);
            } catch (e) {
                // GLib says why in English (and where, as a byte offset);
                // the only thing it can be here is a broken text.
                this._aufgeben('keine lesbare Antwort (kein UTF-8)');
                return;
            }
            const meldung = (fehler ?? '').split('\n')[0];
            if (!p.get_successful()) {
                this._aufgeben(meldung || 'beendet ohne Erfolg und ohne Meldung');
                return;
            }
            const zeilen = (aus ?? '').split('\n');
            if (zeilen.length === 4 &&
                zeilen[3] === '' && zeilen.slice(0, 3).every(z => z)) {
                const [kurz, lang, gregorianisch] = zeilen;
                this._texte = {kurz, lang, gregorianisch};
                this._zeigen();
                const bereit = this._bereit;
                this._bereit = null;
                bereit?.();
                return;
            }
            this._aufgeben(meldung || `keine drei Zeilen für ${tag}`);
        });
    }

    _aufgeben(grund) {
        const scheitern = this._scheitern;
        this._scheitern = null;
        scheitern?.(grund);
    }
}

// What both entries do: on enable(), einschalten(); on disable(),
// ausschalten(). u as for Anzeige, with global; einstellungenHolen() gives
// the extension's Gio.Settings.
export class Kern {
    constructor(u, uuid, einstellungenHolen) {
        this._u = u;
        this._uuid = uuid;
        this._einstellungenHolen = einstellungenHolen;
        this._anzeige = null;
        this._wache = 0;
        this._neuLaden = 0;
    }

    // Shows the labels. With `werfen` (GNOME Shell 45 and later) a missing
    // jebeem is thrown, and the promise returned is settled by jebeem's
    // first answer, so that a shell that waits for it shows the error
    // without having counted the extension as on; later faults, and all
    // on GNOME Shell 43, are reported to the shell.
    einschalten(werfen) {
        const {GLib, global} = this._u;
        // GNOME Shell switches extensions off and on again around one that
        // is switched off; after an error it may still count this one
        // among them, so it does nothing unless the user has it switched on.
        if (this._anzeige || !global.settings.get_strv(SCHLUESSEL).includes(this._uuid))
            return null;
        this._wacheAbbauen();
        const programm = GLib.find_program_in_path('jebeem');
        if (!programm) {
            this._scheitern(MELDUNG_FEHLT, werfen);
            return null;
        }
        return new Promise((gut, schlecht) => {
            let zuerst = werfen;
            this._anzeige = new Anzeige(this._u, this._einstellungenHolen(),
                programm, grund => {
                    const meldung = meldungKeineAntwort(grund);
                    if (zuerst && this._wartetAufMich()) {
                        zuerst = false;
                        this._anzeige.destroy();
                        this._anzeige = null;
                        this._wacheStellen();
                        schlecht(new Error(meldung));
                    } else {
                        this._scheitern(meldung, false);
                    }
                }, () => {
                    zuerst = false;
                    gut();
                });
        });
    }

    // Whether the shell waits for enable() to finish (GNOME Shell 48).
    _wartetAufMich() {
        const {ExtensionState, Main} = this._u;
        const aktivierend = ExtensionState?.ACTIVATING;
        return aktivierend !== undefined &&
            Main.extensionManager.lookup(this._uuid)?.state === aktivierend;
    }

    ausschalten() {
        this._anzeige?.destroy();
        this._anzeige = null;
        this._wacheAbbauen();
    }

    _scheitern(meldung, werfen) {
        this._anzeige?.destroy();
        this._anzeige = null;
        this._wacheStellen();
        const fehler = new Error(meldung);
        if (werfen)
            throw fehler;
        this._u.Main.extensionManager.logExtensionError(this._uuid, fehler);
    }

    // In the error state the shell calls neither disable() nor enable();
    // once the user switches the extension off, it has the shell load it
    // anew, so that switching it on again calls enable().
    _wacheStellen() {
        const {GLib, Main, global} = this._u;
        this._wache = global.settings.connect(`changed::${SCHLUESSEL}`, () => {
            if (global.settings.get_strv(SCHLUESSEL).includes(this._uuid))
                return;
            this._wacheAbbauen();
            this._neuLaden = GLib.idle_add(GLib.PRIORITY_DEFAULT, () => {
                this._neuLaden = 0;
                const erweiterung = Main.extensionManager.lookup(this._uuid);
                if (erweiterung)
                    Main.extensionManager.reloadExtension(erweiterung);
                return GLib.SOURCE_REMOVE;
            });
        });
    }

    _wacheAbbauen() {
        if (this._wache)
            this._u.global.settings.disconnect(this._wache);
        if (this._neuLaden)
            this._u.GLib.source_remove(this._neuLaden);
        this._wache = this._neuLaden = 0;
    }
}
