// SPDX-License-Identifier: MIT
// What the whole process needs once before the window opens.
#pragma once

class QCoreApplication;

// Loads Qt's German translations (standard buttons, context menus) into
// `anwendung`; false when they are missing (Debian package
// qt6-translations-l10n).
bool deutsch_einrichten(QCoreApplication& anwendung);

// Where Tahoma is missing, fonts of about its width stand in for it, so
// that the window's texts fit their controls.
void schriften_ersetzen();

class QIcon;

// The program's icon, in every size it comes in.
QIcon programmsymbol();
