// SPDX-License-Identifier: MIT
// The page's WebAssembly comes gzipped (web/CMakeLists.txt); this unpacks
// it at once, in the page's own script, so that the module is ready when
// the script has run, with no round through the browser's streams and
// their tasks. A plain inflater of DEFLATE (RFC 1951) behind gzip's header
// (RFC 1952): stored, fixed and dynamic blocks.
//
//   entpacken(gz)  // the Uint8Array of the unpacked bytes

const LAENGE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35,
  43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258];
const LAENGE_BITS = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3,
  3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
const ABSTAND = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193,
  257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289,
  16385, 24577];
const ABSTAND_BITS = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8,
  8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13];
const REIHENFOLGE = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2,
  14, 1, 15];

// A canonical Huffman code from its code lengths: a table that the next
// up to ten input bits (first bit lowest) index, symbol << 4 | its length,
// for the codes that short (most of what a block holds); the longer ones
// are 0 there and decoded bit by bit (lang) from how many codes each length
// has and the symbols in code order.
const TABELLENBITS = 10;
function code(laengen) {
  const anzahl = new Uint16Array(16);
  for (let s = 0; s < laengen.length; ++s) anzahl[laengen[s]]++;
  anzahl[0] = 0;
  const naechster = new Uint16Array(16);
  const stelle = new Uint16Array(16);
  for (let l = 1, c = 0; l < 16; ++l) {
    c = (c + anzahl[l - 1]) << 1;
    naechster[l] = c;
    stelle[l] = stelle[l - 1] + anzahl[l - 1];
  }
  const symbole = new Uint16Array(laengen.length);
  const tabelle = new Uint32Array(1 << TABELLENBITS);
  for (let s = 0; s < laengen.length; ++s) {
    const l = laengen[s];
    if (!l) continue;
    symbole[stelle[l]++] = s;
    const c0 = naechster[l]++;
    if (l > TABELLENBITS) continue;
    let r = 0;  // the code's bits reversed: the input gives its first first
    for (let c = c0, i = 0; i < l; ++i, c >>= 1) r = r << 1 | c & 1;
    for (let i = r; i < tabelle.length; i += 1 << l) tabelle[i] = s << 4 | l;
  }
  return { tabelle, anzahl, symbole };
}

// A code longer than the table's, from the bits `b` (at least 15).
function lang(c, b) {
  let wert = 0, erster = 0, index = 0;
  for (let l = 1; l < 16; ++l) {
    wert |= (b >>> (l - 1)) & 1;
    const k = c.anzahl[l];
    if (wert - k < erster) return c.symbole[index + wert - erster] << 4 | l;
    index += k;
    erster = (erster + k) << 1;
    wert <<= 1;
  }
  throw new Error("Das WebAssembly der Seite ist beschädigt.");
}

export function entpacken(gz) {
  const n = gz.length;
  const aus = new Uint8Array((gz[n - 4] | gz[n - 3] << 8 | gz[n - 2] << 16 |
                              gz[n - 1] << 24) >>> 0);
  let p = 10;  // past gzip's fixed header and its optional fields
  if (gz[3] & 4) p += 2 + (gz[p] | gz[p + 1] << 8);
  if (gz[3] & 8) while (gz[p++]);
  if (gz[3] & 16) while (gz[p++]);
  if (gz[3] & 2) p += 2;
  let puffer = 0, bits = 0, o = 0;

  function lies(k) {
    while (bits < k) {
      puffer |= gz[p++] << bits;
      bits += 8;
    }
    const wert = puffer & ((1 << k) - 1);
    puffer >>>= k;
    bits -= k;
    return wert;
  }
  function symbol(c) {
    while (bits < 16) {
      puffer |= (p < n ? gz[p] : 0) << bits;
      ++p;
      bits += 8;
    }
    const e = c.tabelle[puffer & ((1 << TABELLENBITS) - 1)] || lang(c, puffer);
    puffer >>>= e & 15;
    bits -= e & 15;
    return e >> 4;
  }
  // The code lengths of a dynamic block: literals and lengths, distances.
  function dynamisch() {
    const nl = lies(5) + 257, na = lies(5) + 1, nc = lies(4) + 4;
    const cl = new Uint8Array(19);
    for (let i = 0; i < nc; ++i) cl[REIHENFOLGE[i]] = lies(3);
    const c = code(cl);
    const laengen = new Uint8Array(nl + na);
    for (let i = 0; i < nl + na;) {
      const s = symbol(c);
      if (s < 16) {
        laengen[i++] = s;
        continue;
      }
      const wert = s === 16 ? laengen[i - 1] : 0;
      const mal = s === 16 ? lies(2) + 3 : s === 17 ? lies(3) + 3 : lies(7) + 11;
      laengen.fill(wert, i, i + mal);
      i += mal;
    }
    return [code(laengen.subarray(0, nl)), code(laengen.subarray(nl))];
  }
  const festeLaengen = new Uint8Array(288).fill(8, 0, 144).fill(9, 144, 256)
    .fill(7, 256, 280).fill(8, 280);
  let fest = null;  // made when a block first needs it

  for (let letzter = 0; !letzter;) {
    letzter = lies(1);
    const art = lies(2);
    if (art === 0) {
      puffer = bits = 0;
      const laenge = gz[p] | gz[p + 1] << 8;
      aus.set(gz.subarray(p + 4, p + 4 + laenge), o);
      p += 4 + laenge;
      o += laenge;
      continue;
    }
    if (art === 1 && !fest) {
      fest = [code(festeLaengen), code(new Uint8Array(30).fill(5))];
    }
    const [zeichen, abstaende] = art === 1 ? fest : dynamisch();
    // The block's symbols, with the bit reader written out: the hot loop.
    const zt = zeichen.tabelle, at = abstaende.tabelle;
    const m = (1 << TABELLENBITS) - 1;
    let b = puffer, k = bits, q = p;
    for (;;) {
      while (k < 24) {
        b |= (q < n ? gz[q] : 0) << k;
        ++q;
        k += 8;
      }
      let e = zt[b & m] || lang(zeichen, b);
      b >>>= e & 15;
      k -= e & 15;
      let s = e >> 4;
      if (s < 256) {
        aus[o++] = s;
        continue;
      }
      if (s === 256) break;
      s -= 257;
      let laenge = LAENGE[s];
      const lb = LAENGE_BITS[s];
      laenge += b & ((1 << lb) - 1);
      b >>>= lb;
      k -= lb;
      while (k < 24) {
        b |= (q < n ? gz[q] : 0) << k;
        ++q;
        k += 8;
      }
      e = at[b & m] || lang(abstaende, b);
      b >>>= e & 15;
      k -= e & 15;
      const d = e >> 4;
      while (k < 16) {
        b |= (q < n ? gz[q] : 0) << k;
        ++q;
        k += 8;
      }
      const db = ABSTAND_BITS[d];
      const von = o - ABSTAND[d] - (b & ((1 << db) - 1));
      b >>>= db;
      k -= db;
      if (von + laenge <= o && laenge > 24) {
        aus.copyWithin(o, von, von + laenge);
        o += laenge;
      } else {
        for (let i = 0; i < laenge; ++i) aus[o++] = aus[von + i];
      }
    }
    puffer = b;
    bits = k;
    p = q;
  }
  return aus;
}
