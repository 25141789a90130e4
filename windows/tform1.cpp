// SPDX-License-Identifier: MIT
#include "windows/tform1.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "calendar/jebeem.h"
#include "frontend/befehle.h"
#include "frontend/datumsmuster.h"
#include "frontend/fensterplan.h"
#include "windows/datumseinstellungen.h"
#include "windows/meldungen.h"
#include "windows/plan.h"
#include "windows/text.h"

namespace {

constexpr wchar_t klassenname[] = L"JebeemDatumTForm1";

// A text of the description as an edit control shows it: lines end in
// CR LF.
std::wstring windows_zeilen(std::string_view text) {
  std::wstring aus;
  for (const wchar_t c : breit(text)) {
    if (c == L'\n') aus += L'\r';
    aus += c;
  }
  return aus;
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

using namespace fensterplan_win;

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
    klasse.lpszMenuName = JEBEEM_MENUE;
    klasse.lpszClassName = klassenname;
    if (!RegisterClassExW(&klasse)) return nullptr;
  }
  auto* form = new TForm1;
  const HWND fenster =
      CreateWindowExW(0, klassenname, breit(fensterplan::titel).c_str(),
                      fensterstil, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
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
      bei_erzeugen();
      return 0;
    case WM_COMMAND:
      bei_befehl(LOWORD(w), HIWORD(w));
      return 0;
    case WM_NOTIFY:
      if (const auto ergebnis =
              bei_benachrichtigung(*reinterpret_cast<const NMHDR*>(l))) {
        return *ergebnis;
      }
      break;
    case WM_NEXTDLGCTL:
      bei_naechstem_element(w, LOWORD(l) != 0);
      return 0;
    case WM_DPICHANGED:
      bei_dpi_wechsel(HIWORD(w), *reinterpret_cast<const RECT*>(l));
      return 0;
    case WM_ACTIVATE:
      bei_aktivierung(LOWORD(w));
      return 0;
    case WM_DESTROY:
      bei_zerstoeren();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(fenster_, nachricht, w, l);
}

void TForm1::bei_erzeugen() {
  steuerelemente_erzeugen();
  namen_setzen();
  anordnen(GetDpiForWindow(fenster_));
  FormCreate();
}

void TForm1::bei_befehl(int id, int art) {
  switch (id) {
    case Button1:
      if (art == BN_CLICKED) ausfuehren<&TForm1::Button1Click>();
      break;
    case Button2:
      if (art == BN_CLICKED) ausfuehren<&TForm1::Button2Click>();
      break;
    case About1:
      ausfuehren<&TForm1::About1Click>();
      break;
    case Beenden1:
      ausfuehren<&TForm1::Beenden1Click>();
      break;
    case IDOK: {
      // Enter: the keyboard's way to press the button with the focus;
      // there is no default button.
      const HWND fokus = GetFocus();
      if (fokus == element(Button1) || fokus == element(Button2)) {
        SendMessageW(fokus, BM_CLICK, 0, 0);
      }
      break;
    }
    default:
      break;  // IDCANCEL (Escape) too: no cancel button
  }
}

std::optional<LRESULT> TForm1::bei_benachrichtigung(const NMHDR& kopf) {
  if (kopf.hwndFrom == jahr_.knoepfe() && kopf.code == UDN_DELTAPOS) {
    return jahr_.schritt(reinterpret_cast<const NMUPDOWN&>(kopf));
  }
  return std::nullopt;
}

void TForm1::bei_naechstem_element(WPARAM w, bool ist_element) {
  // A control that moves the focus the way it would in a dialog box.
  const HWND ziel = ist_element
                        ? reinterpret_cast<HWND>(w)
                        : GetNextDlgTabItem(fenster_, GetFocus(), w != 0);
  if (ziel) SetFocus(ziel);
}

void TForm1::bei_aktivierung(int zustand) {
  // The focus goes back where it was, at first to the calendar.
  if (zustand == WA_INACTIVE) {
    fokus_ = GetFocus();
  } else {
    SetFocus(fokus_ && IsChild(fenster_, fokus_) ? fokus_
                                                 : element(kal_kalender));
  }
}

void TForm1::bei_zerstoeren() {
  zugangsnamen_.aufheben();
  PostQuitMessage(0);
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
  const auto erzeuge = [&](int id, DWORD erweitert, const wchar_t* klasse,
                           DWORD stil) {
    return CreateWindowExW(
        erweitert, klasse, windows_zeilen(plan(id).text).c_str(),
        WS_CHILD | WS_VISIBLE | stil, 0, 0, 0, 0, fenster_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instanz, nullptr);
  };
  constexpr DWORD feld = WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD memo =
      WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
  constexpr DWORD liste = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  constexpr DWORD knopf = WS_TABSTOP | BS_PUSHBUTTON;

  // In tab order.
  kalender_erzeugen(erzeuge(kal_kalender, 0, MONTHCAL_CLASSW, WS_TABSTOP));
  erzeuge(Button1, 0, L"BUTTON", knopf);
  erzeuge(inp_Jbeem, WS_EX_CLIENTEDGE, L"EDIT", feld);
  const HWND memo1 = erzeuge(Memo1, WS_EX_CLIENTEDGE, L"EDIT", memo);
  for (const int id : {cmb_tag, cmb_monat1, cmb_monat2}) {
    erzeuge(id, 0, WC_COMBOBOXW, liste);
  }
  jahr_.erzeugen(fenster_, spe_jahr, spe_jahr_knoepfe, jebeem::fenster_jahre,
                 jebeem::tiejahr);
  erzeuge(Button2, 0, L"BUTTON", knopf);
  erzeuge(inp_undwiederzurueck, WS_EX_CLIENTEDGE, L"EDIT", feld);
  const HWND memo2 = erzeuge(mem2, WS_EX_CLIENTEDGE, L"EDIT", memo);
  erzeuge(Label1, 0, L"STATIC", SS_LEFT);
  erzeuge(Label2, 0, L"STATIC", SS_LEFT);
  for (const HWND m : {memo1, memo2}) {
    SetWindowSubclass(m, &memonachricht, 1, 0);
  }

  // The day list's items come with the command that reads them.
  for (const std::string& tag : jebeem::tagesliste()) {
    SendMessageW(element(cmb_tag), CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(breit(tag).c_str()));
  }
  SendMessageW(element(cmb_tag), CB_SETCURSEL, 0, 0);
}

void TForm1::kalender_erzeugen(HWND kalender) {
  const SYSTEMTIME bereich[2] = {systemtag(fensterplan::erster_tag),
                                 systemtag(fensterplan::letzter_tag)};
  SendMessageW(kalender, MCM_SETRANGE, GDTR_MIN | GDTR_MAX,
               reinterpret_cast<LPARAM>(bereich));
  const SYSTEMTIME start = systemtag(fensterplan::starttag);
  SendMessageW(kalender, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&start));
}

void TForm1::namen_setzen() {
  for (int id = kal_kalender; id < spe_jahr_knoepfe; ++id) {
    const std::string_view name = plan(id).zugangsname;
    if (!name.empty()) zugangsnamen_.benennen(element(id), breit(name));
  }
  // The year field's buttons belong to it.
  zugangsnamen_.benennen(jahr_.knoepfe(), breit(plan(spe_jahr).zugangsname));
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
      gregorianischer_tag(tag), jebeem::datumsform(kurzmuster()),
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
  const jebeem::Rueckwaerts r = [&] {
    try {
      return jebeem::rueckwaerts(
          {utf8(tag), position(cmb_monat1), position(cmb_monat2), jahr_.text()},
          jebeem::datumsform(muster), jebeem::fenster_jahre);
    } catch (const jebeem::Tiefehler&) {
      throw;  // the settings: nothing changes
    } catch (const std::exception&) {
      // Its own input: no earlier answer stands beside the new question.
      SetWindowTextW(element(inp_undwiederzurueck), L"");
      throw;
    }
  }();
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
