// SPDX-License-Identifier: MIT
// Text between the calendar library (UTF-8) and Windows (UTF-16).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "calendar/utf8.h"

using jebeem::breit;
std::string utf8(std::wstring_view breit);

// The text a window shows (WM_GETTEXT).
std::wstring fenstertext(HWND fenster);
