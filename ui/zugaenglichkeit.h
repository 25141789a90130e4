// SPDX-License-Identifier: MIT
// What screen readers hear of the window's own widgets, where Qt's
// defaults fall short:
//
// - A drop-down list (AuswahlListe) says its own name, "Erster Teil des
//   Monatsnamens", at all times, and its chosen item as its value; Qt
//   would give the item as the name once one is chosen.
// - The month calendar (MonatsKalender) shows all of its parts, the
//   typed-date field and its hint included.
// - Each cell of the calendar's day grid reads as a full date with its
//   weekday, "Dienstag, 30. April 2272", with ", heute" and
//   ", ausgewählt" where they hold, and has the day's J'ebeem date as its
//   description; the column headers are the weekdays' names.
#pragma once

// Installs the accessibility for these widgets; call before the first of
// them is created. Calling it again does nothing.
void zugaenglichkeit_einrichten();
