// SPDX-License-Identifier: MIT
// The address keeps the last conversion ("#2272-04-30" forward,
// "#j=6.3.3.524" back), so that a link, a reload, back and forward show it
// again.

export function adresseMerken(anker) {
  if (location.hash !== anker) history.pushState(null, "", anker);
}

// Follows the address now and whenever it changes. An address starting
// with a digit is a day: it goes to `gregorianisch` as text. One starting
// with "j=" is a J'ebeem date: it goes to `jebeem` as {tag, monat1, monat2,
// jahr}, or as null with the address when it is none. Any other address is
// left alone (it may be an anchor of the page's own).
export function adresseFolgen(gregorianisch, jebeem) {
  function folgen() {
    let anker = location.hash.slice(1);
    try {
      anker = decodeURIComponent(anker);
    } catch {}  // a stray "%": taken as it stands
    if (/^\d/.test(anker)) {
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
