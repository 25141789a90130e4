// SPDX-License-Identifier: MIT
// The preferences window for GNOME Shell 43 (einstellungen.js, an ES
// module, imported when the window opens; its page follows at once).
/* exported init, fillPreferencesWindow */
'use strict';

const {Adw, Gio, Gtk} = imports.gi;
const ExtensionUtils = imports.misc.extensionUtils;

function init() {
}

function fillPreferencesWindow(fenster) {
    const einstellungen = ExtensionUtils.getSettings();
    const modul = ExtensionUtils.getCurrentExtension().dir
        .get_child('einstellungen.js').get_uri();
    import(modul).then(({seite}) => {
        fenster.add(seite({Adw, Gio, Gtk}, einstellungen));
    }).catch(logError);
}
