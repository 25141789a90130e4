// SPDX-License-Identifier: MIT
// The one place where errors raised by the window's commands end up, and
// how a label shows such a message.
#pragma once

#include <QString>
#include <exception>

class QWidget;

// `text` for a label that breaks it into lines: in a run of more
// characters than a line may hold without a blank (a long quoted input),
// a break allowed after each character (U+200B), which Qt's word wrap
// takes as it takes a blank; a label would otherwise let such a run go
// on past its edge, where it is cut.
QString umbrechbar(const QString& text);

// Shows the message of `fehler`, a complete sentence, as it is (but
// umbrechbar) in a modal error box with the stop icon, captioned with the
// application's name, and returns when the user closes it.
void zeige_fehler(QWidget* fenster, const std::exception& fehler);
