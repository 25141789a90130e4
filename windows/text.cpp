// SPDX-License-Identifier: MIT
#include "windows/text.h"

std::string utf8(std::wstring_view breit) {
  if (breit.empty()) return {};
  const int laenge = WideCharToMultiByte(CP_UTF8, 0, breit.data(),
                                         static_cast<int>(breit.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string ergebnis(static_cast<std::size_t>(laenge), '\0');
  WideCharToMultiByte(CP_UTF8, 0, breit.data(), static_cast<int>(breit.size()),
                      ergebnis.data(), laenge, nullptr, nullptr);
  return ergebnis;
}

std::wstring fenstertext(HWND fenster) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(fenster)) + 1,
                    L'\0');
  const int laenge =
      GetWindowTextW(fenster, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(laenge > 0 ? laenge : 0));
  return text;
}
