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
#include "windows/text.h"

namespace {

constexpr wchar_t klassenname[] = L"JebeemDatumTForm1";
constexpr DWORD fensterstil = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The control with the id `id` in the window's description; the ids
// follow its order.
constexpr const fensterplan::Steuerelement& plan(int id) {
  return fensterplan::steuerelemente[id - TForm1::kal_kalender];
}
static_assert(std::size(fensterplan::steuerelemente) ==
              TForm1::spe_jahr_knoepfe - TForm1::kal_kalender);
static_assert([] {
  const std::pair<int, std::string_view> namen[] = {
      {TForm1::kal_kalender, "kal_kalender"},
      {TForm1::Button1, "Button1"},
      {TForm1::inp_Jbeem, "inp_Jbeem"},
      {TForm1::Memo1, "Memo1"},
      {TForm1::cmb_tag, "cmb_tag"},
      {TForm1::cmb_monat1, "cmb_monat1"},
      {TForm1::cmb_monat2, "cmb_monat2"},
      {TForm1::spe_jahr, "spe_jahr"},
      {TForm1::Button2, "Button2"},
      {TForm1::inp_undwiederzurueck, "inp_undwiederzurueck"},
      {TForm1::mem2, "mem2"},
      {TForm1::Label1, "Label1"},
      {TForm1::Label2, "Label2"}};
  return std::all_of(std::begin(namen), std::end(namen), [](const auto& n) {
    return plan(n.first).name == n.second;
  });
}());
static_assert(fensterplan::tabstopps == TForm1::Label1 - TForm1::kal_kalender);

constexpr int knopfbreite = 15;  // the year field's up-down buttons
constexpr int jahresrand = 1;    // the year field's left text margin
constexpr int sichtbare_zeilen = 15;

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

// `wert` pixels at 96 dpi in pixels at `dpi`.
int skaliert(int wert, UINT dpi) {
  return MulDiv(wert, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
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

void TForm1::bei_dpi_wechsel(UINT dpi, const RECT& vorschlag) {
  SetWindowPos(fenster_, nullptr, vorschlag.left, vorschlag.top,
               vorschlag.right - vorschlag.left,
               vorschlag.bottom - vorschlag.top, SWP_NOZORDER | SWP_NOACTIVATE);
  anordnen(dpi);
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
