// SPDX-License-Identifier: MIT
// jebeem-datum: the window program for Windows.
// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs windows.h first
// clang-format on

#include "windows/tform1.h"

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int anzeige) {
  const INITCOMMONCONTROLSEX steuerelemente{
      sizeof steuerelemente,
      ICC_STANDARD_CLASSES | ICC_DATE_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&steuerelemente);
  const HWND Form1 = TForm1::erzeugen(instanz);
  if (!Form1) return 1;
  ShowWindow(Form1, anzeige);
  return nachrichtenschleife(Form1);
}
