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
    text = tabelle(*lesen(DATEN))
    if sys.argv[1:] == ["--pruefen"]:
        with open(ZIEL, encoding="utf-8") as datei:
            if datei.read() != text:
                sys.exit(f"{ZIEL} differs from what {DATEN} gives; "
                         "run scripts/unicodetabellen.py")
        print("unicodetabellen.h: 1 passed, 0 failed")
        return
    with open(ZIEL, "w", encoding="utf-8") as datei:
        datei.write(text)


if __name__ == "__main__":
    main()
