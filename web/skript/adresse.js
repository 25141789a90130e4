// SPDX-License-Identifier: MIT
// The address keeps the last conversion ("#2272-04-30" forward,
// "#j=6.3.3.524" back), so that a link, a reload, back and forward show it
// again.

export function adresseMerken(anker) {
  if (location.hash !== anker) history.pushState(null, "", anker);
}

// Each run of %-escapes decoded on its own: a run cut short (a "%" astray,
// a link cut off in the middle of a character) stays as it stands, and the
// rest is still read.
function entschluesselt(anker) {
  return anker.replace(/(?:%[0-9A-Fa-f]{2})+/g, (lauf) => {
    try {
      return decodeURIComponent(lauf);
    } catch {
      return lauf;
    }
  });
}

// Follows the address now and whenever it changes. An address starting
// with a digit of any script (after blanks and formatting marks, as text
// copied from right-to-left writing brings them) is a day: it goes to
// `gregorianisch` as text. One starting with "j=" is a J'ebeem date: it
// goes to `jebeem` as {tag, monat1, monat2, jahr}, or as null with the
// address when it is none. Any other address is left alone (it may be an
// anchor of the page's own).
export function adresseFolgen(gregorianisch, jebeem) {
  function folgen() {
    const anker = entschluesselt(location.hash.slice(1));
    if (/^[\p{Cf}\s]*\p{Nd}/u.test(anker)) {
      gregorianisch(anker);
    } else if (anker.startsWith("j=")) {
      const t = /^j=(\d{1,2})\.(\d)\.(\d)\.(-?\d{1,4})$/.exec(anker);
      jebeem(t && t[1] >= 1 && t[1] <= 15
        ? { tag: String(Number(t[1])), monat1: t[2], monat2: t[3], jahr: t[4] }
        : null, anker);
    }
  }
  window.addEventListener("popstate", folgen);
  folgen();
}
