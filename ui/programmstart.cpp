// SPDX-License-Identifier: MIT
#include "ui/programmstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool deutsch_einrichten(QCoreApplication& anwendung) {
  auto* uebersetzung = new QTranslator(&anwendung);
  if (!uebersetzung->load(QLocale(QLocale::German, QLocale::Germany),
                          QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzung;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzung);
}

void schriften_ersetzen() {
  QFont::insertSubstitutions(
      QStringLiteral("Tahoma"),
      {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
       QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed")});
}

QIcon programmsymbol() {
  QIcon symbol;
  // Every size the library carries (ui/CMakeLists.txt).
  for (const QFileInfo& datei :
       QDir(QStringLiteral(":/symbol")).entryInfoList(QDir::Files)) {
    symbol.addFile(datei.filePath());
  }
  return symbol;
}
