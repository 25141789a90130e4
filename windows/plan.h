// SPDX-License-Identifier: MIT
// The window's description (frontend/fensterplan.h) by control id, for the
// files of TForm1: the ids follow the description's order.
#pragma once

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "frontend/fensterplan.h"
#include "windows/tform1.h"

namespace fensterplan_win {

inline constexpr DWORD fensterstil = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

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

inline constexpr int knopfbreite = 15;  // the year field's up-down buttons
inline constexpr int jahresrand = 1;    // the year field's left text margin
inline constexpr int sichtbare_zeilen = 15;

}  // namespace fensterplan_win
