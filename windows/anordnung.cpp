// SPDX-License-Identifier: MIT
// TForm1's layout: the controls placed and sized from the window's
// description at the window's dpi, and placed anew when the dpi changes.
// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs windows.h first
// clang-format on

#include <algorithm>
#include <string>

#include "windows/plan.h"
#include "windows/text.h"
#include "windows/tform1.h"

using namespace fensterplan_win;

namespace {

// `wert` pixels at 96 dpi in pixels at `dpi`.
int skaliert(int wert, UINT dpi) {
  return MulDiv(wert, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

}  // namespace

void TForm1::bei_dpi_wechsel(UINT dpi, const RECT& vorschlag) {
  SetWindowPos(fenster_, nullptr, vorschlag.left, vorschlag.top,
               vorschlag.right - vorschlag.left,
               vorschlag.bottom - vorschlag.top, SWP_NOZORDER | SWP_NOACTIVATE);
  anordnen(dpi);
}

void TForm1::anordnen(UINT dpi) {
  dpi_ = dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
  schrift_setzen();
  for (int id = kal_kalender; id < spe_jahr_knoepfe; ++id) {
    const fensterplan::Rechteck& p = plan(id).platz;
    const HWND h = element(id);
    if (id == spe_jahr) {
      jahr_.anordnen(
          {s(p.links), s(p.oben), s(p.links + p.breite), s(p.oben + p.hoehe)},
          s(knopfbreite), s(jahresrand));
    } else if (id == cmb_tag || id == cmb_monat1 || id == cmb_monat2) {
      liste_anordnen(h, p);
    } else {
      int breite = s(p.breite);
      if (id == Label1 || id == Label2) {
        // Labels take the width of their text, keeping their place.
        breite = std::max(breite, textbreite(h));
      }
      MoveWindow(h, s(p.links), s(p.oben), breite, s(p.hoehe), TRUE);
    }
  }
  client_groesse_setzen();
  InvalidateRect(fenster_, nullptr, TRUE);
}

int TForm1::s(int wert) const { return skaliert(wert, dpi_); }

void TForm1::schrift_setzen() {
  LOGFONTW art{};
  art.lfHeight = -s(fensterplan::schrifthoehe);
  art.lfCharSet = DEFAULT_CHARSET;
  art.lfQuality = CLEARTYPE_QUALITY;
  wcscpy_s(art.lfFaceName, breit(fensterplan::schriftart).c_str());
  const HFONT alt = schrift_;
  schrift_ = CreateFontIndirectW(&art);
  for (int id = kal_kalender; id <= spe_jahr_knoepfe; ++id) {
    SendMessageW(element(id), WM_SETFONT, reinterpret_cast<WPARAM>(schrift_),
                 FALSE);
  }
  if (alt) DeleteObject(alt);
}

int TForm1::textbreite(HWND beschriftung) const {
  const std::wstring text = fenstertext(beschriftung);
  const HDC dc = GetDC(beschriftung);
  const HGDIOBJ vorher = SelectObject(dc, schrift_);
  SIZE ausmass{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()),
                        &ausmass);
  SelectObject(dc, vorher);
  ReleaseDC(beschriftung, dc);
  return ausmass.cx;
}

void TForm1::liste_anordnen(HWND liste, const fensterplan::Rechteck& p) {
  // A drop-down list's height includes its open list.
  MoveWindow(liste, s(p.links), s(p.oben), s(p.breite),
             s(p.hoehe) + sichtbare_zeilen * s(fensterplan::zeilenhoehe) + s(2),
             TRUE);
  // The closed list as high as its place (measured, since the field's
  // item height leaves the frame to the control), its items 13 high.
  auto feld = static_cast<int>(
      SendMessageW(liste, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  for (int versuch = 0; versuch < 4; ++versuch) {
    RECT r{};
    GetWindowRect(liste, &r);
    const int fehlt = s(p.hoehe) - (r.bottom - r.top);
    if (fehlt == 0) break;
    feld = std::max(1, feld + fehlt);
    SendMessageW(liste, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), feld);
  }
  // wine keeps its own item height in lists that are not owner-drawn.
  SendMessageW(liste, CB_SETITEMHEIGHT, 0, s(fensterplan::zeilenhoehe));
}

void TForm1::client_groesse_setzen() {
  RECT rahmen{0, 0, s(fensterplan::client_breite),
              s(fensterplan::client_hoehe)};
  AdjustWindowRectExForDpi(&rahmen, fensterstil, TRUE, 0, dpi_);
  SetWindowPos(fenster_, nullptr, 0, 0, rahmen.right - rahmen.left,
               rahmen.bottom - rahmen.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The menu bar may take another height than the frame's metrics say.
  RECT client{};
  GetClientRect(fenster_, &client);
  const int mehr_breite = s(fensterplan::client_breite) - client.right;
  const int mehr_hoehe = s(fensterplan::client_hoehe) - client.bottom;
  if (mehr_breite != 0 || mehr_hoehe != 0) {
    RECT fenster{};
    GetWindowRect(fenster_, &fenster);
    SetWindowPos(fenster_, nullptr, 0, 0,
                 fenster.right - fenster.left + mehr_breite,
                 fenster.bottom - fenster.top + mehr_hoehe,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}
