#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns the examples in the header comments into C++ that a test runs.

  beispiele.py AUSGABE.inc HEADER...

An example is the run of comment lines indented by three blanks or more
("//   ...") before "#pragma once". A line indented deeper than the first
one continues the line before it. A trailing comment ("  // ...") is
dropped. A line that ends in ";" or "{", or is "}" alone, is code and stays;
any other line is a claim, which the test checks to be true. Each header's
example becomes one function; `beispiele` lists them by header.
"""
import os
import re
import sys


def beispiel(pfad):
    """The example of `pfad` as (line number, text) statements."""
    saetze = []
    einzug = None
    with open(pfad, encoding="utf-8") as datei:
        for nummer, zeile in enumerate(datei, 1):
            if zeile.startswith("#pragma once"):
                break
            m = re.match(r"//( {3,})(.*)$", zeile.rstrip("\n"))
            if not m:
                einzug = None
                continue
            tiefe, text = len(m.group(1)), m.group(2)
            text = re.sub(r"\s{2,}//.*$", "", text).rstrip()
            if einzug is None:
                einzug = tiefe
            if text.startswith("//"):
                continue
            if tiefe > einzug and saetze:
                saetze[-1] = (saetze[-1][0], saetze[-1][1] + " " + text.strip())
            else:
                saetze.append((nummer, text))
    return saetze


def cpp_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    ausgabe, header = sys.argv[1], sorted(sys.argv[2:])
    teile = ["// Made by tests/beispiele/beispiele.py from the headers' "
             "examples.\n", "#include <gtest/gtest.h>\n\n"]
    for pfad in header:  # named from the project root, as every include
        teile.append(f'#include "{"/".join(pfad.split("/")[-2:])}"\n')
    namen = []
    for pfad in header:
        saetze = beispiel(pfad)
        if not saetze:
            continue
        kurz = "/".join(pfad.split("/")[-2:])
        name = "beispiel_" + re.sub(r"\W", "_", kurz)
        namen.append((kurz, name))
        teile.append(f"\nvoid {name}() {{\n")
        for nummer, text in saetze:
            if text.endswith((";", "{")) or text == "}":
                teile.append(f"  {text}\n")
            else:
                wo = cpp_text(f"{kurz}:{nummer}: {text}")
                teile.append(f"  EXPECT_TRUE(static_cast<bool>({text})) << {wo};\n")
        teile.append("}\n")
    teile.append("\nstruct Beispiel {\n  const char* header;\n"
                 "  void (*ausfuehren)();\n};\n")
    teile.append("const Beispiel beispiele[] = {\n")
    for kurz, name in namen:
        teile.append(f'    {{"{kurz}", &{name}}},\n')
    teile.append("};\n")
    neu = "".join(teile)
    if not os.path.exists(ausgabe) or open(ausgabe, encoding="utf-8").read() != neu:
        # Ninja makes the output's folder, the Makefile generators do not.
        os.makedirs(os.path.dirname(os.path.abspath(ausgabe)), exist_ok=True)
        with open(ausgabe, "w", encoding="utf-8") as datei:
            datei.write(neu)


main()
