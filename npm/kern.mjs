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
//
// Over 400 lines because the glue is one ES module: the package's entries
// and the page's bundle import this one file. The exceptions' books and
// the heap come first, the calendar's calls after.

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

// An exception's header before its object (16 bytes): references,
// type, destructor, caught, thrown again.
const kopf = (p) => p - 16;

// The books of the C++ exceptions in flight. `w` is the instance's
// exports, once there.
function ausnahmebuch(w) {
  return {
    w,
    zuletzt: 0,  // the exception thrown last
    rueckgabe: 0,  // the second result of a catch, for getTempRet0
    gefangen: [],  // the catches open, innermost last
    i32: () => new Int32Array(w.e.memory.buffer),
    u8: () => new Uint8Array(w.e.memory.buffer),
    tabelle: (i) => w.e.__indirect_function_table.get(i),
  };
}

// A catch's record, 8 bytes: the exception, its address as caught.
function fang(b, passend) {
  const wurf = b.zuletzt;
  b.rueckgabe = 0;
  if (!wurf) return 0;
  const fang = b.w.e.malloc(8);
  b.i32()[fang >> 2] = wurf;
  b.i32()[(fang >> 2) + 1] = wurf;
  const typ = b.i32()[(kopf(wurf) >> 2) + 1];
  if (!typ) return fang;
  for (const t of passend) {
    if (t === 0 || t === typ) break;
    if (b.w.e.__cxa_can_catch(t, typ, fang + 4)) {
      b.rueckgabe = t;
      return fang;
    }
  }
  b.rueckgabe = typ;
  return fang;
}

function freigeben(b, wurf) {
  const k = kopf(wurf);
  const h = b.i32();
  if (--h[k >> 2] === 0 && !b.u8()[k + 13]) {
    const zerstoerer = h[(k >> 2) + 2];
    if (zerstoerer) b.tabelle(zerstoerer)(wurf);
    b.w.e.free(k);
  }
}

// The imports that throw, catch and free C++ exceptions.
function ausnahmeEinfuhren(b) {
  const e = () => b.w.e;
  return {
    __cxa_allocate_exception: (groesse) => e().malloc(groesse + 16) + 16,
    __cxa_free_exception: (p) => e().free(kopf(p)),
    __cxa_throw(p, typ, zerstoerer) {
      const k = kopf(p) >> 2;
      const h = b.i32();
      h[k] = 0;
      h[k + 1] = typ;
      h[k + 2] = zerstoerer;
      b.u8().fill(0, (k << 2) + 12, (k << 2) + 14);
      b.zuletzt = p;
      throw p;
    },
    __cxa_find_matching_catch_2: (...t) => fang(b, t),
    __cxa_find_matching_catch_3: (...t) => fang(b, t),
    __cxa_begin_catch(f) {
      const wurf = b.i32()[f >> 2];
      const k = kopf(wurf);
      b.u8()[k + 12] = 1;
      b.u8()[k + 13] = 0;
      b.gefangen.push(f);
      b.i32()[k >> 2] += 1;
      if (e().__cxa_is_pointer_type(b.i32()[(k >> 2) + 1])) {
        return b.i32()[wurf >> 2];
      }
      return b.i32()[(f >> 2) + 1] || wurf;
    },
    __cxa_end_catch() {
      e().setThrew(0, 0);
      const f = b.gefangen.pop();
      freigeben(b, b.i32()[f >> 2]);
      e().free(f);
      b.zuletzt = 0;
    },
    __resumeException(f) {
      const wurf = b.i32()[f >> 2];
      if (!b.zuletzt) b.zuletzt = wurf;
      e().free(f);
      throw wurf;
    },
    getTempRet0: () => b.rueckgabe,
    llvm_eh_typeid_for: (typ) => typ,
  };
}

// The heap grown to `bedarf` bytes: 1, or 0 when memory runs out.
function heapWachsen(speicher, bedarf) {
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
}

// invoke_SIGNATUR(index, ...): the call through the table that may throw
// a C++ exception, which goes back to the C++ side as setThrew.
function mitAufrufen(b, env) {
  return new Proxy(env, {
    get(ziel, name) {
      if (name in ziel) return ziel[name];
      if (typeof name !== "string" || !name.startsWith("invoke_")) {
        return undefined;
      }
      return (index, ...argumente) => {
        const stapel = b.w.e.stackSave();
        try {
          return b.tabelle(index)(...argumente);
        } catch (e) {
          b.w.e.stackRestore(stapel);
          if (typeof e !== "number") throw e;
          b.w.e.setThrew(1, 0);
          return undefined;
        }
      };
    },
    has: (ziel, name) => name in ziel ||
      (typeof name === "string" && name.startsWith("invoke_")),
  });
}

// The module's imports: the C++ exceptions' books and the heap's growth.
// `w` is the instance's exports, once there.
function einfuhren(w) {
  const b = ausnahmebuch(w);
  return {
    env: mitAufrufen(b, {
      ...ausnahmeEinfuhren(b),
      emscripten_resize_heap: (bedarf) => heapWachsen(w.e.memory, bedarf),
      abort() {
        throw new Error("jebeem-kalender: Abbruch im WebAssembly-Modul.");
      },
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

// The module's exports `e` and the texts and numbers going in and out.
class Modul {
  constructor(e) {
    this.e = e;
    this.kodierer = new TextEncoder();
    this.dekodierer = new TextDecoder();
    this.grund = JSON.parse((e.jb_grunddaten(), this.antworttext()));
  }

  // A call into the module may grow its memory, which detaches every view
  // of the memory taken before: each view below is taken after the calls.
  antworttext() {
    const e = this.e;
    const ort = e.jb_antwort();
    const laenge = e.jb_antwortlaenge();
    return this.dekodierer.decode(new Uint8Array(e.memory.buffer, ort,
                                                 laenge));
  }

  // The answer of a call that gave `code`: its JSON, or its error thrown.
  antwort(code) {
    if (code !== 0) throw fehler(CODES[code], this.antworttext());
    return JSON.parse(this.antworttext());
  }

  eingeben(text) {
    const bytes = this.kodierer.encode(text);
    const ziel = this.e.jb_eingabe(bytes.length);
    new Uint8Array(this.e.memory.buffer, ziel, bytes.length).set(bytes);
  }

  // The batches' answer: `anzahl` days, seven numbers and a line each.
  tageLesen(anzahl, ergebnisse) {
    const e = this.e;
    const zeilen = this.antworttext().split("\n");
    const ort = e.jb_liste_zahlen();
    const n = new Int32Array(e.memory.buffer, ort, 7 * anzahl);
    for (let i = 0, k = 0; i < anzahl; ++i, k += 7) {
      ergebnisse.push({
        tag: n[k], monat1: n[k + 1], monat2: n[k + 2], jahr: n[k + 3],
        monat: this.grund.monate[10 * n[k + 1] + n[k + 2]], text: zeilen[i],
        gregorianisch: { jahr: n[k + 4], monat: n[k + 5], tag: n[k + 6] },
      });
    }
    return ergebnisse;
  }

  // The days `tage` into the number buffer, three numbers each.
  // A text that is no day throws with its position, `wo` of its index.
  zahlenEingeben(tage, wo) {
    const zahlen = new Float64Array(tage.length * 3);
    tage.forEach((t, i) => {
      try {
        let d = tagAus(t);
        if (typeof d === "string") d = this.tagAusText(d);
        zahlen.set(d, 3 * i);
      } catch (f) {
        if (f.code) f.index = wo(i);
        throw f;
      }
    });
    const ziel = this.e.jb_zahlen(zahlen.length);
    new Float64Array(this.e.memory.buffer, ziel, zahlen.length).set(zahlen);
  }

  tagAusText(text) {
    this.eingeben(text);
    const g = this.antwort(this.e.jb_nach_jebeem_text()).gregorianisch;
    return [g.jahr, g.monat, g.tag];
  }

  listenfehler(code, wo) {
    const e = this.e;
    const ort = e.jb_liste_zahlen();
    const i = new Int32Array(e.memory.buffer, ort, 1)[0];
    const f = fehler(CODES[code], this.antworttext());
    f.index = wo(i);
    return f;
  }
}

// The calls of one day or one date.
function einzelneTage(m) {
  const e = m.e;
  return {
    nachJebeem(x, monat, tag) {
      const d = tagAus(x, monat, tag);
      if (typeof d === "string") {
        m.eingeben(d);
        return m.antwort(e.jb_nach_jebeem_text());
      }
      return m.antwort(e.jb_nach_jebeem(...d));
    },
    nachGregorianisch(datum) {
      if (datum === null || typeof datum !== "object") {
        throw fehler("FALSCHER_TYP", "Erwartet wird ein J'ebeem-Datum " +
                     "{ tag, monat1, monat2, jahr }.");
      }
      return m.antwort(e.jb_nach_gregorianisch(
          zahl(datum.tag), zahl(datum.monat1), zahl(datum.monat2),
          zahl(datum.jahr)));
    },
    ausJebeemText(text) {
      textPruefen(text, "ausJebeemText");
      m.eingeben(text);
      return m.antwort(e.jb_aus_jebeem_text());
    },
  };
}

// The calls of many days at once.
function vieleTage(m) {
  const e = m.e;
  return {
    nachJebeemAlle(tage) {
      if (!Array.isArray(tage)) {
        throw fehler("FALSCHER_TYP", "nachJebeemAlle erwartet eine " +
                     "Liste von Tagen.");
      }
      m.zahlenEingeben(tage, (i) => i);
      const code = e.jb_liste(tage.length);
      if (code !== 0) throw m.listenfehler(code, (i) => i);
      return m.tageLesen(tage.length, []);
    },
    nachJebeemBereich(von, bis) {
      m.zahlenEingeben([von, bis], (i) => (i === 0 ? "von" : "bis"));
      const code = e.jb_bereich_anfang();
      if (code !== 0) {
        throw m.listenfehler(code, (i) => (i === 0 ? "von" : "bis"));
      }
      const ergebnisse = [];
      for (let rest = Number(m.antworttext()); rest > 0;) {
        const n = e.jb_bereich_weiter(Math.min(rest, 65536));
        m.tageLesen(n, ergebnisse);
        rest -= n;
      }
      return ergebnisse;
    },
  };
}

// The month sheet, the Fantasy-Calendar file and the window's fields.
function blaetterUndFelder(m) {
  const e = m.e;
  return {
    monatsblatt(datum, versatz = 0) {
      if (datum === null || typeof datum !== "object") {
        throw fehler("FALSCHER_TYP", "Erwartet wird ein J'ebeem-Datum " +
                     "{ tag, monat1, monat2, jahr }.");
      }
      return m.antwort(e.jb_monatsblatt(zahl(datum.tag), zahl(datum.monat1),
                                        zahl(datum.monat2), zahl(datum.jahr),
                                        zahl(versatz)));
    },
    fantasyKalender(x, monat, tag) {
      let d = tagAus(x, monat, tag);
      if (typeof d === "string") d = m.tagAusText(d);
      const code = e.jb_fantasy_kalender(...d);
      if (code !== 0) m.antwort(code);
      return m.antworttext();
    },
    ausFeldern(felder) {
      m.eingeben(String(felder.tag) + "\0" + String(felder.jahr));
      return m.antwort(e.jb_aus_feldern(felder.monat1, felder.monat2));
    },
  };
}

function kalenderAus(e) {
  const m = new Modul(e);
  const grund = m.grund;
  return Object.freeze({
    ...einzelneTage(m),
    ...vieleTage(m),
    ...blaetterUndFelder(m),
    monatsnamen: Object.freeze(grund.monatsnamen),
    kleineNamen: Object.freeze(grund.klein),
    tage: Object.freeze(grund.tage),
    texte: Object.freeze({ titel: grund.titel, abspann: grund.abspann,
                           ...grund.fenster }),
  });
}
