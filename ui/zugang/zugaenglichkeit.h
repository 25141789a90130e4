// SPDX-License-Identifier: MIT
// What screen readers hear of the window's own widgets, where Qt's
// defaults fall short:
//
// - A drop-down list (AuswahlListe) says its own name, "Erster Teil des
//   Monatsnamens", at all times, and its chosen item as its value and as
//   its text; Qt would give the item as the name once one is chosen. The
//   items of its list are on screen and focused only while it is open.
// - The month calendar (MonatsKalender) shows all of its parts, the
//   typed-date field and its hint included.
// - The calendar's day grid is a list of days (so that a screen reader
//   reads the one day an arrow key moves to, not its week) with a table's
//   rows and columns. Each cell reads as a full date with its weekday,
//   "Dienstag, 30. April 2272", with ", heute" and ", ausgewählt" where
//   they hold, and has the day's J'ebeem date as its description; the
//   header row gives the weekdays' names. When the grid gets the focus,
//   its current day is told as the focused cell; a cell that comes to
//   show another day (Page Down) is another object to screen readers.
// - A text field that gets the focus is told as focused before its cursor
//   (Qt tells the cursor first, and Orca then names no field).
// - Text fields, spin boxes and the lists' texts answer questions for
//   words, sentences and lines at any offset, and give their text as one
//   run of attributes (Qt's own answers can hang the window, and make
//   Orca drop a line's last character). What assistive technology writes
//   into a spin box goes through the box's checks, as typing does.
// - The list that opens below a drop-down list names its current item.
// - The window's notification (Ansage, ui/ansage.h) is read as such.
//
// Each kind of widget is read in a file of its own in this folder:
// liste.cpp, drehfeld.cpp, textfeld.cpp, kalender.cpp and ansage.cpp, over
// what they share in basis.h.
#pragma once

// Installs the accessibility for these widgets; call before the first of
// them is created. Calling it again does nothing.
void zugaenglichkeit_einrichten();
