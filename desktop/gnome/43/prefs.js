// SPDX-License-Identifier: MIT
// The preferences window for GNOME Shell 43 (einstellungen.js, an ES
// module, imported when the window opens). GNOME Shell 43 wants the page
// in the window when fillPreferencesWindow() returns: the page goes in at
// once, its rows follow when the module is there.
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
    const page = new Adw.PreferencesPage();
    fenster.add(page);
    import(modul).then(({fuellen}) => {
        fuellen({Adw, Gio, Gtk}, einstellungen, page);
    }).catch(logError);
}
