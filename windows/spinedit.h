// SPDX-License-Identifier: MIT
// A one-line field for a whole number with up and down buttons beside it,
// built from an edit control and an up-down control.
//
// - The buttons and the up and down arrow keys change the value by 1
//   within minimum..maximum.
// - A typed number outside the range stays as typed while the field has
//   the focus; when it loses the focus it becomes the nearest bound, and a
//   text that is no whole number (say a lone "-") becomes the minimum.
// - Only digits, "+", "-" and the decimal separator can be typed or
//   pasted; any other character, and Enter, is refused with a beep.
// - Its value is the whole number in its text pulled into the range, the
//   minimum when the text holds none (jebeem::ganzzahl_im_bereich).
#pragma once

// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs windows.h first
// clang-format on

#include <cstdint>
#include <string>

#include "frontend/befehle.h"

class SpinEdit {
 public:
  // Creates the field (id `feld_id`) and its buttons (id `knopf_id`) as
  // children of `eltern`, in this order, showing `wert`.
  void erzeugen(HWND eltern, int feld_id, int knopf_id,
                jebeem::Jahresbereich bereich, std::int32_t wert);

  // Field and buttons together fill `platz` (client pixels of `eltern`),
  // the buttons `knopfbreite` wide at its right; the text `rand` pixels
  // from the field's inner left edge and none from its right.
  void anordnen(const RECT& platz, int knopfbreite, int rand);

  HWND feld() const { return feld_; }
  HWND knoepfe() const { return knoepfe_; }

  // The field's text, UTF-8.
  std::string text() const;
  std::int64_t wert() const;
  // Shows `wert` pulled into the range.
  void setzen(std::int64_t wert);

  // For the parent's WM_NOTIFY from the buttons: takes a step and returns
  // TRUE, so that the buttons change nothing of their own.
  LRESULT schritt(const NMUPDOWN& schritt);

 private:
  static LRESULT CALLBACK feldnachricht(HWND fenster, UINT nachricht, WPARAM w,
                                        LPARAM l, UINT_PTR, DWORD_PTR daten);
  bool erlaubt(wchar_t c) const;
  bool einfuegen_erlaubt() const;

  HWND feld_ = nullptr;
  HWND knoepfe_ = nullptr;
  jebeem::Jahresbereich bereich_{0, 0};
};
