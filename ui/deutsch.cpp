#include "deutsch.h"

#include <QCoreApplication>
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
