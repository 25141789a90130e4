// SPDX-License-Identifier: MIT
// The address keeps the last conversion ("#2272-04-30" forward,
// "#j=6.3.3.524" back), so that a link, a reload, back and forward show it
// again.

function adresseMerken(anker) {
  if (location.hash !== anker) history.pushState(null, "", anker);
}

// Follows the address now and whenever it changes: a day goes to
// `gregorianisch` as [anker, jahr, monat, tag], a J'ebeem date to `jebeem`
// as {tag, monat1, monat2, jahr}; any other address is ignored.
function adresseFolgen(gregorianisch, jebeem) {
  function folgen() {
    const anker = decodeURIComponent(location.hash.slice(1));
    let t;
    if ((t = /^(\d{4})-(\d{2})-(\d{2})$/.exec(anker))) {
      gregorianisch(t);
    } else if ((t = /^j=(\d{1,2})\.(\d)\.(\d)\.(-?\d{1,4})$/.exec(anker))) {
      if (Number(t[1]) < 1 || Number(t[1]) > 15) return;
      jebeem({ tag: t[1], monat1: t[2], monat2: t[3], jahr: t[4] });
    }
  }
  window.addEventListener("popstate", folgen);
  folgen();
}
