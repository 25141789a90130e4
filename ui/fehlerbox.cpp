// SPDX-License-Identifier: MIT
#include "fehlerbox.h"

#include <QCoreApplication>
#include <QMessageBox>

QString fehlertext(const std::exception& fehler) {
  QString text = QString::fromUtf8(fehler.what());
  if (!text.endsWith(u'.')) text += u'.';
  return text;
}

void zeige_fehler(QWidget* fenster, const std::exception& fehler) {
  QMessageBox::critical(fenster, QCoreApplication::applicationName(),
                        fehlertext(fehler));
}
