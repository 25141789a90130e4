// SPDX-License-Identifier: MIT
// The one place where errors raised by the window's commands end up.
#pragma once

#include <QString>
#include <exception>

class QWidget;

// The message as the error box shows it: a full stop added when missing.
QString fehlertext(const std::exception& fehler);

// Shows `fehler` in a modal error box with the stop icon, captioned with
// the application's name, and returns when the user closes it.
void zeige_fehler(QWidget* fenster, const std::exception& fehler);
