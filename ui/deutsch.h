// Qt's own texts (standard buttons, context menus) in German.
#pragma once

class QCoreApplication;

// Loads Qt's German translations into `anwendung`; false when they are
// missing (Debian package qt6-translations-l10n).
bool deutsch_einrichten(QCoreApplication& anwendung);
