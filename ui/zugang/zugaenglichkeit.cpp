// SPDX-License-Identifier: MIT
#include "ui/zugang/zugaenglichkeit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "ui/zugang/basis.h"

namespace {

// The readings of the window's widgets, one file for each kind
// (zugang_*.cpp). The lists' and the calendar's both take item views:
// the lists' only the one that opens below a drop-down list.
QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
  for (auto* lesen :
       {zugang::ansage_lesen, zugang::liste_lesen, zugang::textfeld_lesen,
        zugang::drehfeld_lesen, zugang::kalender_lesen}) {
    if (QAccessibleInterface* lesung = lesen(objekt)) return lesung;
  }
  return nullptr;
}

// The day grid, or the list opening below a drop-down list, that gets
// the focus names its current day or item as the focused one, as an arrow
// key does; Qt names only the grid or the list as a whole.
void zelle_fokussieren(QAbstractItemView* sicht) {
  auto* liste = dynamic_cast<zugang::Fokusliste*>(
      QAccessible::queryAccessibleInterface(sicht));
  const QModelIndex i = sicht->currentIndex();
  if (!sicht->hasFocus() || !i.isValid()) return;
  const int kind = liste ? liste->fokuskind(i) : -1;
  if (kind < 0) return;
  QAccessibleEvent fokus(sicht, QAccessible::Focus);
  fokus.setChild(kind);
  QAccessible::updateAccessibility(&fokus);
}

// A text field that gets the focus tells screen readers of its cursor
// and selection before Qt tells of the focus (Qt does that once the field
// has taken it). Orca then takes the field as focused on the cursor alone,
// silently, and says nothing of it when the focus follows: an empty field
// stays unnamed. Told again after the focus, cursor and selection replace
// the early ones, which Orca drops as out of date, and Orca names the
// field on its focus. A day grid that gets the focus names its current day
// as the focused cell, after Qt has told of the grid.
void cursor_nachreichen(QLineEdit* feld) {
  if (!feld->hasFocus()) return;
  const int anfang =
      feld->hasSelectedText() ? feld->selectionStart() : feld->cursorPosition();
  QAccessibleTextSelectionEvent auswahl(
      feld, anfang, anfang + int(feld->selectedText().size()));
  QAccessible::updateAccessibility(&auswahl);
  QAccessibleTextCursorEvent cursor(feld, feld->cursorPosition());
  QAccessible::updateAccessibility(&cursor);
}

class Fokuswaechter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::FocusIn || !QAccessible::isActive()) {
      return false;
    }
    if (auto* feld = qobject_cast<QLineEdit*>(objekt)) {
      QTimer::singleShot(0, feld, [feld] { cursor_nachreichen(feld); });
    } else if (auto* sicht = qobject_cast<QAbstractItemView*>(objekt)) {
      QTimer::singleShot(0, sicht, [sicht] { zelle_fokussieren(sicht); });
    }
    return false;
  }
};

}  // namespace

void zugaenglichkeit_einrichten() {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(fabrik);
    qApp->installEventFilter(new Fokuswaechter(qApp));
    return true;
  }();
  (void)eingerichtet;
}
