// SPDX-License-Identifier: MIT
#include "ui/fehlerbox.h"

#include <QCoreApplication>
#include <QMessageBox>

void zeige_fehler(QWidget* fenster, const std::exception& fehler) {
  QMessageBox::critical(fenster, QCoreApplication::applicationName(),
                        QString::fromUtf8(fehler.what()));
}
