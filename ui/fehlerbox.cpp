// SPDX-License-Identifier: MIT
#include "ui/fehlerbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTextBoundaryFinder>

QString umbrechbar(const QString& text) {
  // More characters than any word of the messages' own has.
  constexpr int laengstes_wort = 20;
  QString aus;
  qsizetype wortanfang = 0;  // in `text`
  QString gebrochen;         // the word's characters, a break after each
  int zeichen_im_wort = 0;
  const auto wort_anhaengen = [&](qsizetype wortende) {
    if (zeichen_im_wort > laengstes_wort) {
      aus += gebrochen;
    } else {
      aus += QStringView(text).mid(wortanfang, wortende - wortanfang);
    }
    gebrochen.clear();
    zeichen_im_wort = 0;
  };
  QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, text);
  qsizetype anfang = 0;
  for (qsizetype ende = grenzen.toNextBoundary(); ende > 0;
       ende = grenzen.toNextBoundary()) {
    const QStringView zeichen = QStringView(text).mid(anfang, ende - anfang);
    if (zeichen.front().isSpace()) {
      wort_anhaengen(anfang);
      aus += zeichen;
      wortanfang = ende;
    } else {
      if (zeichen_im_wort > 0) gebrochen += QChar(0x200B);
      gebrochen += zeichen;
      ++zeichen_im_wort;
    }
    anfang = ende;
  }
  wort_anhaengen(text.size());
  return aus;
}

void zeige_fehler(QWidget* fenster, const std::exception& fehler) {
  QMessageBox::critical(fenster, QCoreApplication::applicationName(),
                        umbrechbar(QString::fromUtf8(fehler.what())));
}
