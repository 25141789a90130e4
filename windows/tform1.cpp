// SPDX-License-Identifier: MIT
#include "tform1.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <iterator>

#include "befehle.h"
#include "datumseinstellungen.h"
#include "datumsmuster.h"
#include "fehlerbox.h"
#include "jebeem.h"
#include "text.h"

namespace {

constexpr wchar_t klassenname[] = L"JebeemDatumTForm1";
constexpr DWORD fensterstil = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// Place and size of a control at 96 dpi.
struct Platz {
  int id;
  int links, oben, breite, hoehe;
};
constexpr Platz plaetze[] = {
    {TForm1::kal_kalender, 133, 8, 191, 154},
    {TForm1::Button1, 133, 168, 191, 25},
    {TForm1::inp_Jbeem, 19, 218, 429, 21},
    {TForm1::Memo1, 348, 8, 109, 153},
    {TForm1::cmb_tag, 165, 273, 37, 21},
    {TForm1::cmb_monat1, 208, 273, 89, 21},
    {TForm1::cmb_monat2, 303, 273, 89, 21},
    {TForm1::spe_jahr, 398, 273, 46, 22},
    {TForm1::Button2, 196, 300, 190, 25},
    {TForm1::inp_undwiederzurueck, 251, 334, 141, 21},
    {TForm1::mem2, 4, 270, 147, 109},
    {TForm1::Label1, 133, 199, 193, 13},
    {TForm1::Label2, 174, 337, 71, 13},
};
constexpr int schrifthoehe = 11;  // character height, Tahoma 8 pt
constexpr int zeilenhoehe = 13;   // the drop-down lists' items
constexpr int knopfbreite = 15;   // the year field's up-down buttons
constexpr int jahresrand = 1;     // the year field's left text margin
constexpr int sichtbare_zeilen = 15;

constexpr wchar_t memo1_text[] =
    L"Einfach ein Datum \r\n>= 01.10.1752 \r\neinstellen und auf "
    L"\r\n\"umrechnen\" \r\nklicken.";
constexpr wchar_t mem2_text[] =
    L"J'ebeemsches Datum \r\neinstellen und \"umrechnen\" \r\nklicken. "
    L"\r\nR\u00fcckw\u00e4rtsgenauigkeit \r\nunbekannt.";

SYSTEMTIME systemtag(WORD jahr, WORD monat, WORD tag) {
  SYSTEMTIME s{};
  s.wYear = jahr;
  s.wMonth = monat;
  s.wDay = tag;
  return s;
}

// Memos give Tab and Escape to the window (Tab moves on, Escape presses
// nothing) and keep Enter for a new line.
LRESULT CALLBACK memonachricht(HWND fenster, UINT nachricht, WPARAM w, LPARAM l,
                               UINT_PTR, DWORD_PTR) {
  if (nachricht == WM_GETDLGCODE) {
    LRESULT code = DefSubclassProc(fenster, nachricht, w, 0);
    const auto* msg = reinterpret_cast<const MSG*>(l);
    if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) &&
        (msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE)) {
      code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    }
    return code;
  }
  if (nachricht == WM_NCDESTROY) {
    RemoveWindowSubclass(fenster, &memonachricht, 1);
  }
  return DefSubclassProc(fenster, nachricht, w, l);
}

}  // namespace

HWND TForm1::erzeugen(HINSTANCE instanz) {
  WNDCLASSEXW klasse{};
  if (!GetClassInfoExW(instanz, klassenname, &klasse)) {
    klasse.cbSize = sizeof klasse;
    klasse.lpfnWndProc = &TForm1::nachricht;
    klasse.hInstance = instanz;
    klasse.hIcon = LoadIconW(instanz, L"IDI_ICON1");
    klasse.hIconSm = static_cast<HICON>(LoadImageW(
        instanz, L"IDI_ICON1", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
        GetSystemMetrics(SM_CYSMICON), 0));
    klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    klasse.lpszClassName = klassenname;
    if (!RegisterClassExW(&klasse)) return nullptr;
  }
  auto* form = new TForm1;
  const HWND fenster =
      CreateWindowExW(0, klassenname, L"Datum nach J'ebeem-Datum", fensterstil,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, nullptr, nullptr, instanz, form);
  if (!fenster) return nullptr;  // WM_NCDESTROY has deleted `form`

  // Centred on the primary monitor's work area, and on it.
  RECT arbeitsflaeche{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeitsflaeche, 0);
  RECT rahmen{};
  GetWindowRect(fenster, &rahmen);
  const int breite = rahmen.right - rahmen.left;
  const int hoehe = rahmen.bottom - rahmen.top;
  const int links =
      std::max<int>(arbeitsflaeche.left,
                    (arbeitsflaeche.left + arbeitsflaeche.right - breite) / 2);
  const int oben =
      std::max<int>(arbeitsflaeche.top,
                    (arbeitsflaeche.top + arbeitsflaeche.bottom - hoehe) / 2);
  SetWindowPos(fenster, nullptr, links, oben, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A move onto another monitor may have changed the scale.
  form->anordnen(GetDpiForWindow(fenster));
  return fenster;
}

LRESULT CALLBACK TForm1::nachricht(HWND fenster, UINT nachricht, WPARAM w,
                                   LPARAM l) {
  if (nachricht == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(
        reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams);
    form->fenster_ = fenster;
    SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form =
      reinterpret_cast<TForm1*>(GetWindowLongPtrW(fenster, GWLP_USERDATA));
  if (!form) return DefWindowProcW(fenster, nachricht, w, l);
  if (nachricht == WM_NCDESTROY) {
    SetWindowLongPtrW(fenster, GWLP_USERDATA, 0);
    if (form->schrift_) DeleteObject(form->schrift_);
    delete form;
    return DefWindowProcW(fenster, nachricht, w, l);
  }
  return form->behandeln(nachricht, w, l);
}

LRESULT TForm1::behandeln(UINT nachricht, WPARAM w, LPARAM l) {
  switch (nachricht) {
    case WM_CREATE:
      steuerelemente_erzeugen();
      anordnen(GetDpiForWindow(fenster_));
      FormCreate();
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(w);
      switch (id) {
        case Button1:
          if (HIWORD(w) == BN_CLICKED) ausfuehren<&TForm1::Button1Click>();
          return 0;
        case Button2:
          if (HIWORD(w) == BN_CLICKED) ausfuehren<&TForm1::Button2Click>();
          return 0;
        case About1:
          ausfuehren<&TForm1::About1Click>();
          return 0;
        case Beenden1:
          ausfuehren<&TForm1::Beenden1Click>();
          return 0;
        case IDOK: {
          // Enter: the keyboard's way to press the button with the focus;
          // there is no default button.
          const HWND fokus = GetFocus();
          if (fokus == element(Button1) || fokus == element(Button2)) {
            SendMessageW(fokus, BM_CLICK, 0, 0);
          }
          return 0;
        }
        default:
          return 0;  // IDCANCEL (Escape) too: no cancel button
      }
    }
    case WM_NOTIFY: {
      const auto* kopf = reinterpret_cast<const NMHDR*>(l);
      if (kopf->hwndFrom == jahr_.knoepfe() && kopf->code == UDN_DELTAPOS) {
        return jahr_.schritt(*reinterpret_cast<const NMUPDOWN*>(l));
      }
      break;
    }
    case WM_NEXTDLGCTL: {
      // A control that moves the focus the way it would in a dialog box.
      const HWND ziel = LOWORD(l)
                            ? reinterpret_cast<HWND>(w)
                            : GetNextDlgTabItem(fenster_, GetFocus(), w != 0);
      if (ziel) SetFocus(ziel);
      return 0;
    }
    case WM_DPICHANGED: {
      const auto* vorschlag = reinterpret_cast<const RECT*>(l);
      SetWindowPos(fenster_, nullptr, vorschlag->left, vorschlag->top,
                   vorschlag->right - vorschlag->left,
                   vorschlag->bottom - vorschlag->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      anordnen(HIWORD(w));
      return 0;
    }
    case WM_ACTIVATE:
      // The focus goes back where it was, at first to the calendar.
      if (LOWORD(w) == WA_INACTIVE) {
        fokus_ = GetFocus();
      } else {
        SetFocus(fokus_ && IsChild(fenster_, fokus_) ? fokus_
                                                     : element(kal_kalender));
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(fenster_, nachricht, w, l);
}

template <void (TForm1::*befehl)()>
void TForm1::ausfuehren() {
  try {
    (this->*befehl)();
  } catch (const std::exception& fehler) {
    zeige_fehler(fenster_, fehler);
  }
}

void TForm1::steuerelemente_erzeugen() {
  const auto instanz =
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(fenster_, GWLP_HINSTANCE));
  const auto erzeuge = [&](DWORD erweitert, const wchar_t* klasse,
                           const wchar_t* text, DWORD stil, int id) {
    return CreateWindowExW(erweitert, klasse, text,
                           WS_CHILD | WS_VISIBLE | stil, 0, 0, 0, 0, fenster_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           instanz, nullptr);
  };
  constexpr DWORD memostil =
      WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
  constexpr DWORD liste = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;

  // In tab order.
  const HWND kalender =
      erzeuge(0, MONTHCAL_CLASSW, L"", WS_TABSTOP, kal_kalender);
  const SYSTEMTIME bereich[2] = {systemtag(1752, 10, 1),
                                 systemtag(9999, 12, 31)};
  SendMessageW(kalender, MCM_SETRANGE, GDTR_MIN | GDTR_MAX,
               reinterpret_cast<LPARAM>(bereich));
  const SYSTEMTIME start = systemtag(2272, 4, 30);
  SendMessageW(kalender, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&start));
  erzeuge(0, L"BUTTON", L"umrechnen", WS_TABSTOP | BS_PUSHBUTTON, Button1);
  erzeuge(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL,
          inp_Jbeem);
  const HWND memo1 =
      erzeuge(WS_EX_CLIENTEDGE, L"EDIT", memo1_text, memostil, Memo1);
  erzeuge(0, WC_COMBOBOXW, L"", liste, cmb_tag);
  erzeuge(0, WC_COMBOBOXW, L"", liste, cmb_monat1);
  erzeuge(0, WC_COMBOBOXW, L"", liste, cmb_monat2);
  jahr_.erzeugen(fenster_, spe_jahr, spe_jahr_knoepfe, jebeem::fenster_jahre,
                 jebeem::tiejahr);
  erzeuge(0, L"BUTTON", L"umrechnen", WS_TABSTOP | BS_PUSHBUTTON, Button2);
  erzeuge(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL,
          inp_undwiederzurueck);
  const HWND memo2 =
      erzeuge(WS_EX_CLIENTEDGE, L"EDIT", mem2_text, memostil, mem2);
  erzeuge(0, L"STATIC", L"das entspricht dem j'ebeemschen Datum", SS_LEFT,
          Label1);
  erzeuge(0, L"STATIC", L"entspricht dem", SS_LEFT, Label2);
  for (const HWND memo : {memo1, memo2}) {
    SetWindowSubclass(memo, &memonachricht, 1, 0);
  }

  // The menu: Info with About and Beenden.
  const HMENU info = CreatePopupMenu();
  AppendMenuW(info, MF_STRING, About1, L"About");
  AppendMenuW(info, MF_STRING, Beenden1, L"Beenden");
  const HMENU leiste = CreateMenu();
  AppendMenuW(leiste, MF_POPUP, reinterpret_cast<UINT_PTR>(info), L"Info");
  SetMenu(fenster_, leiste);

  // The day list's items come with the command that reads them.
  for (const std::string& tag : jebeem::tagesliste()) {
    SendMessageW(element(cmb_tag), CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(breit(tag).c_str()));
  }
  SendMessageW(element(cmb_tag), CB_SETCURSEL, 0, 0);
}

void TForm1::anordnen(UINT dpi) {
  dpi_ = dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
  const auto s = [&](int wert) {
    return MulDiv(wert, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
  };

  LOGFONTW art{};
  art.lfHeight = -s(schrifthoehe);
  art.lfCharSet = DEFAULT_CHARSET;
  art.lfQuality = CLEARTYPE_QUALITY;
  wcscpy_s(art.lfFaceName, L"Tahoma");
  const HFONT alt = schrift_;
  schrift_ = CreateFontIndirectW(&art);
  for (const Platz& p : plaetze) {
    SendMessageW(element(p.id), WM_SETFONT, reinterpret_cast<WPARAM>(schrift_),
                 FALSE);
  }
  SendMessageW(jahr_.knoepfe(), WM_SETFONT, reinterpret_cast<WPARAM>(schrift_),
               FALSE);
  if (alt) DeleteObject(alt);

  for (const Platz& p : plaetze) {
    const HWND h = element(p.id);
    if (p.id == spe_jahr) {
      jahr_.anordnen(
          {s(p.links), s(p.oben), s(p.links + p.breite), s(p.oben + p.hoehe)},
          s(knopfbreite), s(jahresrand));
      continue;
    }
    const bool ist_liste =
        p.id == cmb_tag || p.id == cmb_monat1 || p.id == cmb_monat2;
    // A drop-down list's height includes its open list.
    const int hoehe =
        ist_liste ? s(p.hoehe) + sichtbare_zeilen * s(zeilenhoehe) + s(2)
                  : s(p.hoehe);
    int breite = s(p.breite);
    if (p.id == Label1 || p.id == Label2) {
      // Labels take the width of their text, keeping their place.
      const std::wstring text = fenstertext(h);
      const HDC dc = GetDC(h);
      const HGDIOBJ vorher = SelectObject(dc, schrift_);
      SIZE ausmass{};
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()),
                            &ausmass);
      SelectObject(dc, vorher);
      ReleaseDC(h, dc);
      breite = std::max<int>(breite, ausmass.cx);
    }
    MoveWindow(h, s(p.links), s(p.oben), breite, hoehe, TRUE);
    if (ist_liste) {
      // The closed list as high as its place (measured, since the field's
      // item height leaves the frame to the control), its items 13 high.
      auto feld = static_cast<int>(
          SendMessageW(h, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
      for (int versuch = 0; versuch < 4; ++versuch) {
        RECT r{};
        GetWindowRect(h, &r);
        const int fehlt = s(p.hoehe) - (r.bottom - r.top);
        if (fehlt == 0) break;
        feld = std::max(1, feld + fehlt);
        SendMessageW(h, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), feld);
      }
      // wine keeps its own item height in lists that are not owner-drawn.
      SendMessageW(h, CB_SETITEMHEIGHT, 0, s(zeilenhoehe));
    }
  }
  client_groesse_setzen();
  InvalidateRect(fenster_, nullptr, TRUE);
}

void TForm1::client_groesse_setzen() {
  const auto s = [&](int wert) {
    return MulDiv(wert, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
  };
  RECT rahmen{0, 0, s(client_breite), s(client_hoehe)};
  AdjustWindowRectExForDpi(&rahmen, fensterstil, TRUE, 0, dpi_);
  SetWindowPos(fenster_, nullptr, 0, 0, rahmen.right - rahmen.left,
               rahmen.bottom - rahmen.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The menu bar may take another height than the frame's metrics say.
  RECT client{};
  GetClientRect(fenster_, &client);
  const int mehr_breite = s(client_breite) - client.right;
  const int mehr_hoehe = s(client_hoehe) - client.bottom;
  if (mehr_breite != 0 || mehr_hoehe != 0) {
    RECT fenster{};
    GetWindowRect(fenster_, &fenster);
    SetWindowPos(fenster_, nullptr, 0, 0,
                 fenster.right - fenster.left + mehr_breite,
                 fenster.bottom - fenster.top + mehr_hoehe,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TForm1::FormCreate() { MonatsnamenFuellen(); }

void TForm1::MonatsnamenFuellen() {
  const HWND monat1 = element(cmb_monat1);
  const HWND monat2 = element(cmb_monat2);
  for (std::size_t i = 0; i < std::size(monatsnamen_); ++i) {
    monatsnamen_[i] = breit(jebeem::monatsnamen[i]);
  }
  SendMessageW(monat1, CB_RESETCONTENT, 0, 0);
  SendMessageW(monat2, CB_RESETCONTENT, 0, 0);
  for (std::size_t i = 0; i < std::size(monatsnamen_); ++i) {
    SendMessageW(monat1, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(monatsnamen_[i].c_str()));
    SendMessageW(
        monat2, CB_ADDSTRING, 0,
        reinterpret_cast<LPARAM>(
            breit(jebeem::kleingeschrieben(static_cast<int>(i))).c_str()));
  }
  SendMessageW(monat1, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  SendMessageW(monat2, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void TForm1::Button1Click() {
  SYSTEMTIME tag{};
  SendMessageW(element(kal_kalender), MCM_GETCURSEL, 0,
               reinterpret_cast<LPARAM>(&tag));
  const jebeem::Vorwaerts v = jebeem::vorwaerts(
      tag.wYear, tag.wMonth, tag.wDay, jebeem::datumsform(kurzmuster()),
      jebeem::fenster_jahre);
  SetWindowTextW(element(inp_Jbeem), breit(v.ergebnis.text).c_str());
  SendMessageW(element(cmb_tag), CB_SETCURSEL,
               static_cast<WPARAM>(v.picker.tag_position), 0);
  SendMessageW(element(cmb_monat1), CB_SETCURSEL,
               static_cast<WPARAM>(v.picker.monat1), 0);
  SendMessageW(element(cmb_monat2), CB_SETCURSEL,
               static_cast<WPARAM>(v.picker.monat2), 0);
  jahr_.setzen(v.picker.jahr);
  SetWindowTextW(element(inp_undwiederzurueck), L"");
}

void TForm1::Button2Click() {
  const auto position = [&](int id) {
    return static_cast<int>(SendMessageW(element(id), CB_GETCURSEL, 0, 0));
  };
  const int tag_position = position(cmb_tag);
  std::wstring tag;
  if (tag_position >= 0) {
    tag.resize(static_cast<std::size_t>(
        SendMessageW(element(cmb_tag), CB_GETLBTEXTLEN,
                     static_cast<WPARAM>(tag_position), 0)));
    std::wstring puffer(tag.size() + 1, L'\0');
    SendMessageW(element(cmb_tag), CB_GETLBTEXT,
                 static_cast<WPARAM>(tag_position),
                 reinterpret_cast<LPARAM>(puffer.data()));
    tag.assign(puffer.c_str());
  }
  const std::string muster = kurzmuster();
  const jebeem::Rueckwaerts r = jebeem::rueckwaerts(
      {utf8(tag), position(cmb_monat1), position(cmb_monat2), jahr_.text()},
      jebeem::datumsform(muster), jebeem::fenster_jahre);
  SetWindowTextW(element(inp_undwiederzurueck),
                 kurzdatum(r.tag, muster).c_str());
}

void TForm1::About1Click() { zeige_info(fenster_); }

void TForm1::Beenden1Click() { SendMessageW(fenster_, WM_CLOSE, 0, 0); }

int nachrichtenschleife(HWND fenster) {
  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(fenster, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
