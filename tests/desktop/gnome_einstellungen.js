// SPDX-License-Identifier: MIT
// The extension's preferences page (einstellungen.js) in a real window on
// the headless shell's display, as GNOME's Extensions app shows it: prints
// its rows, then chooses in them as a user does (position "Links neben der
// Uhr", form "Lang", the Gregorian day off) and prints the settings read
// back, one JSON object a line. Run by gnome_test.py:
//   gjs -m gnome_einstellungen.js ERWEITERUNGSORDNER
import Adw from 'gi://Adw?version=1';
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import Gtk from 'gi://Gtk?version=4.0';
import {programArgs} from 'system';

const ordner = Gio.File.new_for_path(programArgs[0]);
const {seite} = await import(ordner.get_child('einstellungen.js').get_uri());

Adw.init();
const einstellungen = new Gio.Settings({
    schema_id: 'org.gnome.shell.extensions.jebeem-datum',
});
const fenster = new Adw.PreferencesWindow();
fenster.add(seite({Adw, Gio, Gtk}, einstellungen));
fenster.present();

// The widgets of a kind in `w`, in their order.
function finden(w, art, alle = []) {
    if (w instanceof art)
        alle.push(w);
    for (let k = w.get_first_child(); k; k = k.get_next_sibling())
        finden(k, art, alle);
    return alle;
}

const schleife = new GLib.MainLoop(null, false);
GLib.timeout_add(GLib.PRIORITY_DEFAULT, 500, () => {
    const gefunden = finden(fenster, Adw.PreferencesRow);
    print(JSON.stringify(gefunden.map(z => ({
        titel: z.title,
        wahl: z instanceof Adw.ComboRow
            ? z.model.get_string(z.selected) : null,
    }))));
    const position = gefunden.find(z => z.title === 'Stelle in der oberen Leiste');
    const form = gefunden.find(z => z.title === 'Form in der oberen Leiste');
    const gregorianisch = gefunden.find(
        z => z.title === 'Gregorianischer Tag im Datumsmenü');
    position.selected = 0;
    form.selected = 1;
    // The switch, turned as a click turns it.
    const knopf = finden(gregorianisch, Gtk.Switch)[0];
    knopf.active = !knopf.active;
    Gio.Settings.sync();
    print(JSON.stringify({
        position: einstellungen.get_string('position'),
        form: einstellungen.get_string('form'),
        gregorianisch: einstellungen.get_boolean('gregorianisch'),
    }));
    fenster.close();
    schleife.quit();
    return GLib.SOURCE_REMOVE;
});
schleife.run();
