// SPDX-License-Identifier: MIT
#include "ui/ansage.h"

#include <QAccessible>
#include <QString>

Ansage::Ansage(QWidget* fenster) : QWidget(fenster) {
  setObjectName(QStringLiteral("ansage"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
  hide();
}

void ansagen(QWidget* steuerelement, const QString& text) {
  if (!steuerelement || text.isEmpty()) return;
  QWidget* fenster = steuerelement->window();
  auto* ansage = fenster->findChild<Ansage*>(QStringLiteral("ansage"),
                                             Qt::FindDirectChildrenOnly);
  if (!ansage) ansage = new Ansage(fenster);
  // Appearing is what is told, so the same text twice is told twice.
  ansage->hide();
  ansage->setAccessibleName(text);
  ansage->show();
}
