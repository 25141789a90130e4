// SPDX-License-Identifier: MIT
// The main window on the Win32 API and the common controls: the month
// calendar, the two "umrechnen" commands with their fields, the J'ebeem
// pickers, the two memos and the Info menu. Sizes and positions are
// pixels at 96 dpi and follow the monitor's scale.
//
// The commands read the controls, call the command layer the front ends
// share (frontend/befehle.h) with the user's current short-date pattern,
// and show what comes back; an error the layer raises goes into the error
// box and the window stays as it was.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "frontend/fensterplan.h"
#include "windows/menue.h"
#include "windows/spinedit.h"
#include "windows/zugangsnamen.h"

class TForm1 {
 public:
  // Control and menu ids: the controls in the order of the window's
  // description (fensterplan::steuerelemente), then the year field's
  // buttons and the menu's items.
  enum Id : int {
    kal_kalender = 101,
    Button1,
    inp_Jbeem,
    Memo1,
    cmb_tag,
    cmb_monat1,
    cmb_monat2,
    spe_jahr,
    Button2,
    inp_undwiederzurueck,
    mem2,
    Label1,
    Label2,
    spe_jahr_knoepfe,
    About1 = JEBEEM_ABOUT1,
    Beenden1 = JEBEEM_BEENDEN1,
  };

  // Registers the window class (once) and creates the window, hidden and
  // centred on the desktop. Returns nullptr on failure.
  static HWND erzeugen(HINSTANCE instanz);

 private:
  static LRESULT CALLBACK nachricht(HWND fenster, UINT nachricht, WPARAM w,
                                    LPARAM l);
  // The window procedure: one function for each message it answers.
  LRESULT behandeln(UINT nachricht, WPARAM w, LPARAM l);
  void bei_erzeugen();
  void bei_befehl(int id, int art);
  // The answer to a notification it takes, none for the others.
  std::optional<LRESULT> bei_benachrichtigung(const NMHDR& kopf);
  void bei_naechstem_element(WPARAM w, bool ist_element);
  void bei_dpi_wechsel(UINT dpi, const RECT& vorschlag);
  void bei_aktivierung(int zustand);
  void bei_zerstoeren();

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
  void kalender_erzeugen(HWND kalender);
  // Each control's name for screen readers, as the Linux window has it.
  void namen_setzen();
  // Font, positions and sizes for `dpi`.
  void anordnen(UINT dpi);
  void schrift_setzen();
  void liste_anordnen(HWND liste, const fensterplan::Rechteck& platz);
  int textbreite(HWND beschriftung) const;
  void client_groesse_setzen();
  // `wert` pixels at 96 dpi in pixels at the window's dpi.
  int s(int wert) const;
  HWND element(int id) const { return GetDlgItem(fenster_, id); }

  HWND fenster_ = nullptr;
  HWND fokus_ = nullptr;  // the control with the focus while inactive
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  HFONT schrift_ = nullptr;
  SpinEdit jahr_;
  Zugangsnamen zugangsnamen_;
  std::wstring monatsnamen_[jebeem::anzahl_namen];
};

// The message loop of the program's window, with the keyboard of dialog
// boxes: Tab, Shift+Tab and the arrow keys move the focus, Enter and Space
// press a button that has the focus. Returns the exit code.
int nachrichtenschleife(HWND fenster);
