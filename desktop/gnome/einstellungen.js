// SPDX-License-Identifier: MIT
// The preferences page, for GNOME Shell 45 and later (45/prefs.js) and 43
// (43/prefs.js): one row for each key of the schema, titled by the key's
// summary, its description below, bound to the key so that every change
// applies at once. The toolkit's modules come from the entry.
//
//   fenster.add(seite({Adw, Gio, Gtk}, einstellungen));
//
// or, where the window must hold its page before this module is loaded
// (GNOME Shell 43 looks for it as soon as fillPreferencesWindow()
// returns), a page added at once and filled later:
//
//   const page = new Adw.PreferencesPage();
//   fenster.add(page);
//   fuellen({Adw, Gio, Gtk}, einstellungen, page);

const AUSWAHL = {
    position: [['links', 'Links neben der Uhr'],
        ['rechts', 'Rechts neben der Uhr'],
        ['nur-menue', 'Nur im Datumsmenü']],
    form: [['kurz', "Kurz: 6. Vriha'vriha 524"],
        ['lang', "Lang: 6. Vriha'vriha 524 nach der stummen Zeit"]],
};

function beschrieben(einstellungen, schluessel, zeile) {
    const k = einstellungen.settings_schema.get_key(schluessel);
    zeile.title = k.get_summary();
    zeile.subtitle = k.get_description();
    return zeile;
}

// A row with a choice of the values in AUSWAHL[schluessel].
function auswahl({Adw, Gtk}, einstellungen, schluessel) {
    const werte = AUSWAHL[schluessel];
    const zeile = beschrieben(einstellungen, schluessel, new Adw.ComboRow({
        model: Gtk.StringList.new(werte.map(([, text]) => text)),
    }));
    const setzen = () => {
        const i = werte.findIndex(([w]) => w === einstellungen.get_string(schluessel));
        if (i >= 0 && zeile.selected !== i)
            zeile.selected = i;
    };
    setzen();
    const signal = einstellungen.connect(`changed::${schluessel}`, setzen);
    zeile.connect('notify::selected', () => {
        const wert = werte[zeile.selected]?.[0];
        if (wert && wert !== einstellungen.get_string(schluessel))
            einstellungen.set_string(schluessel, wert);
    });
    zeile.connect('destroy', () => einstellungen.disconnect(signal));
    return zeile;
}

function schalter({Adw, Gio, Gtk}, einstellungen, schluessel) {
    const knopf = new Gtk.Switch({valign: Gtk.Align.CENTER});
    einstellungen.bind(schluessel, knopf, 'active', Gio.SettingsBindFlags.DEFAULT);
    const zeile = beschrieben(einstellungen, schluessel,
        new Adw.ActionRow({activatable_widget: knopf}));
    zeile.add_suffix(knopf);
    return zeile;
}

export function seite(module, einstellungen) {
    return fuellen(module, einstellungen, new module.Adw.PreferencesPage());
}

export function fuellen(module, einstellungen, page) {
    const {Adw} = module;
    page.title = "J'ebeem-Datum";
    page.icon_name = 'x-office-calendar-symbolic';
    const leiste = new Adw.PreferencesGroup({title: 'Obere Leiste'});
    leiste.add(auswahl(module, einstellungen, 'position'));
    leiste.add(auswahl(module, einstellungen, 'form'));
    page.add(leiste);
    const menue = new Adw.PreferencesGroup({title: 'Datumsmenü'});
    menue.add(schalter(module, einstellungen, 'gregorianisch'));
    page.add(menue);
    return page;
}
