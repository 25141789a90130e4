#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes calendar/unicodetabellen.h, the two character classes the date
reader needs, from Debian's Unicode data (package unicode-data):

  scripts/unicodetabellen.py             # writes the table anew
  scripts/unicodetabellen.py --pruefen   # fails when it differs (a test)

- the formatting marks (category Cf), as ranges;
- the decimal digits of every script (category Nd), as the code point of
  each block's zero: Unicode gives them in unbroken blocks of ten from 0
  to 9, which this script checks.
"""
import os
import re
import sys

DATEN = "/usr/share/unicode/UnicodeData.txt"
ZIEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                    "calendar", "unicodetabellen.h")


def lesen(pfad):
    formatzeichen, ziffern = [], []
    with open(pfad, encoding="ascii") as datei:
        for zeile in datei:
            feld = zeile.split(";")
            code, kategorie = int(feld[0], 16), feld[2]
            if feld[1].endswith(", First>") and kategorie in ("Cf", "Nd"):
                sys.exit(f"{pfad}: a range of {kategorie}, not foreseen")
            if kategorie == "Cf":
                formatzeichen.append(code)
            elif kategorie == "Nd":
                ziffern.append((code, int(feld[6])))
    bereiche = []
    for code in formatzeichen:
        if bereiche and bereiche[-1][1] == code - 1:
            bereiche[-1][1] = code
        else:
            bereiche.append([code, code])
    nullen = [code for code, wert in ziffern if wert == 0]
    if ziffern != [(null + w, w) for null in nullen for w in range(10)]:
        sys.exit(f"{pfad}: digits not in blocks of ten from 0 to 9")
    return bereiche, nullen


def version():
    with open("/usr/share/doc/unicode-data/changelog.Debian.gz", "rb") as f:
        import gzip
        kopf = gzip.decompress(f.read()).split(b"\n", 1)[0].decode()
    return kopf.split("(", 1)[1].split(")", 1)[0]


def tabelle(bereiche, nullen):
    zeilen = [
        "// SPDX-License-Identifier: MIT",
        "// Made by scripts/unicodetabellen.py from " + DATEN,
        f"// (Debian's unicode-data {version()}); not to be edited by hand.",
        "#pragma once",
        "",
        "#include <array>",
        "#include <utility>",
        "",
        "namespace jebeem::unicode {",
        "",
        "// clang-format off",
        "// The formatting marks (category Cf), as ranges, ascending.",
        "inline constexpr std::array<std::pair<char32_t, char32_t>, "
        f"{len(bereiche)}>",
        "    formatzeichen{{",
    ]
    zeilen += [f"        {{0x{a:X}, 0x{b:X}}}," for a, b in bereiche]
    zeilen += [
        "    }};",
        "",
        "// The zero of each block of ten decimal digits (category Nd),",
        "// ascending; the block's digits follow it in order.",
        f"inline constexpr std::array<char32_t, {len(nullen)}> ziffernullen{{",
    ]
    for i in range(0, len(nullen), 6):
        zeilen.append("    " + " ".join(f"0x{n:X}," for n in nullen[i:i + 6]))
    zeilen += ["};", "// clang-format on", "", "}  // namespace jebeem::unicode", ""]
    return "\n".join(zeilen)


def main():
    bereiche, nullen = lesen(DATEN)
    text = tabelle(bereiche, nullen)
    if sys.argv[1:] == ["--pruefen"]:
        with open(ZIEL, encoding="utf-8") as datei:
            vorhanden = datei.read()
        if vorhanden == text:
            print("unicodetabellen.h: 1 passed, 0 failed")
            return
        kopf = vorhanden.split("\n", 3)[2]
        if f"unicode-data {version()})" in kopf:
            sys.exit(f"{ZIEL} differs from what {DATEN} gives; "
                     "run scripts/unicodetabellen.py")
        # Made from another Unicode version (the table is the same on
        # every release this is built on): what it holds must still hold;
        # characters new since then are only named.
        cf = {c for a, b in bereiche for c in range(a, b + 1)}
        vorne, hinten = vorhanden.split("ziffernullen", 1)
        alt = [(int(a, 16), int(b, 16)) for a, b in
               re.findall(r"\{0x([0-9A-F]+), 0x([0-9A-F]+)\}", vorne)]
        alte_cf = {c for a, b in alt for c in range(a, b + 1)}
        alte_nullen = [int(n, 16) for n in
                       re.findall(r"0x([0-9A-F]+)", hinten.split("};", 1)[0])]
        falsch = sorted(alte_cf - cf) + sorted(set(alte_nullen) - set(nullen))
        if falsch:
            sys.exit(f"{ZIEL}: no longer so in {DATEN} ({version()}): " +
                     " ".join(f"U+{c:04X}" for c in falsch))
        neu = sorted(cf - alte_cf) + sorted(set(nullen) - set(alte_nullen))
        alte = re.search(r"unicode-data ([^)]*)", kopf)
        print(f"unicodetabellen.h (unicode-data {alte[1] if alte else '?'}) "
              f"holds in {version()}; "
              "new there: " + (" ".join(f"U+{c:04X}" for c in neu) or "none"))
        print("unicodetabellen.h: 1 passed, 0 failed")
        return
    with open(ZIEL, "w", encoding="utf-8") as datei:
        datei.write(text)


if __name__ == "__main__":
    main()
