// SPDX-License-Identifier: MIT
// The reading of the window's notification, Ansage (zugaenglichkeit.h).
#include "ui/ansage.h"

#include <QAccessibleWidget>

#include "ui/zugang/basis.h"

namespace zugang {

QAccessibleInterface* ansage_lesen(QObject* objekt) {
  if (auto* ansage = qobject_cast<Ansage*>(objekt)) {
    return new QAccessibleWidget(ansage, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace zugang
