// SPDX-License-Identifier: MIT
// The Windows window as a user meets it: the real window, its real
// controls driven by their messages (button clicks, calendar and list
// selections, typed characters, focus changes, keys through the dialog
// keyboard of the message loop), and what the controls then show.
//
//   fenster_test de-DE   the whole set, under German user settings
//   fenster_test en-US   the error box under US user settings
//
// The user locale comes from wine's LANG; the short-date pattern is set
// and restored by the tests that need another one, the way the regional
// settings would change it.
// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs windows.h first
#include <initguid.h>  // defines the GUIDs that oleacc.h declares
#include <oleacc.h>
// clang-format on

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "frontend/fensterplan.h"
#include "windows/text.h"
#include "windows/tform1.h"

namespace {

int fehlschlaege = 0;
std::string fall;  // the table row under test, for messages

void melde(const char* datei, int zeile, const std::string& was) {
  std::printf("%s:%d: FEHLER%s%s: %s\n", datei, zeile,
              fall.empty() ? "" : " in ", fall.c_str(), was.c_str());
  ++fehlschlaege;
}

std::string als_text(const std::wstring& s) { return '"' + utf8(s) + '"'; }
template <typename T>
std::string als_text(const T& wert) {
  if constexpr (std::is_pointer_v<T>) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%p", static_cast<const void*>(wert));
    return text;
  } else {
    return std::to_string(wert);
  }
}

#define GLEICH(ist, soll)                                                  \
  do {                                                                     \
    const auto ist_ = (ist);                                               \
    const auto soll_ = (soll);                                             \
    if (!(ist_ == soll_)) {                                                \
      melde(__FILE__, __LINE__,                                            \
            std::string(#ist) + " ist " + als_text(ist_) + ", erwartet " + \
                als_text(soll_));                                          \
    }                                                                      \
  } while (0)
#define WAHR(bedingung) \
  if (!(bedingung)) melde(__FILE__, __LINE__, #bedingung)

// Drains what a closed window left in the queue (its WM_QUIT above all),
// so that the next window's message boxes run.
void warteschlange_leeren() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message != WM_QUIT) DispatchMessageW(&msg);
  }
}

// A fresh window, shown, closed at the end.
struct Fenster {
  HWND h = TForm1::erzeugen(GetModuleHandleW(nullptr));
  Fenster() {
    ShowWindow(h, SW_SHOW);
    UpdateWindow(h);
  }
  ~Fenster() {
    if (IsWindow(h)) DestroyWindow(h);
    warteschlange_leeren();
  }
  HWND operator[](int id) const { return GetDlgItem(h, id); }
  std::wstring text(int id) const { return fenstertext((*this)[id]); }
  void klick(int id) const { SendMessageW((*this)[id], BM_CLICK, 0, 0); }
  int auswahl(int id) const {
    return static_cast<int>(SendMessageW((*this)[id], CB_GETCURSEL, 0, 0));
  }
  void waehle(int id, int position) const {
    SendMessageW((*this)[id], CB_SETCURSEL, static_cast<WPARAM>(position), 0);
  }
  void setze_text(int id, const wchar_t* text) const {
    SendMessageW((*this)[id], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  }
  void setze_tag(WORD jahr, WORD monat, WORD tag) const {
    SYSTEMTIME s{};
    s.wYear = jahr;
    s.wMonth = monat;
    s.wDay = tag;
    SendMessageW((*this)[TForm1::kal_kalender], MCM_SETCURSEL, 0,
                 reinterpret_cast<LPARAM>(&s));
  }
  SYSTEMTIME tag() const {
    SYSTEMTIME s{};
    SendMessageW((*this)[TForm1::kal_kalender], MCM_GETCURSEL, 0,
                 reinterpret_cast<LPARAM>(&s));
    return s;
  }
  // The pickers as they show: day text, name positions, year text.
  std::wstring picker() const {
    return text(TForm1::cmb_tag) + L"|" +
           std::to_wstring(auswahl(TForm1::cmb_monat1)) + L"|" +
           std::to_wstring(auswahl(TForm1::cmb_monat2)) + L"|" +
           text(TForm1::spe_jahr);
  }
  void setze_picker(int tag, int monat1, int monat2,
                    const wchar_t* jahr) const {
    waehle(TForm1::cmb_tag, tag - 1);
    waehle(TForm1::cmb_monat1, monat1);
    waehle(TForm1::cmb_monat2, monat2);
    setze_text(TForm1::spe_jahr, jahr);
  }
  // A key as the message loop hands it on: through the dialog keyboard,
  // else to the focused control.
  void taste(UINT vk) const {
    for (const UINT art : {WM_KEYDOWN, WM_KEYUP}) {
      MSG msg{GetFocus(), art, vk, 1, 0, {}};
      if (IsDialogMessageW(h, &msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    warteschlange_leeren();
  }
  // Characters typed into the focused control.
  void tippe(const wchar_t* zeichen) const {
    for (; *zeichen; ++zeichen) {
      if (*zeichen == L'\r') {
        taste(VK_RETURN);
      } else {
        SendMessageW(GetFocus(), WM_CHAR, *zeichen, 1);
      }
    }
  }
};

// A modal box as the user saw it.
struct Box {
  std::wstring titel, text, knoepfe;
  HICON symbol = nullptr;
};

std::optional<Box> gesehen;

BOOL CALLBACK kind_lesen(HWND kind, LPARAM) {
  wchar_t klasse[32] = {};
  GetClassNameW(kind, klasse, 32);
  const std::wstring text = fenstertext(kind);
  if (lstrcmpiW(klasse, L"Button") == 0) {
    gesehen->knoepfe += (gesehen->knoepfe.empty() ? L"" : L"|") + text;
  } else if (lstrcmpiW(klasse, L"Static") == 0) {
    if ((GetWindowLongW(kind, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      gesehen->symbol =
          reinterpret_cast<HICON>(SendMessageW(kind, STM_GETICON, 0, 0));
    } else if (!text.empty()) {
      gesehen->text += (gesehen->text.empty() ? L"" : L"\n") + text;
    }
  }
  return TRUE;
}

BOOL CALLBACK box_suchen(HWND fenster, LPARAM) {
  wchar_t klasse[32] = {};
  GetClassNameW(fenster, klasse, 32);
  if (!IsWindowVisible(fenster) || std::wstring(klasse) != L"#32770") {
    return TRUE;
  }
  gesehen = Box{fenstertext(fenster), {}, {}, nullptr};
  EnumChildWindows(fenster, kind_lesen, 0);
  // Closed the way a user would: with its first button.
  const HWND knopf = FindWindowExW(fenster, nullptr, L"Button", nullptr);
  if (knopf) {
    PostMessageW(knopf, BM_CLICK, 0, 0);
  } else {
    PostMessageW(fenster, WM_COMMAND, IDOK, 0);
  }
  return FALSE;
}

void CALLBACK wache(HWND, UINT, UINT_PTR, DWORD) {
  if (!gesehen) EnumThreadWindows(GetCurrentThreadId(), box_suchen, 0);
}

bool box_erwartet = false;  // while mit_box waits for one

// The modal box `handlung` opens, read and closed; nothing when none.
std::optional<Box> mit_box(const std::function<void()>& handlung) {
  gesehen.reset();
  box_erwartet = true;
  const UINT_PTR zeitgeber = SetTimer(nullptr, 0, 20, wache);
  handlung();
  KillTimer(nullptr, zeitgeber);
  box_erwartet = false;
  warteschlange_leeren();
  return gesehen;
}

// A modal box that no test waits for would wait for a click that never
// comes (there is no screen): seen on two looks in a row, it is read,
// closed with its first button and counted as a failure, named by what it
// said. The watch runs for the whole program, in every message loop of
// the thread, the box's own too.
HWND zuletzt_offen = nullptr;

void CALLBACK hauswache(HWND, UINT, UINT_PTR, DWORD) {
  if (box_erwartet) return;
  HWND offen = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND fenster, LPARAM ziel) -> BOOL {
        wchar_t klasse[32] = {};
        GetClassNameW(fenster, klasse, 32);
        if (!IsWindowVisible(fenster) || std::wstring(klasse) != L"#32770") {
          return TRUE;
        }
        *reinterpret_cast<HWND*>(ziel) = fenster;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&offen));
  if (!offen || offen != zuletzt_offen) {
    zuletzt_offen = offen;  // seen once: its test has a moment for it
    return;
  }
  zuletzt_offen = nullptr;
  gesehen.reset();
  box_suchen(offen, 0);
  if (gesehen) {
    melde(__FILE__, __LINE__,
          "unerwartet offenes Fenster " +
              als_text(gesehen->titel + L": " + gesehen->text) +
              " geschlossen");
  }
  gesehen.reset();
}

// The user's short-date pattern set for the life of the object.
class Kurzmuster {
 public:
  explicit Kurzmuster(const wchar_t* muster) {
    wchar_t alt[100] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, alt, 100);
    alt_ = alt;
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, muster);
  }
  ~Kurzmuster() {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, alt_.c_str());
  }
  Kurzmuster(const Kurzmuster&) = delete;
  Kurzmuster& operator=(const Kurzmuster&) = delete;

 private:
  std::wstring alt_;
};

const std::wstring tiefehler = L"'17.12.2270' ist kein g\u00fcltiges Datum.";
const std::wstring namensfehler =
    L"Bitte beide Teile des Monatsnamens ausw\u00e4hlen, den ersten und den "
    L"zweiten.";

RECT platz(HWND fenster, HWND kind) {
  RECT r{};
  GetWindowRect(kind, &r);
  MapWindowPoints(nullptr, fenster, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::wstring schriftart(HWND h) {
  LOGFONTW art{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)),
             sizeof art, &art);
  return std::wstring(art.lfFaceName) + L" " + std::to_wstring(art.lfHeight);
}

// ---------------------------------------------------------------------

// The window's description of the control `name`, and its text as an
// edit control shows it, lines ending in CR LF.
const fensterplan::Steuerelement& plan(const char* name) {
  return fensterplan::steuerelement(name);
}
std::wstring windows_text(std::string_view text) {
  std::wstring aus;
  for (const wchar_t c : breit(text)) {
    if (c == L'\n') aus += L'\r';
    aus += c;
  }
  return aus;
}
std::wstring soll_text(const char* name) {
  return windows_text(plan(name).text);
}

struct Steuer {
  int id;
  fensterplan::Rechteck platz;
};
// Place and size at 96 dpi, in tab order: the description's controls,
// whose ids follow its order.
std::vector<Steuer> steuerelemente(bool beschriftungen = false) {
  std::vector<Steuer> alle;
  const std::size_t anzahl = beschriftungen
                                 ? std::size(fensterplan::steuerelemente)
                                 : fensterplan::tabstopps;
  for (std::size_t i = beschriftungen ? fensterplan::tabstopps : 0; i < anzahl;
       ++i) {
    alle.push_back({TForm1::kal_kalender + static_cast<int>(i),
                    fensterplan::steuerelemente[i].platz});
  }
  return alle;
}

// Where the controls are and how large, at `dpi`: the year field with its
// buttons as one.
void pruefe_plaetze(const Fenster& f, int dpi) {
  const auto s = [&](int v) { return MulDiv(v, dpi, 96); };
  RECT client{};
  GetClientRect(f.h, &client);
  GLEICH(client.right, s(fensterplan::client_breite));
  GLEICH(client.bottom, s(fensterplan::client_hoehe));
  for (const Steuer& st : steuerelemente()) {
    fall = "Steuerelement " + std::to_string(st.id);
    RECT r = platz(f.h, f[st.id]);
    if (st.id == TForm1::spe_jahr) {
      r.right = platz(f.h, f[TForm1::spe_jahr_knoepfe]).right;
    }
    GLEICH(r.left, s(st.platz.links));
    GLEICH(r.top, s(st.platz.oben));
    GLEICH(r.right - r.left, s(st.platz.breite));
    GLEICH(r.bottom - r.top, s(st.platz.hoehe));
    GLEICH(schriftart(f[st.id]),
           breit(fensterplan::schriftart) + L" " +
               std::to_wstring(-s(fensterplan::schrifthoehe)));
  }
  // Labels keep their place and are at least as wide as given.
  for (const Steuer& st : steuerelemente(true)) {
    fall = "Beschriftung " + std::to_string(st.id);
    const RECT r = platz(f.h, f[st.id]);
    GLEICH(r.left, s(st.platz.links));
    GLEICH(r.top, s(st.platz.oben));
    WAHR(r.right - r.left >= s(st.platz.breite));
    GLEICH(r.bottom - r.top, s(st.platz.hoehe));
  }
  for (const int id :
       {TForm1::cmb_tag, TForm1::cmb_monat1, TForm1::cmb_monat2}) {
    fall = "Liste " + std::to_string(id);
    // wine's lists keep their own item height unless owner-drawn: they
    // refuse any setting, and the check is left to Windows.
    const LRESULT hoehe = SendMessageW(f[id], CB_GETITEMHEIGHT, 0, 0);
    if (hoehe != s(fensterplan::zeilenhoehe) &&
        SendMessageW(f[id], CB_SETITEMHEIGHT, 0, hoehe) == CB_ERR) {
      std::printf("(Zeilenh\xc3\xb6he der Listen hier nicht einstellbar)\n");
      continue;
    }
    GLEICH(hoehe, LRESULT{s(fensterplan::zeilenhoehe)});
  }
  fall.clear();
}

void start_state() {
  const Fenster f;
  GLEICH(fenstertext(f.h), breit(fensterplan::titel));
  GLEICH(GetDpiForWindow(f.h), 96u);
  pruefe_plaetze(f, 96);

  GLEICH(f.text(TForm1::Button1), soll_text("Button1"));
  GLEICH(f.text(TForm1::Button2), soll_text("Button2"));
  GLEICH(f.text(TForm1::Label1), soll_text("Label1"));
  GLEICH(f.text(TForm1::Label2), soll_text("Label2"));
  GLEICH(f.text(TForm1::Memo1), soll_text("Memo1"));
  GLEICH(f.text(TForm1::mem2), soll_text("mem2"));
  GLEICH(f.text(TForm1::inp_Jbeem), std::wstring());
  GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring());

  // Calendar: the description's start day and range.
  const auto zahl = [](jebeem::GregorianischesDatum t) {
    return t.jahr * 10000 + t.monat * 100 + t.tag;
  };
  const SYSTEMTIME tag = f.tag();
  GLEICH(tag.wYear * 10000 + tag.wMonth * 100 + tag.wDay,
         zahl(fensterplan::starttag));
  SYSTEMTIME bereich[2] = {};
  const auto grenzen = SendMessageW(f[TForm1::kal_kalender], MCM_GETRANGE, 0,
                                    reinterpret_cast<LPARAM>(bereich));
  GLEICH(grenzen, LRESULT{GDTR_MIN | GDTR_MAX});
  GLEICH(bereich[0].wYear * 10000 + bereich[0].wMonth * 100 + bereich[0].wDay,
         zahl(fensterplan::erster_tag));
  GLEICH(bereich[1].wYear * 10000 + bereich[1].wMonth * 100 + bereich[1].wDay,
         zahl(fensterplan::letzter_tag));

  // Lists: items only, no typing; days 1 to 15 with 1 selected; the names
  // as the calendar writes them, nothing selected.
  const auto eintraege = [&](int id) {
    std::wstring alle;
    const auto n = SendMessageW(f[id], CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
      wchar_t text[64] = {};
      SendMessageW(f[id], CB_GETLBTEXT, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>(text));
      alle += (i ? L" " : L"") + std::wstring(text);
    }
    return alle;
  };
  for (const int id :
       {TForm1::cmb_tag, TForm1::cmb_monat1, TForm1::cmb_monat2}) {
    GLEICH(GetWindowLongW(f[id], GWL_STYLE) & 3L, long{CBS_DROPDOWNLIST});
  }
  GLEICH(eintraege(TForm1::cmb_tag),
         std::wstring(L"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"));
  GLEICH(eintraege(TForm1::cmb_monat1),
         std::wstring(L"Nargo Deihu Menkha Vriha Auethn Kahleh Lagga Haerth "
                      L"Thalar Noctro"));
  GLEICH(eintraege(TForm1::cmb_monat2),
         std::wstring(L"nargo deihu menkha vriha auethn kahleh lagga haerth "
                      L"thalar noctro"));
  GLEICH(f.picker(), std::wstring(L"1|-1|-1|524"));

  // Menu: Info with About and Beenden, no shortcuts.
  const HMENU leiste = GetMenu(f.h);
  GLEICH(GetMenuItemCount(leiste), 1);
  wchar_t name[32] = {};
  GetMenuStringW(leiste, 0, name, 32, MF_BYPOSITION);
  GLEICH(std::wstring(name), breit(fensterplan::menue));
  const HMENU info = GetSubMenu(leiste, 0);
  GLEICH(GetMenuItemCount(info), 2);
  GetMenuStringW(info, 0, name, 32, MF_BYPOSITION);
  GLEICH(std::wstring(name), breit(fensterplan::menue_about));
  GetMenuStringW(info, 1, name, 32, MF_BYPOSITION);
  GLEICH(std::wstring(name), breit(fensterplan::menue_beenden));

  // No button is the default button.
  for (const int id : {TForm1::Button1, TForm1::Button2}) {
    GLEICH(GetWindowLongW(f[id], GWL_STYLE) & BS_TYPEMASK, long{BS_PUSHBUTTON});
  }
}

// The window at one and a half times the scale (144 dpi): every place,
// size and the font grow with it.
void places_grow_at_144_dpi() {
  const Fenster f;
  RECT vorschlag{};
  GetWindowRect(f.h, &vorschlag);
  vorschlag.right = vorschlag.left + (vorschlag.right - vorschlag.left) * 3 / 2;
  vorschlag.bottom = vorschlag.top + (vorschlag.bottom - vorschlag.top) * 3 / 2;
  SendMessageW(f.h, WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&vorschlag));
  pruefe_plaetze(f, 144);
}

// Tab walks the controls in their order and round; Shift+Tab back.
void tab_walks_the_controls() {
  const Fenster f;
  SetFocus(f[TForm1::kal_kalender]);
  const std::vector<Steuer> folge = steuerelemente();
  for (std::size_t i = 1; i <= folge.size(); ++i) {
    f.taste(VK_TAB);
    const int soll = folge[i % folge.size()].id;
    GLEICH(GetDlgCtrlID(GetFocus()), soll);
  }
  // Back from the calendar to mem2: Shift held down.
  BYTE tasten[256] = {};
  GetKeyboardState(tasten);
  tasten[VK_SHIFT] = 0x80;
  SetKeyboardState(tasten);
  f.taste(VK_TAB);
  tasten[VK_SHIFT] = 0;
  SetKeyboardState(tasten);
  GLEICH(GetDlgCtrlID(GetFocus()), int{TForm1::mem2});
}

struct Vorwaertsfall {
  WORD jahr, monat, tag;
  const wchar_t* text;
  const wchar_t* picker;
  const wchar_t* zurueck;  // under dd.MM.yyyy
};
const Vorwaertsfall vorwaertsfaelle[] = {
    {2272, 4, 30, L"6. Vriha'vriha 524 nach der stummen Zeit", L"6|3|3|524",
     L"30.04.2272"},
    {2270, 12, 17, L"1. Nargo'nargo 524 nach der Stummen Zeit", L"1|0|0|524",
     L"17.12.2270"},
    {2270, 12, 16, L"15. Noctro'noctro 523 nach der stummen Zeit",
     L"15|9|9|523", L"16.12.2270"},
    {1752, 10, 1, L"14. Thalar'deihu 397 nach der stummen Zeit", L"14|8|1|397",
     L"01.10.1752"},
    {4229, 12, 7, L"1. Nargo'nargo 1001 nach der stummen Zeit", L"1|0|0|1001",
     L"07.12.4229"},
    {9999, 12, 31, L"4. Noctro'thalar 2405 nach der stummen Zeit",
     L"4|9|8|2405", L"31.12.9999"},
};

// Button1 shows the day as a J'ebeem date and presets the pickers; Button2
// takes them back to the day, and changes nothing else.
void both_commands_there_and_back() {
  const Kurzmuster muster(L"dd.MM.yyyy");
  for (const Vorwaertsfall& v : vorwaertsfaelle) {
    fall = utf8(v.text);
    Fenster f;
    f.setze_tag(v.jahr, v.monat, v.tag);
    f.setze_text(TForm1::inp_undwiederzurueck, L"alt");
    f.klick(TForm1::Button1);
    GLEICH(f.text(TForm1::inp_Jbeem), std::wstring(v.text));
    GLEICH(f.picker(), std::wstring(v.picker));
    GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring());

    f.klick(TForm1::Button2);
    GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring(v.zurueck));
    GLEICH(f.text(TForm1::inp_Jbeem), std::wstring(v.text));
    GLEICH(f.picker(), std::wstring(v.picker));
    const SYSTEMTIME tag = f.tag();
    GLEICH(tag.wYear * 10000 + tag.wMonth * 100 + tag.wDay,
           v.jahr * 10000 + v.monat * 100 + v.tag);
  }
  fall.clear();
}

// The reverse result in the user's own short-date pattern, year in full;
// years before Windows' dates too.
void reverse_result_in_the_short_date_pattern() {
  struct Fall {
    const wchar_t* muster;
    int tag, monat1, monat2;
    const wchar_t* jahr;
    const wchar_t* zurueck;
  } faelle[] = {
      {L"dd.MM.yyyy", 15, 9, 9, L"523", L"16.12.2270"},
      {L"dd.MM.yy", 15, 9, 9, L"523", L"16.12.2270"},
      {L"d.M.yyyy", 5, 0, 0, L"524", L"21.12.2270"},
      {L"dddd, d. MMMM yy", 15, 9, 9, L"523", L"Freitag, 16. Dezember 2270"},
      {L"dd.MM.yyyy", 1, 0, 0, L"0", L"19.12.0118"},
      {L"dddd, d. MMMM yy", 1, 0, 0, L"0", L"Montag, 19. Dezember 0118"},
      {L"'Tag' dd.MM.yy", 1, 0, 0, L"0", L"Tag 19.12.0118"},
  };
  for (const Fall& c : faelle) {
    fall = utf8(c.muster) + " " + utf8(c.jahr);
    const Kurzmuster muster(c.muster);
    Fenster f;
    f.setze_picker(c.tag, c.monat1, c.monat2, c.jahr);
    f.klick(TForm1::Button2);
    GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring(c.zurueck));
  }
  fall.clear();
}

// Errors in the error box, the window usable afterwards.
void errors_in_the_error_box() {
  struct Fall {
    const wchar_t* muster;
    int knopf;
    int tag, monat1, monat2;
    const wchar_t* jahr;
    std::wstring meldung;
  } faelle[] = {
      {L"M/d/yyyy", TForm1::Button1, 6, 3, 3, L"524", tiefehler},
      {L"M/d/yyyy", TForm1::Button2, 6, 3, 3, L"524", tiefehler},
      {L"yyyy-MM-dd", TForm1::Button1, 6, 3, 3, L"524", tiefehler},
      {L"dd/MM/yyyy", TForm1::Button2, 6, 3, 3, L"524", tiefehler},
      {L"dd.MM.yyyy", TForm1::Button2, 1, -1, -1, L"524", namensfehler},
      {L"dd.MM.yyyy", TForm1::Button2, 1, 3, -1, L"524", namensfehler},
      {L"dd.MM.yyyy", TForm1::Button2, 5, 9, 8, L"2405",
       L"Das J'ebeem-Datum liegt au\u00dferhalb von 01.01.0001 bis "
       L"31.12.9999."},
  };
  for (const Fall& c : faelle) {
    fall = utf8(c.muster) + " " + utf8(c.meldung);
    Fenster f;
    {
      const Kurzmuster muster(c.muster);
      f.setze_picker(c.tag, c.monat1, c.monat2, c.jahr);
      f.setze_text(TForm1::inp_Jbeem, L"vorher");
      f.setze_text(TForm1::inp_undwiederzurueck, L"vorher");
      const std::wstring picker = f.picker();
      const std::optional<Box> box = mit_box([&] { f.klick(c.knopf); });
      WAHR(box.has_value());
      if (box) {
        GLEICH(box->text, c.meldung);
        GLEICH(box->titel, std::wstring(L"jebeem-datum"));
        GLEICH(box->knoepfe, std::wstring(L"OK"));
        GLEICH(box->symbol, LoadIconW(nullptr, IDI_HAND));
      }
      // The settings change nothing; a failure of the command's own input
      // empties the result it would have written, so that no earlier
      // answer stands beside the new question.
      const bool eigene_eingabe = c.meldung != tiefehler;
      GLEICH(f.text(TForm1::inp_Jbeem), std::wstring(L"vorher"));
      GLEICH(f.text(TForm1::inp_undwiederzurueck),
             std::wstring(eigene_eingabe ? L"" : L"vorher"));
      GLEICH(f.picker(), picker);
    }
    // Usable on: once the settings allow it, the commands work again.
    const Kurzmuster muster(L"dd.MM.yyyy");
    f.klick(TForm1::Button1);
    GLEICH(f.text(TForm1::inp_Jbeem),
           std::wstring(L"6. Vriha'vriha 524 nach der stummen Zeit"));
  }
  fall.clear();
}

// The year field: typed text stands while it has the focus, then becomes
// a number in 0..2405; refused characters and Enter change nothing.
void typing_in_the_year_field() {
  struct Fall {
    const wchar_t* getippt;
    const wchar_t* waehrenddessen;
    const wchar_t* danach;
  } faelle[] = {
      {L"5000", L"5000", L"2405"},
      {L"-", L"-", L"0"},
      {L"-7", L"-7", L"0"},
      {L"+12", L"+12", L"12"},
      {L"5,3", L"5,3", L"0"},  // the German decimal separator
      {L"1a2b", L"12", L"12"},
      {L"1 2.x", L"12", L"12"},
      {L"2000\r", L"2000", L"2000"},
      {L"99999999999999999999", L"99999999999999999999", L"2405"},
  };
  for (const Fall& c : faelle) {
    fall = utf8(c.getippt);
    const Fenster f;
    const HWND jahr = f[TForm1::spe_jahr];
    SetFocus(jahr);
    f.setze_text(TForm1::spe_jahr, L"");
    f.setze_text(TForm1::inp_undwiederzurueck, L"vorher");
    f.tippe(c.getippt);
    GLEICH(f.text(TForm1::spe_jahr), std::wstring(c.waehrenddessen));
    // Enter neither converted nor moved the focus.
    GLEICH(GetFocus(), jahr);
    GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring(L"vorher"));
    SetFocus(f[TForm1::Button2]);  // as Tab would
    GLEICH(f.text(TForm1::spe_jahr), std::wstring(c.danach));
  }
  fall.clear();
}

// A number beyond the range counts as its bound in Button2 even while the
// field has the focus, and the button takes the focus first anyway.
void year_beyond_the_range_counts_as_its_bound() {
  const Kurzmuster muster(L"dd.MM.yyyy");
  const Fenster f;
  f.setze_picker(4, 9, 8, L"");
  SetFocus(f[TForm1::spe_jahr]);
  f.tippe(L"5000");
  f.klick(TForm1::Button2);
  GLEICH(f.text(TForm1::spe_jahr), std::wstring(L"2405"));
  GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring(L"31.12.9999"));
  // No number at all reads as year 0.
  f.setze_picker(1, 0, 0, L"-");
  f.klick(TForm1::Button2);
  GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring(L"19.12.0118"));
}

// The up and down buttons and arrow keys: one step, within the range.
void year_steps_stay_in_the_range() {
  struct Fall {
    const wchar_t* vorher;
    bool hoch;
    bool mit_taste;
    const wchar_t* nachher;
  } faelle[] = {
      {L"524", true, false, L"525"},    {L"524", false, false, L"523"},
      {L"0", false, false, L"0"},       {L"2405", true, false, L"2405"},
      {L"5000", false, false, L"2404"}, {L"-", true, false, L"1"},
      {L"524", true, true, L"525"},     {L"0", false, true, L"0"},
  };
  for (const Fall& c : faelle) {
    fall = utf8(c.vorher) + (c.hoch ? " hoch" : " runter") +
           (c.mit_taste ? " Taste" : " Knopf");
    const Fenster f;
    SetFocus(f[TForm1::spe_jahr]);
    f.setze_text(TForm1::spe_jahr, c.vorher);
    if (c.mit_taste) {
      f.taste(c.hoch ? VK_UP : VK_DOWN);
    } else {
      const HWND knoepfe = f[TForm1::spe_jahr_knoepfe];
      RECT r{};
      GetClientRect(knoepfe, &r);
      const LPARAM punkt =
          MAKELPARAM(r.right / 2, c.hoch ? r.bottom / 4 : r.bottom * 3 / 4);
      SendMessageW(knoepfe, WM_LBUTTONDOWN, MK_LBUTTON, punkt);
      SendMessageW(knoepfe, WM_LBUTTONUP, 0, punkt);
    }
    GLEICH(f.text(TForm1::spe_jahr), std::wstring(c.nachher));
  }
  fall.clear();
}

// Enter presses the button with the focus and nothing else; Escape
// presses nothing and closes nothing.
void enter_presses_the_focused_button_escape_nothing() {
  const Kurzmuster muster(L"dd.MM.yyyy");
  const Fenster f;
  f.setze_picker(15, 9, 9, L"523");
  for (const int id : {TForm1::kal_kalender, TForm1::inp_Jbeem, TForm1::Memo1,
                       TForm1::cmb_monat1, TForm1::inp_undwiederzurueck}) {
    fall = "Enter in " + std::to_string(id);
    SetFocus(f[id]);
    f.taste(VK_RETURN);
    f.taste(VK_ESCAPE);
    GLEICH(f.text(TForm1::inp_Jbeem), std::wstring());
    WAHR(IsWindowVisible(f.h));
  }
  fall.clear();
  SetFocus(f[TForm1::Button2]);
  f.taste(VK_ESCAPE);
  GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring());
  f.taste(VK_RETURN);
  GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring(L"16.12.2270"));
  SetFocus(f[TForm1::Button1]);
  f.taste(VK_RETURN);
  GLEICH(f.text(TForm1::inp_Jbeem),
         std::wstring(L"6. Vriha'vriha 524 nach der stummen Zeit"));
  WAHR(IsWindowVisible(f.h));
}

// What Active Accessibility calls the client object of `h`, as a screen
// reader asks it; "(kein Objekt)" when there is none.
std::wstring zugangsname(HWND h) {
  IAccessible* objekt = nullptr;
  if (FAILED(AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT),
                                        IID_IAccessible,
                                        reinterpret_cast<void**>(&objekt))) ||
      !objekt) {
    return L"(kein Objekt)";
  }
  VARIANT selbst;
  VariantInit(&selbst);
  selbst.vt = VT_I4;
  selbst.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::wstring text;
  if (SUCCEEDED(objekt->get_accName(selbst, &name)) && name) {
    text = name;
    SysFreeString(name);
  }
  objekt->Release();
  return text;
}

// Screen readers hear each control by the Linux window's name for it, the
// year field's buttons by the field's; the labels by their text.
void accessible_names() {
  const Fenster f;
  for (const Steuer& st : steuerelemente()) {
    fall = "Steuerelement " + std::to_string(st.id);
    GLEICH(zugangsname(f[st.id]),
           breit(fensterplan::steuerelemente[st.id - TForm1::kal_kalender]
                     .zugangsname));
  }
  fall.clear();
  GLEICH(zugangsname(f[TForm1::spe_jahr_knoepfe]),
         breit(plan("spe_jahr").zugangsname));
  GLEICH(zugangsname(f[TForm1::Label1]), soll_text("Label1"));

  // The calendar's parts read as Windows reads them.
  const HWND kalender = f[TForm1::kal_kalender];
  IAccessible* objekt = nullptr;
  IAccessible* standard = nullptr;
  AccessibleObjectFromWindow(kalender, static_cast<DWORD>(OBJID_CLIENT),
                             IID_IAccessible,
                             reinterpret_cast<void**>(&objekt));
  CreateStdAccessibleObject(kalender, OBJID_CLIENT, IID_IAccessible,
                            reinterpret_cast<void**>(&standard));
  WAHR(objekt && standard);
  if (!objekt || !standard) return;
  long teile = -1, teile_standard = -2;
  objekt->get_accChildCount(&teile);
  standard->get_accChildCount(&teile_standard);
  GLEICH(teile, teile_standard);
  for (long i = 1; i <= teile; ++i) {
    VARIANT kind;
    VariantInit(&kind);
    kind.vt = VT_I4;
    kind.lVal = i;
    BSTR name = nullptr, name_standard = nullptr;
    const HRESULT h = objekt->get_accName(kind, &name);
    const HRESULT h_standard = standard->get_accName(kind, &name_standard);
    fall = "Kalenderteil " + std::to_string(i);
    GLEICH(h, h_standard);
    GLEICH(std::wstring(name ? name : L""),
           std::wstring(name_standard ? name_standard : L""));
    SysFreeString(name);
    SysFreeString(name_standard);
  }
  fall.clear();
  std::printf("(%ld Teile des Kalenders)\n", teile);
  objekt->Release();
  standard->Release();
}

// About shows the credit and changes nothing; Beenden ends the program.
void menu_about_and_quit() {
  Fenster f;
  const HMENU info = GetSubMenu(GetMenu(f.h), 0);
  const std::optional<Box> box = mit_box(
      [&] { SendMessageW(f.h, WM_COMMAND, GetMenuItemID(info, 0), 0); });
  WAHR(box.has_value());
  if (box) {
    GLEICH(box->titel, breit(fensterplan::info_titel));
    GLEICH(box->text, breit(fensterplan::abspann));
    GLEICH(box->knoepfe, std::wstring(L"OK"));
    WAHR(box->symbol != nullptr);
  }
  GLEICH(f.picker(), std::wstring(L"1|-1|-1|524"));
  WAHR(IsWindow(f.h));

  SendMessageW(f.h, WM_COMMAND, GetMenuItemID(info, 1), 0);
  WAHR(!IsWindow(f.h));
  MSG msg{};
  WAHR(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Under US settings as they come: both commands end in the error box.
void us_settings_end_in_the_error_box() {
  for (const int knopf : {TForm1::Button1, TForm1::Button2}) {
    fall = "Knopf " + std::to_string(knopf);
    Fenster f;
    f.setze_picker(6, 3, 3, L"524");
    const std::optional<Box> box = mit_box([&] { f.klick(knopf); });
    WAHR(box.has_value());
    if (box) {
      GLEICH(box->text, tiefehler);
      GLEICH(box->titel, std::wstring(L"jebeem-datum"));
      GLEICH(box->symbol, LoadIconW(nullptr, IDI_HAND));
    }
    GLEICH(f.text(TForm1::inp_Jbeem), std::wstring());
    GLEICH(f.text(TForm1::inp_undwiederzurueck), std::wstring());
  }
  fall.clear();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const INITCOMMONCONTROLSEX steuerelemente_{
      sizeof steuerelemente_,
      ICC_STANDARD_CLASSES | ICC_DATE_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&steuerelemente_);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  SetTimer(nullptr, 0, 250, hauswache);
  const std::wstring soll = argc > 1 ? argv[1] : L"";
  wchar_t gebiet[LOCALE_NAME_MAX_LENGTH] = {};
  GetUserDefaultLocaleName(gebiet, LOCALE_NAME_MAX_LENGTH);
  if (soll != gebiet) {
    std::printf("Benutzergebiet %s, erwartet %s (LANG?)\n",
                utf8(gebiet).c_str(), utf8(soll).c_str());
    return 2;
  }
  struct Test {
    const char* name;
    void (*lauf)();
  };
  const std::vector<Test> tests =
      soll == L"en-US"
          ? std::vector<Test>{{"us_settings_end_in_the_error_box",
                               us_settings_end_in_the_error_box}}
          : std::vector<Test>{
                {"start_state", start_state},
                {"places_grow_at_144_dpi", places_grow_at_144_dpi},
                {"tab_walks_the_controls", tab_walks_the_controls},
                {"both_commands_there_and_back", both_commands_there_and_back},
                {"reverse_result_in_the_short_date_pattern",
                 reverse_result_in_the_short_date_pattern},
                {"errors_in_the_error_box", errors_in_the_error_box},
                {"typing_in_the_year_field", typing_in_the_year_field},
                {"year_beyond_the_range_counts_as_its_bound",
                 year_beyond_the_range_counts_as_its_bound},
                {"year_steps_stay_in_the_range", year_steps_stay_in_the_range},
                {"enter_presses_the_focused_button_escape_nothing",
                 enter_presses_the_focused_button_escape_nothing},
                {"menu_about_and_quit", menu_about_and_quit},
                {"accessible_names", accessible_names},
            };
  for (const Test& t : tests) {
    const int vorher = fehlschlaege;
    t.lauf();
    std::printf("%s %s\n", fehlschlaege == vorher ? "OK    " : "FEHLER",
                t.name);
  }
  std::printf("%d Fehler\n", fehlschlaege);
  return fehlschlaege == 0 ? 0 : 1;
}
