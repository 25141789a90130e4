// SPDX-License-Identifier: MIT
#include "windows/spinedit.h"

#include <commctrl.h>

#include <algorithm>

#include "calendar/lesen.h"
#include "windows/text.h"

void SpinEdit::erzeugen(HWND eltern, int feld_id, int knopf_id,
                        jebeem::Jahresbereich bereich, std::int32_t wert) {
  bereich_ = bereich;
  const auto instanz =
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(eltern, GWLP_HINSTANCE));
  feld_ = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"",
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0, eltern,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(feld_id)), instanz, nullptr);
  knoepfe_ = CreateWindowExW(
      0, UPDOWN_CLASSW, L"",
      WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_HOTTRACK, 0,
      0, 0, 0, eltern, reinterpret_cast<HMENU>(static_cast<INT_PTR>(knopf_id)),
      instanz, nullptr);
  SendMessageW(knoepfe_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(feld_), 0);
  SendMessageW(knoepfe_, UDM_SETRANGE32, static_cast<WPARAM>(bereich.minimum),
               static_cast<LPARAM>(bereich.maximum));
  SetWindowSubclass(feld_, &SpinEdit::feldnachricht, 1,
                    reinterpret_cast<DWORD_PTR>(this));
  setzen(wert);
}

void SpinEdit::anordnen(const RECT& platz, int knopfbreite, int rand) {
  const int breite = platz.right - platz.left;
  const int hoehe = platz.bottom - platz.top;
  MoveWindow(feld_, platz.left, platz.top, breite - knopfbreite, hoehe, TRUE);
  // Margins of its own: those taken from the font leave the narrow field
  // too little room for a four-digit year, and with the caret behind it
  // the field scrolls its first digit out of view.
  SendMessageW(feld_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
               MAKELPARAM(rand, 0));
  MoveWindow(knoepfe_, platz.right - knopfbreite, platz.top, knopfbreite, hoehe,
             TRUE);
}

std::string SpinEdit::text() const { return utf8(fenstertext(feld_)); }

std::int64_t SpinEdit::wert() const {
  return jebeem::ganzzahl_im_bereich(text(), bereich_.minimum,
                                     bereich_.maximum);
}

void SpinEdit::setzen(std::int64_t wert) {
  wert = std::clamp<std::int64_t>(wert, bereich_.minimum, bereich_.maximum);
  SetWindowTextW(feld_, std::to_wstring(wert).c_str());
  SendMessageW(knoepfe_, UDM_SETPOS32, 0, static_cast<LPARAM>(wert));
}

LRESULT SpinEdit::schritt(const NMUPDOWN& s) {
  setzen(wert() + s.iDelta);
  return TRUE;
}

bool SpinEdit::erlaubt(wchar_t c) const {
  if ((c >= L'0' && c <= L'9') || c == L'+' || c == L'-') return true;
  wchar_t dezimal[8] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, dezimal,
                  static_cast<int>(std::size(dezimal)));
  return std::wstring_view(dezimal).find(c) != std::wstring_view::npos;
}

bool SpinEdit::einfuegen_erlaubt() const {
  if (!OpenClipboard(feld_)) return false;
  bool gut = true;
  if (const HANDLE daten = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(daten))) {
      for (; *text; ++text) {
        if (!erlaubt(*text) && *text != L' ' && *text != L'\t') gut = false;
      }
      GlobalUnlock(daten);
    }
  }
  CloseClipboard();
  return gut;
}

LRESULT CALLBACK SpinEdit::feldnachricht(HWND fenster, UINT nachricht, WPARAM w,
                                         LPARAM l, UINT_PTR, DWORD_PTR daten) {
  auto* self = reinterpret_cast<SpinEdit*>(daten);
  switch (nachricht) {
    case WM_GETDLGCODE: {
      // Enter comes to the field, which refuses it, instead of going on
      // to the window.
      const auto* msg = reinterpret_cast<const MSG*>(l);
      LRESULT code = DefSubclassProc(fenster, nachricht, w, l);
      if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        code |= DLGC_WANTMESSAGE;
      }
      return code;
    }
    case WM_KEYDOWN:
      if (w == VK_RETURN) return 0;
      break;
    case WM_CHAR: {
      const auto c = static_cast<wchar_t>(w);
      const bool steuerzeichen = c < L' ' || c == 0x7F;
      if (c == L'\r' || c == L'\n' || (!steuerzeichen && !self->erlaubt(c))) {
        MessageBeep(MB_OK);
        return 0;
      }
      break;
    }
    case WM_PASTE:
      if (!self->einfuegen_erlaubt()) {
        MessageBeep(MB_OK);
        return 0;
      }
      break;
    case WM_KILLFOCUS: {
      const LRESULT ergebnis = DefSubclassProc(fenster, nachricht, w, l);
      const std::int64_t wert = self->wert();
      if (self->text() != std::to_string(wert)) self->setzen(wert);
      return ergebnis;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(fenster, &SpinEdit::feldnachricht, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(fenster, nachricht, w, l);
}
