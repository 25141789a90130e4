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

// A canonical Huffman code from its code lengths, as a table that the next
// `bits` input bits (first bit lowest) index: symbol << 4 | its length.
function code(laengen) {
  const anzahl = new Uint16Array(16);
  for (const l of laengen) anzahl[l]++;
  anzahl[0] = 0;
  let bits = 15;
  while (bits > 1 && !anzahl[bits]) --bits;
  const naechster = new Uint16Array(16);
  for (let l = 1, c = 0; l < 16; ++l) {
    c = (c + anzahl[l - 1]) << 1;
    naechster[l] = c;
  }
  const tabelle = new Uint32Array(1 << bits);
  laengen.forEach((l, s) => {
    if (!l) return;
    let r = 0;  // the code's bits reversed: the input gives its first first
    for (let c = naechster[l]++, i = 0; i < l; ++i, c >>= 1) r = r << 1 | c & 1;
    for (let i = r; i < tabelle.length; i += 1 << l) tabelle[i] = s << 4 | l;
  });
  return { tabelle, bits };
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
    while (bits < c.bits) {
      puffer |= (gz[p++] | 0) << bits;
      bits += 8;
    }
    const e = c.tabelle[puffer & ((1 << c.bits) - 1)];
    if (!e) throw new Error("Das WebAssembly der Seite ist beschädigt.");
    puffer >>>= e & 15;
    bits -= e & 15;
    return e >> 4;
  }
  // The code lengths of a dynamic block: literals and lengths, distances.
  function dynamisch() {
    const nl = lies(5) + 257, na = lies(5) + 1, nc = lies(4) + 4;
    const cl = new Array(19).fill(0);
    for (let i = 0; i < nc; ++i) cl[REIHENFOLGE[i]] = lies(3);
    const c = code(cl);
    const laengen = [];
    while (laengen.length < nl + na) {
      const s = symbol(c);
      if (s < 16) laengen.push(s);
      else if (s === 16) laengen.push(...Array(lies(2) + 3).fill(laengen.at(-1)));
      else laengen.push(...Array(s === 17 ? lies(3) + 3 : lies(7) + 11).fill(0));
    }
    return [code(laengen.slice(0, nl)), code(laengen.slice(nl))];
  }
  const fest = [code([...Array(144).fill(8), ...Array(112).fill(9),
                      ...Array(24).fill(7), ...Array(8).fill(8)]),
                code(Array(30).fill(5))];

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
    const [zeichen, abstaende] = art === 1 ? fest : dynamisch();
    // The block's symbols, with the bit reader written out: the hot loop.
    const zt = zeichen.tabelle, zm = (1 << zeichen.bits) - 1;
    const at = abstaende.tabelle, am = (1 << abstaende.bits) - 1;
    let b = puffer, k = bits, q = p;
    for (;;) {
      while (k < 24) {
        b |= (q < n ? gz[q] : 0) << k;
        ++q;
        k += 8;
      }
      let e = zt[b & zm];
      if (!e) throw new Error("Das WebAssembly der Seite ist beschädigt.");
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
      e = at[b & am];
      if (!e) throw new Error("Das WebAssembly der Seite ist beschädigt.");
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
