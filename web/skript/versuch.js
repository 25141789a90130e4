// SPDX-License-Identifier: MIT
// The library's calls as the page's sections take them: a refused value is
// an error with its German sentence (npm/kern.mjs), which the page shows.
//
//   versuchen(() => kalender.nachJebeem("31.04.2272"))
//     // {fehler: "'31.04.2272' ist kein gültiges Datum."}
//   versuchen(() => kalender.nachJebeem("30.04.2272")).wert.text
//     // "6. Vriha'vriha 524 nach der stummen Zeit"

// {wert} of `aufruf`, or {fehler: its sentence} when it throws one of the
// library's errors (those with a `code`).
export function versuchen(aufruf) {
  try {
    return { wert: aufruf(), fehler: "" };
  } catch (f) {
    if (!f || !f.code) throw f;
    return { wert: null, fehler: f.message };
  }
}
