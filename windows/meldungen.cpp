// SPDX-License-Identifier: MIT
#include "windows/meldungen.h"

#include <commctrl.h>

#include "frontend/fensterplan.h"
#include "windows/text.h"

void zeige_fehler(HWND fenster, const std::exception& fehler) {
  MessageBoxW(fenster, breit(fehler.what()).c_str(), programmname,
              MB_OK | MB_ICONSTOP);
}

void zeige_info(HWND fenster) {
  const std::wstring titel = breit(fensterplan::info_titel);
  const std::wstring text = breit(fensterplan::abspann);
  // Task dialogs come with the common controls 6 only; asked for by name,
  // so that the program starts without them too.
  using Aufruf = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
  const HMODULE steuerelemente = GetModuleHandleW(L"comctl32.dll");
  const auto task_dialog =
      steuerelemente
          ? reinterpret_cast<Aufruf>(reinterpret_cast<void*>(
                GetProcAddress(steuerelemente, "TaskDialogIndirect")))
          : nullptr;
  if (task_dialog) {
    TASKDIALOGCONFIG dialog{};
    dialog.cbSize = sizeof dialog;
    dialog.hwndParent = fenster;
    dialog.dwFlags = TDF_POSITION_RELATIVE_TO_WINDOW;
    dialog.dwCommonButtons = TDCBF_OK_BUTTON;
    dialog.pszWindowTitle = titel.c_str();
    dialog.pszMainIcon = TD_INFORMATION_ICON;
    dialog.pszContent = text.c_str();
    if (SUCCEEDED(task_dialog(&dialog, nullptr, nullptr, nullptr))) return;
  }
  MessageBoxW(fenster, text.c_str(), titel.c_str(), MB_OK | MB_ICONINFORMATION);
}
