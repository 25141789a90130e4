// SPDX-License-Identifier: MIT
// The window as both windows show it, free of any GUI library: caption,
// client area, font, every control's place, name, text and name for
// screen readers, the calendar's days and the credit message.
//
// The Win32 window (windows/) is built from this table; the Qt window is
// built from its Designer form (ui/tform1.ui), which a test compares with
// this table; both windows' tests check what they show against it, and
// the page (web/) takes the credit text from here when it is built.
//
// Places are pixels at 96 dots per inch, left and top in the client area.
// Texts are UTF-8, lines separated by "\n".
//
//   using namespace fensterplan;
//   steuerelement("Button2").platz.links == 196
//   steuerelement("Label2").text == "entspricht dem"
#pragma once

#include <cstddef>
#include <string_view>

#include "calendar/serial.h"

namespace fensterplan {

inline constexpr std::string_view titel = "Datum nach J'ebeem-Datum";
inline constexpr int client_breite = 465;
inline constexpr int client_hoehe = 387;
// Tahoma 8 pt: 11 pixels high at 96 dpi.
inline constexpr std::string_view schriftart = "Tahoma";
inline constexpr int schrifthoehe = 11;
// The height of a drop-down list's items.
inline constexpr int zeilenhoehe = 13;

struct Rechteck {
  int links, oben, breite, hoehe;
};

struct Steuerelement {
  std::string_view name;  // the object's name in the Qt form
  Rechteck platz;
  // The caption, or what the control shows at start; empty for none.
  std::string_view text;
  // What screen readers call it; empty for the labels, which are named
  // by their text.
  std::string_view zugangsname;
};

// The controls in tab order, then the two labels, which take no focus.
// Labels keep their place but grow to the width of their text.
inline constexpr Steuerelement steuerelemente[] = {
    {"kal_kalender", {133, 8, 191, 154}, "", "Gregorianischer Tag"},
    {"Button1",
     {133, 168, 191, 25},
     "umrechnen",
     "Gregorianischen Tag umrechnen"},
    {"inp_Jbeem", {19, 218, 429, 21}, "", "J'ebeem-Datum"},
    {"Memo1",
     {348, 8, 109, 153},
     "Einfach ein Datum \n>= 01.10.1752 \neinstellen und auf \n"
     "\"umrechnen\" \nklicken.",
     "Hinweis zum gregorianischen Tag"},
    {"cmb_tag", {165, 273, 37, 21}, "", "J'ebeem-Tag"},
    {"cmb_monat1", {208, 273, 89, 21}, "", "Erster Teil des Monatsnamens"},
    {"cmb_monat2", {303, 273, 89, 21}, "", "Zweiter Teil des Monatsnamens"},
    {"spe_jahr", {398, 273, 46, 22}, "", "J'ebeem-Jahr"},
    {"Button2", {196, 300, 190, 25}, "umrechnen", "J'ebeem-Datum umrechnen"},
    {"inp_undwiederzurueck",
     {251, 334, 141, 21},
     "",
     "Gregorianischer Tag des J'ebeem-Datums"},
    {"mem2",
     {4, 270, 147, 109},
     "J'ebeemsches Datum \neinstellen und \"umrechnen\" \nklicken. \n"
     "R\u00fcckw\u00e4rtsgenauigkeit \nunbekannt.",
     "Hinweis zum J'ebeem-Datum"},
    {"Label1",
     {133, 199, 193, 13},
     "das entspricht dem j'ebeemschen Datum",
     ""},
    {"Label2", {174, 337, 71, 13}, "entspricht dem", ""},
};
// The first `tabstopps` controls above take the focus.
inline constexpr std::size_t tabstopps = 11;

// The control named `name`; a name not in the table does not compile
// where the call is a constant expression.
constexpr const Steuerelement& steuerelement(std::string_view name) {
  for (const Steuerelement& s : steuerelemente) {
    if (s.name == name) return s;
  }
  throw "kein Steuerelement dieses Namens";
}

// The month calendar: the first and last day it offers, the day selected
// at start.
inline constexpr jebeem::GregorianischesDatum erster_tag{1752, 10, 1};
inline constexpr jebeem::GregorianischesDatum letzter_tag{9999, 12, 31};
inline constexpr jebeem::GregorianischesDatum starttag{2272, 4, 30};

// The menu bar's one menu and its two items, in order.
inline constexpr std::string_view menue = "Info";
inline constexpr std::string_view menue_about = "About";
inline constexpr std::string_view menue_beenden = "Beenden";

// The credit message that "About" shows, and its caption.
inline constexpr std::string_view info_titel = "Informationen";
inline constexpr std::string_view abspann =
    "Programm von Pellworth, basierend auf Daten und Informationen von "
    "Garnivek";

}  // namespace fensterplan
