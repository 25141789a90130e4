// SPDX-License-Identifier: MIT
// The window's two message boxes: the error box and the credit message.
#pragma once

#include <windows.h>

#include <exception>

// The program's name, the caption of its error box.
inline constexpr wchar_t programmname[] = L"jebeem-datum";

// `fehler`'s message in a modal box over `fenster`: stop icon, the
// program's name as caption, one OK button.
void zeige_fehler(HWND fenster, const std::exception& fehler);

// The credit message: a task dialog with the information icon and the
// caption "Informationen", or a plain message box with the same where task
// dialogs are missing.
void zeige_info(HWND fenster);
