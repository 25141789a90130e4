// SPDX-License-Identifier: MIT
// The calendar library for the extension: the npm package jebeem-kalender's
// own module, with its WebAssembly inside, shipped beside this file in
// jebeem-kalender/ and loaded as an ES module.
//
// GJS (SpiderMonkey 102) compiles and runs WebAssembly, but has none of its
// promise functions ("WebAssembly Promise APIs not supported in this
// runtime"), and the module loads itself with WebAssembly.instantiate.
// While it loads, that function is supplied from the synchronous
// constructors, and put back once the module is ready.
//
//   const kalender = await Kalender.laden(ordner);  // the same each time
//   Kalender.texte(kalender, 2272, 4, 30)
//   // {kurz: "6. Vriha'vriha 524",
//   //  lang: "6. Vriha'vriha 524 nach der stummen Zeit",
//   //  gregorianisch: '30.04.2272'}
/* exported laden, texte */
'use strict';

const {Gio} = imports.gi;

function synchronInstanziieren(bytes, importe) {
    try {
        const modul = new WebAssembly.Module(bytes);
        return Promise.resolve({
            module: modul,
            instance: new WebAssembly.Instance(modul, importe),
        });
    } catch (e) {
        return Promise.reject(e);
    }
}

// The calendar of the npm package in `ordner`/jebeem-kalender/, loaded
// once for the shell's whole run: switching the extension off and on again
// reuses it, and calls that overlap share one load, so the swap of
// WebAssembly.instantiate below never nests. A failed load is tried again
// on the next call.
let geladen = null;

function laden(ordner) {
    if (!geladen) {
        geladen = ladenEinmal(ordner).catch(e => {
            geladen = null;
            throw e;
        });
    }
    return geladen;
}

async function ladenEinmal(ordner) {
    const adresse = Gio.File.new_for_path(ordner)
        .get_child('jebeem-kalender').get_child('index.mjs').get_uri();
    const {default: kalenderLaden} = await import(adresse);
    const eigene = WebAssembly.instantiate;
    WebAssembly.instantiate = synchronInstanziieren;
    try {
        return await kalenderLaden();
    } finally {
        WebAssembly.instantiate = eigene;
    }
}

const zweistellig = n => String(n).padStart(2, '0');

// The texts of the Gregorian day jahr-monat-tag, as the library writes
// them; null for a day it refuses (outside 01.01.0001 to 31.12.9999).
function texte(kalender, jahr, monat, tag) {
    let ergebnis;
    try {
        ergebnis = kalender.nachJebeem(jahr, monat, tag);
    } catch (e) {
        if (e instanceof RangeError)
            return null;
        throw e;
    }
    // The date up to its year: the text without " nach der stummen Zeit".
    return {
        kurz: ergebnis.text.slice(0, ergebnis.text.indexOf(' nach der ')),
        lang: ergebnis.text,
        gregorianisch:
            `${zweistellig(tag)}.${zweistellig(monat)}.${String(jahr).padStart(4, '0')}`,
    };
}
