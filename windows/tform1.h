// SPDX-License-Identifier: MIT
// The main window on the Win32 API and the common controls: the month
// calendar, the two "umrechnen" commands with their fields, the J'ebeem
// pickers, the two memos and the Info menu. Sizes and positions are
// pixels at 96 dpi and follow the monitor's scale.
//
// The commands read the controls, call the calendar library's command
// layer (befehle.h) with the user's current short-date pattern, and show
// what comes back; an error the layer raises goes into the error box and
// the window stays as it was.
#pragma once

#include <windows.h>

#include <string>

#include "spinedit.h"

class TForm1 {
 public:
  // Control and menu ids, the controls in tab order.
  enum Id : int {
    kal_kalender = 101,
    Button1,
    inp_Jbeem,
    Memo1,
    cmb_tag,
    cmb_monat1,
    cmb_monat2,
    spe_jahr,
    spe_jahr_knoepfe,
    Button2,
    inp_undwiederzurueck,
    mem2,
    Label1,
    Label2,
    About1 = 201,
    Beenden1,
  };

  static constexpr int client_breite = 465, client_hoehe = 387;

  // Registers the window class (once) and creates the window, hidden and
  // centred on the desktop. Returns nullptr on failure.
  static HWND erzeugen(HINSTANCE instanz);

 private:
  static LRESULT CALLBACK nachricht(HWND fenster, UINT nachricht, WPARAM w,
                                    LPARAM l);
  LRESULT behandeln(UINT nachricht, WPARAM w, LPARAM l);

  void FormCreate();
  void MonatsnamenFuellen();
  void Button1Click();
  void Button2Click();
  void About1Click();
  void Beenden1Click();

  // Runs a command; an error it raises goes into the error box.
  template <void (TForm1::*befehl)()>
  void ausfuehren();

  void steuerelemente_erzeugen();
  // Font, positions and sizes for `dpi`.
  void anordnen(UINT dpi);
  void client_groesse_setzen();
  HWND element(int id) const { return GetDlgItem(fenster_, id); }

  HWND fenster_ = nullptr;
  HWND fokus_ = nullptr;  // the control with the focus while inactive
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  HFONT schrift_ = nullptr;
  SpinEdit jahr_;
  std::wstring monatsnamen_[jebeem::anzahl_namen];
};

// The message loop of the program's window, with the keyboard of dialog
// boxes: Tab, Shift+Tab and the arrow keys move the focus, Enter and Space
// press a button that has the focus. Returns the exit code.
int nachrichtenschleife(HWND fenster);
