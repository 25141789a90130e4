// SPDX-License-Identifier: MIT
// The one place where errors raised by the window's commands end up.
#pragma once

#include <exception>

class QWidget;

// Shows the message of `fehler`, a complete sentence, as it is in a modal
// error box with the stop icon, captioned with the application's name,
// and returns when the user closes it.
void zeige_fehler(QWidget* fenster, const std::exception& fehler);
