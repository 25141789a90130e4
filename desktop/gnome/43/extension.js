// SPDX-License-Identifier: MIT
// J'ebeem-Datum for GNOME Shell 43: anzeige.js, an ES module, does the
// work; GNOME Shell 43 loads extensions as scripts, so this one imports it
// on enabling and starts it once it is there.
/* exported init */
'use strict';

const {Clutter, Gio, GLib, Pango, St} = imports.gi;
const Main = imports.ui.main;
const ExtensionUtils = imports.misc.extensionUtils;

class JebeemDatum {
    constructor(uuid, ordner) {
        this._uuid = uuid;
        this._modul = ordner.get_child('anzeige.js').get_uri();
        this._kern = null;
        this._laden = null;
    }

    enable() {
        // On already, or switched off by the user: see Kern.einschalten().
        if (this._laden ||
            !global.settings.get_strv('enabled-extensions').includes(this._uuid))
            return;
        const laden = import(this._modul).then(({Kern}) => {
            if (this._laden !== laden)
                return; // switched off, or on anew, meanwhile
            this._kern = new Kern({Clutter, Gio, GLib, Pango, St, Main, global},
                this._uuid, () => ExtensionUtils.getSettings());
            this._kern.einschalten(false);
        }).catch(e => Main.extensionManager.logExtensionError(this._uuid, e));
        this._laden = laden;
    }

    disable() {
        this._laden = null;
        this._kern?.ausschalten();
        this._kern = null;
    }
}

function init(meta) {
    return new JebeemDatum(meta.uuid, meta.dir);
}
