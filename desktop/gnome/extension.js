// SPDX-License-Identifier: MIT
// The J'ebeem date in GNOME Shell's top bar, beside the clock, short
// ("6. Vriha'vriha 524"), and in the date menu under the calendar, whole
// ("6. Vriha'vriha 524 nach der stummen Zeit") with its Gregorian day.
//
// The shell's wall clock tells every change of the minute, of the time
// zone and of the system time, and a wake from sleep; the labels move on
// whenever the local day then differs from the one they show. The
// calendar is the library's WebAssembly (kalender.js), loaded on enabling;
// the labels show once it is ready. Disabling takes out every actor and
// signal this put in.
/* exported init */
'use strict';

const {Clutter, GLib, GnomeDesktop, Pango, St} = imports.gi;
const Main = imports.ui.main;
const Me = imports.misc.extensionUtils.getCurrentExtension();
const Kalender = Me.imports.kalender;

class JebeemDatum {
    enable() {
        this._fehlerGemeldet = false;
        this._gezeigt = null;
        this._kalender = null;
        const datumsmenue = Main.panel.statusArea.dateMenu;

        this._kurz = new St.Label({
            name: 'jebeem-datum-kurz',
            style_class: 'jebeem-datum-kurz',
            y_align: Clutter.ActorAlign.CENTER,
        });
        const anzeige = datumsmenue._clockDisplay;
        anzeige.get_parent().insert_child_above(this._kurz, anzeige);

        this._menue = new St.BoxLayout({
            name: 'jebeem-datum-menue',
            style_class: 'jebeem-datum-menue',
            vertical: true,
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
        const kalender = datumsmenue._calendar;
        kalender.get_parent().insert_child_above(this._menue, kalender);

        this._kurz.hide();
        this._menue.hide();
        this._uhr = new GnomeDesktop.WallClock();
        this._uhrSignal = this._uhr.connect('notify::clock',
            () => this._weiter());
        const uhr = this._uhr;
        Kalender.laden(Me.path).then(kalender => {
            if (this._uhr !== uhr)
                return; // disabled, or enabled anew, meanwhile
            this._kalender = kalender;
            this._weiter();
        }, e => this._fehler(e, 'Laden'));
    }

    // Logs the first fault only; the clock goes on as it was.
    _fehler(e, wobei) {
        if (!this._fehlerGemeldet)
            logError(e, `J'ebeem-Datum: ${wobei}`);
        this._fehlerGemeldet = true;
    }

    disable() {
        this._uhr.disconnect(this._uhrSignal);
        this._uhr.run_dispose();
        this._uhr = null;
        this._kurz.destroy();
        this._menue.destroy();
        this._kurz = this._menue = this._lang = this._gregorianisch = null;
        this._gezeigt = this._kalender = null;
    }

    // Shows today when the local day has changed since the last look.
    _weiter() {
        if (!this._kalender)
            return;
        // GLib has no local time past the year 9999: then no day, and no
        // labels.
        const heute = GLib.DateTime.new_now_local();
        const tag = heute ? heute.format('%Y-%m-%d') : '';
        if (tag === this._gezeigt)
            return;
        this._gezeigt = tag;
        if (heute) {
            this._zeigen(heute.get_year(), heute.get_month(),
                heute.get_day_of_month());
        } else {
            this._setzen(null);
        }
    }

    // Shows the Gregorian day jahr-monat-tag; a day outside 01.01.0001 to
    // 31.12.9999 leaves the labels empty and hidden. A fault is logged
    // once, and the clock goes on as it was, without the labels.
    _zeigen(jahr, monat, tag) {
        let texte = null;
        try {
            texte = Kalender.texte(this._kalender, jahr, monat, tag);
        } catch (e) {
            this._fehler(e, `${jahr}-${monat}-${tag}`);
        }
        this._setzen(texte);
    }

    _setzen(texte) {
        this._kurz.text = texte ? texte.kurz : '';
        this._lang.text = texte ? texte.lang : '';
        this._gregorianisch.text = texte ? texte.gregorianisch : '';
        this._kurz.visible = this._menue.visible = texte !== null;
    }
}

function init() {
    return new JebeemDatum();
}
