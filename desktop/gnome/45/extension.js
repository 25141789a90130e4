// SPDX-License-Identifier: MIT
// J'ebeem-Datum for GNOME Shell 45 and later: anzeige.js does the work.
import Clutter from 'gi://Clutter';
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import Pango from 'gi://Pango';
import St from 'gi://St';

import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {ExtensionState} from 'resource:///org/gnome/shell/misc/extensionUtils.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

import {Kern} from './anzeige.js';

export default class JebeemDatum extends Extension {
    // Returns a promise: GNOME Shell 48 waits for jebeem's first answer
    // and shows the error if there is none.
    enable() {
        this._kern ??= new Kern(
            {Clutter, Gio, GLib, Pango, St, Main, ExtensionState, global},
            this.uuid, () => this.getSettings());
        return this._kern.einschalten(true);
    }

    disable() {
        this._kern?.ausschalten();
        this._kern = null;
    }
}
