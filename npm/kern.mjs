// SPDX-License-Identifier: MIT
// The calendar over the WebAssembly module (modul.cpp): the functions the
// npm package hands out and the page calls, in one vocabulary. The entries
// (index.mjs, index.cjs, workerd.mjs, the page) only get the module's
// bytes or compiled module to it:
//
//   import { anlegen } from "./kern.mjs";
//   const kalender = anlegen(modul);  // a WebAssembly.Module, synchronously
//   kalender.nachJebeem(2272, 4, 30).text
//     // "6. Vriha'vriha 524 nach der stummen Zeit"
//
// The module's C++ reports a refused value by a JavaScript exception thrown
// through this glue (emscripten's convention for C++ exceptions without
// native WebAssembly exceptions): the functions below keep its books, as
// the module's imports.

// The codes of modul.cpp, by number; KEINE_GANZE_ZAHL, KEIN_TEXT and
// FALSCHER_TYP (an argument of a kind the function does not take) are
// TypeErrors, the others RangeErrors.
const CODES = [null, "KEIN_DATUM", "AUSSERHALB", "KEIN_JEBEEM_DATUM",
  "KEINE_GANZE_ZAHL"];

function fehler(code, satz) {
  const f = code === "KEINE_GANZE_ZAHL" || code === "KEIN_TEXT" ||
      code === "FALSCHER_TYP"
    ? new TypeError(satz) : new RangeError(satz);
  f.code = code;
  return f;
}

// The module's imports: the C++ exceptions' books and the heap's growth.
// `w` is the instance's exports, once there.
function einfuhren(w) {
  let zuletzt = 0;  // the exception thrown last
  let rueckgabe = 0;  // the second result of a catch, for getTempRet0
  const gefangen = [];  // the catches open, innermost last
  const i32 = () => new Int32Array(w.e.memory.buffer);
  const u8 = () => new Uint8Array(w.e.memory.buffer);
  // An exception's header before its object (16 bytes): references,
  // type, destructor, caught, thrown again.
  const kopf = (p) => p - 16;
  const tabelle = (i) => w.e.__indirect_function_table.get(i);

  // A catch's record, 8 bytes: the exception, its address as caught.
  function fang(passend) {
    const wurf = zuletzt;
    rueckgabe = 0;
    if (!wurf) return 0;
    const fang = w.e.malloc(8);
    i32()[fang >> 2] = wurf;
    i32()[(fang >> 2) + 1] = wurf;
    const typ = i32()[(kopf(wurf) >> 2) + 1];
    if (!typ) return fang;
    for (const t of passend) {
      if (t === 0 || t === typ) break;
      if (w.e.__cxa_can_catch(t, typ, fang + 4)) {
        rueckgabe = t;
        return fang;
      }
    }
    rueckgabe = typ;
    return fang;
  }

  function freigeben(wurf) {
    const k = kopf(wurf);
    const h = i32();
    if (--h[k >> 2] === 0 && !u8()[k + 13]) {
      const zerstoerer = h[(k >> 2) + 2];
      if (zerstoerer) tabelle(zerstoerer)(wurf);
      w.e.free(k);
    }
  }

  const env = {
    __cxa_allocate_exception: (groesse) => w.e.malloc(groesse + 16) + 16,
    __cxa_free_exception: (p) => w.e.free(kopf(p)),
    __cxa_throw(p, typ, zerstoerer) {
      const k = kopf(p) >> 2;
      const h = i32();
      h[k] = 0;
      h[k + 1] = typ;
      h[k + 2] = zerstoerer;
      u8().fill(0, (k << 2) + 12, (k << 2) + 14);
      zuletzt = p;
      throw p;
    },
    __cxa_find_matching_catch_2: (...t) => fang(t),
    __cxa_find_matching_catch_3: (...t) => fang(t),
    __cxa_begin_catch(f) {
      const wurf = i32()[f >> 2];
      const k = kopf(wurf);
      u8()[k + 12] = 1;
      u8()[k + 13] = 0;
      gefangen.push(f);
      i32()[k >> 2] += 1;
      if (w.e.__cxa_is_pointer_type(i32()[(k >> 2) + 1])) {
        return i32()[wurf >> 2];
      }
      return i32()[(f >> 2) + 1] || wurf;
    },
    __cxa_end_catch() {
      w.e.setThrew(0, 0);
      const f = gefangen.pop();
      freigeben(i32()[f >> 2]);
      w.e.free(f);
      zuletzt = 0;
    },
    __resumeException(f) {
      const wurf = i32()[f >> 2];
      if (!zuletzt) zuletzt = wurf;
      w.e.free(f);
      throw wurf;
    },
    getTempRet0: () => rueckgabe,
    llvm_eh_typeid_for: (typ) => typ,
    emscripten_resize_heap(bedarf) {
      const speicher = w.e.memory;
      const seiten = Math.ceil(((bedarf >>> 0) - speicher.buffer.byteLength) /
                               65536);
      try {
        speicher.grow(Math.max(seiten, speicher.buffer.byteLength >>> 17));
        return 1;
      } catch {
        try {
          speicher.grow(seiten);
          return 1;
        } catch {
          return 0;
        }
      }
    },
    abort() {
      throw new Error("jebeem-kalender: Abbruch im WebAssembly-Modul.");
    },
  };
  // invoke_SIGNATUR(index, ...): the call through the table that may throw
  // a C++ exception, which goes back to the C++ side as setThrew.
  return {
    env: new Proxy(env, {
      get(ziel, name) {
        if (name in ziel) return ziel[name];
        if (typeof name !== "string" || !name.startsWith("invoke_")) {
          return undefined;
        }
        return (index, ...argumente) => {
          const stapel = w.e.stackSave();
          try {
            return tabelle(index)(...argumente);
          } catch (e) {
            w.e.stackRestore(stapel);
            if (typeof e !== "number") throw e;
            w.e.setThrew(1, 0);
            return undefined;
          }
        };
      },
      has: (ziel, name) => name in ziel ||
        (typeof name === "string" && name.startsWith("invoke_")),
    }),
  };
}

// Where there is no WebAssembly (node --jitless, some locked-down
// browsers), a clear sentence in place of a ReferenceError.
export function pruefen() {
  if (typeof WebAssembly !== "object" || WebAssembly === null) {
    throw new Error("jebeem-kalender braucht WebAssembly, das in dieser " +
                    "Umgebung fehlt oder abgeschaltet ist.");
  }
}

// The module's imports and, once instantiated, its calendar.
export function verbinden() {
  const w = { e: null };
  return {
    einfuhren: einfuhren(w),
    fertig(instanz) {
      w.e = instanz.exports;
      w.e.__wasm_call_ctors();
      return kalenderAus(w.e);
    },
  };
}

// The calendar of the compiled WebAssembly.Module `modul`, synchronously.
export function anlegen(modul) {
  pruefen();
  const v = verbinden();
  return v.fertig(new WebAssembly.Instance(modul, v.einfuhren));
}

// The calendar of `quelle`, the module's bytes or a compiled
// WebAssembly.Module, compiled and instantiated asynchronously, as browsers
// want it on their main thread.
export async function instanziieren(quelle) {
  pruefen();
  const v = verbinden();
  const ergebnis = await WebAssembly.instantiate(quelle, v.einfuhren);
  return v.fertig(ergebnis.instance ?? ergebnis);
}

// The bytes of base64 text.
export function ausBase64(text) {
  if (typeof Uint8Array.fromBase64 === "function") {
    return Uint8Array.fromBase64(text);
  }
  if (typeof atob === "function") {
    const roh = atob(text);
    const bytes = new Uint8Array(roh.length);
    for (let i = 0; i < roh.length; ++i) bytes[i] = roh.charCodeAt(i);
    return bytes;
  }
  return Uint8Array.from(globalThis.Buffer.from(text, "base64"));
}

function kalenderAus(e) {
  const kodierer = new TextEncoder();
  const dekodierer = new TextDecoder();

  // A call into the module may grow its memory, which detaches every view
  // of the memory taken before: each view below is taken after the calls.
  function antworttext() {
    const ort = e.jb_antwort();
    const laenge = e.jb_antwortlaenge();
    return dekodierer.decode(new Uint8Array(e.memory.buffer, ort, laenge));
  }
  // The answer of a call that gave `code`: its JSON, or its error thrown.
  function antwort(code) {
    if (code !== 0) throw fehler(CODES[code], antworttext());
    return JSON.parse(antworttext());
  }
  function eingeben(text) {
    const bytes = kodierer.encode(text);
    const ziel = e.jb_eingabe(bytes.length);
    new Uint8Array(e.memory.buffer, ziel, bytes.length).set(bytes);
  }
  const zahl = (x) => (typeof x === "number" ? x : NaN);
  function textPruefen(text, wer) {
    if (typeof text !== "string") {
      throw fehler("KEIN_TEXT", wer + " erwartet einen Text.");
    }
  }

  // A Gregorian day as the functions take it: numbers jahr, monat, tag;
  // {jahr, monat, tag}; [jahr, monat, tag]; a Date (its local calendar
  // day); a text as `jebeem` reads a day ("30.04.2272", the ISO date
  // "2272-04-30"; a time after it is refused, as everywhere, and so are
  // "heute", "gestern" and "morgen": the caller passes a Date). Gives
  // [jahr, monat, tag] or the text to read.
  function tagAus(x, monat, tag) {
    if (typeof x === "number" || monat !== undefined || tag !== undefined) {
      return [zahl(x), zahl(monat), zahl(tag)];
    }
    if (Array.isArray(x)) return [zahl(x[0]), zahl(x[1]), zahl(x[2])];
    if (x instanceof Date) {
      let zeit;
      try {
        zeit = Date.prototype.getTime.call(x);
      } catch {
        throw fehler("FALSCHER_TYP", "Das Objekt gibt sich als Date aus, " +
                     "ist aber keines.");
      }
      if (Number.isNaN(zeit)) {
        throw fehler("KEIN_DATUM", "Das Date-Objekt enthält keinen Zeitpunkt.");
      }
      return [x.getFullYear(), x.getMonth() + 1, x.getDate()];
    }
    if (typeof x === "string") return x;
    if (x !== null && typeof x === "object") {
      return [zahl(x.jahr), zahl(x.monat), zahl(x.tag)];
    }
    throw fehler("FALSCHER_TYP", "Erwartet wird ein gregorianischer " +
                 "Tag: jahr, monat, tag, ein Date oder ein Text.");
  }

  // The batches' answer: `anzahl` days, seven numbers and a line each.
  function tageLesen(anzahl, ergebnisse) {
    const zeilen = antworttext().split("\n");
    const ort = e.jb_liste_zahlen();
    const n = new Int32Array(e.memory.buffer, ort, 7 * anzahl);
    for (let i = 0, k = 0; i < anzahl; ++i, k += 7) {
      ergebnisse.push({
        tag: n[k], monat1: n[k + 1], monat2: n[k + 2], jahr: n[k + 3],
        monat: grund.monate[10 * n[k + 1] + n[k + 2]], text: zeilen[i],
        gregorianisch: { jahr: n[k + 4], monat: n[k + 5], tag: n[k + 6] },
      });
    }
    return ergebnisse;
  }
  // The days `tage` into the number buffer, three numbers each.
  // A text that is no day throws with its position, `wo` of its index.
  function zahlenEingeben(tage, wo) {
    const zahlen = new Float64Array(tage.length * 3);
    tage.forEach((t, i) => {
      try {
        let d = tagAus(t);
        if (typeof d === "string") d = tagAusText(d);
        zahlen.set(d, 3 * i);
      } catch (f) {
        if (f.code) f.index = wo(i);
        throw f;
      }
    });
    const ziel = e.jb_zahlen(zahlen.length);
    new Float64Array(e.memory.buffer, ziel, zahlen.length).set(zahlen);
  }
  function tagAusText(text) {
    eingeben(text);
    const g = antwort(e.jb_nach_jebeem_text()).gregorianisch;
    return [g.jahr, g.monat, g.tag];
  }
  function listenfehler(code, wo) {
    const ort = e.jb_liste_zahlen();
    const i = new Int32Array(e.memory.buffer, ort, 1)[0];
    const f = fehler(CODES[code], antworttext());
    f.index = wo(i);
    return f;
  }

  const grund = JSON.parse((e.jb_grunddaten(), antworttext()));

  return Object.freeze({
    nachJebeem(x, monat, tag) {
      const d = tagAus(x, monat, tag);
      if (typeof d === "string") {
        eingeben(d);
        return antwort(e.jb_nach_jebeem_text());
      }
      return antwort(e.jb_nach_jebeem(...d));
    },
    nachGregorianisch(datum) {
      if (datum === null || typeof datum !== "object") {
        throw fehler("FALSCHER_TYP", "Erwartet wird ein J'ebeem-Datum " +
                     "{ tag, monat1, monat2, jahr }.");
      }
      return antwort(e.jb_nach_gregorianisch(
          zahl(datum.tag), zahl(datum.monat1), zahl(datum.monat2),
          zahl(datum.jahr)));
    },
    ausJebeemText(text) {
      textPruefen(text, "ausJebeemText");
      eingeben(text);
      return antwort(e.jb_aus_jebeem_text());
    },
    nachJebeemAlle(tage) {
      if (!Array.isArray(tage)) {
        throw fehler("FALSCHER_TYP", "nachJebeemAlle erwartet eine " +
                     "Liste von Tagen.");
      }
      zahlenEingeben(tage, (i) => i);
      const code = e.jb_liste(tage.length);
      if (code !== 0) throw listenfehler(code, (i) => i);
      return tageLesen(tage.length, []);
    },
    nachJebeemBereich(von, bis) {
      zahlenEingeben([von, bis], (i) => (i === 0 ? "von" : "bis"));
      const code = e.jb_bereich_anfang();
      if (code !== 0) throw listenfehler(code, (i) => (i === 0 ? "von" : "bis"));
      const ergebnisse = [];
      for (let rest = Number(antworttext()); rest > 0;) {
        const n = e.jb_bereich_weiter(Math.min(rest, 65536));
        tageLesen(n, ergebnisse);
        rest -= n;
      }
      return ergebnisse;
    },
    monatsblatt(datum, versatz = 0) {
      if (datum === null || typeof datum !== "object") {
        throw fehler("FALSCHER_TYP", "Erwartet wird ein J'ebeem-Datum " +
                     "{ tag, monat1, monat2, jahr }.");
      }
      return antwort(e.jb_monatsblatt(zahl(datum.tag), zahl(datum.monat1),
                                      zahl(datum.monat2), zahl(datum.jahr),
                                      zahl(versatz)));
    },
    fantasyKalender(x, monat, tag) {
      let d = tagAus(x, monat, tag);
      if (typeof d === "string") d = tagAusText(d);
      const code = e.jb_fantasy_kalender(...d);
      if (code !== 0) antwort(code);
      return antworttext();
    },
    ausFeldern(felder) {
      eingeben(String(felder.tag) + "\0" + String(felder.jahr));
      return antwort(e.jb_aus_feldern(felder.monat1, felder.monat2));
    },
    monatsnamen: Object.freeze(grund.monatsnamen),
    kleineNamen: Object.freeze(grund.klein),
    tage: Object.freeze(grund.tage),
    texte: Object.freeze({ titel: grund.titel, abspann: grund.abspann,
                           ...grund.fenster }),
  });
}
