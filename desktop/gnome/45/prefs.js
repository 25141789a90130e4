// SPDX-License-Identifier: MIT
// The preferences window for GNOME Shell 45 and later (einstellungen.js).
import Adw from 'gi://Adw';
import Gio from 'gi://Gio';
import Gtk from 'gi://Gtk';

import {ExtensionPreferences} from 'resource:///org/gnome/Shell/Extensions/js/extensions/prefs.js';

import {seite} from './einstellungen.js';

export default class JebeemDatumEinstellungen extends ExtensionPreferences {
    fillPreferencesWindow(fenster) {
        fenster.add(seite({Adw, Gio, Gtk}, this.getSettings()));
    }
}
