// SPDX-License-Identifier: MIT
#include "ui/auswahlliste.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <utility>

namespace {

class Zeilen : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(),
            AuswahlListe::zeilenhoehe};
  }
};

// The list's own style: the application's, with the arrow's part narrowed
// to `pfeilbreite` and the text field widened by what the arrow gives up.
class SchmalerPfeil : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QRect subControlRect(ComplexControl steuerelement,
                       const QStyleOptionComplex* option, SubControl teil,
                       const QWidget* widget) const override {
    QRect r = QProxyStyle::subControlRect(steuerelement, option, teil, widget);
    if (steuerelement != CC_ComboBox ||
        (teil != SC_ComboBoxArrow && teil != SC_ComboBoxEditField)) {
      return r;
    }
    const QRect pfeil = QProxyStyle::subControlRect(steuerelement, option,
                                                    SC_ComboBoxArrow, widget);
    const int frei = pfeil.width() - AuswahlListe::pfeilbreite;
    if (frei <= 0) return r;
    // The arrow sits at the right, or at the left for right-to-left text.
    const bool rechts = option->direction != Qt::RightToLeft;
    if (teil == SC_ComboBoxArrow) {
      (rechts ? r.setLeft(r.left() + frei) : r.setRight(r.right() - frei));
    } else {
      (rechts ? r.setRight(r.right() + frei) : r.setLeft(r.left() - frei));
    }
    return r;
  }
};

}  // namespace

AuswahlListe::AuswahlListe(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new Zeilen(this));
  // The chosen item is selected in the closed list too, for screen
  // readers that read it there; it does not become the list's current
  // row, which would tell them that a hidden row has the focus.
  //
  // The list's text for screen readers is its chosen item, shown as
  // selected. A new item chosen with the keys on the closed list replaces
  // that text, and Orca speaks a selected text that comes in; one set by
  // the program while another control has the focus is not told, nor one
  // picked in the open list, which Orca reads as the list closes.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
    view()->selectionModel()->select(
        model()->index(i, modelColumn(), rootModelIndex()),
        QItemSelectionModel::ClearAndSelect);
    const QString vorher = std::exchange(gezeigt, currentText());
    if (hasFocus() && !view()->isVisible() && QAccessible::isActive()) {
      // The new text first, then the old one after it goes: Orca would
      // take the old selected text going first as "Auswahl gelöscht".
      QAccessibleTextInsertEvent neu(this, 0, gezeigt);
      QAccessible::updateAccessibility(&neu);
      QAccessibleTextRemoveEvent alt(this, int(gezeigt.size()), vorher);
      QAccessible::updateAccessibility(&alt);
    }
  });

  // A widget does not own its style, and the style must outlive it: the
  // style goes once the list is gone and control is back in the event loop.
  auto* stil = new SchmalerPfeil(QStyleFactory::create(style()->name()));
  connect(this, &QObject::destroyed, stil, &QObject::deleteLater);
  setStyle(stil);
}

void AuswahlListe::keyPressEvent(QKeyEvent* taste) {
  const QString text = taste->text();
  const bool mit_taste =
      taste->modifiers() &
      (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (view()->isVisible() || text.isEmpty() || !text[0].isPrint() ||
      mit_taste) {
    QComboBox::keyPressEvent(taste);
    return;
  }
  suchen(text);
}

// What typing on the closed list does in Qt: the next item that starts
// with the typed character, or with all the characters typed within the
// keyboard input interval; the same character again steps on through the
// items starting with it. Qt searches in the hidden list and makes the
// found row its current one, which tells screen readers that a hidden item
// has the focus, and they stop following the list; here the list is not
// touched.
void AuswahlListe::suchen(const QString& text) {
  const bool weiter =
      suchuhr.isValid() &&
      suchuhr.elapsed() <= QApplication::keyboardInputInterval();
  suchuhr.start();
  suche = weiter ? suche + text : text;
  const bool gleiche = suche.count(suche.back()) == suche.size();
  const QString muster = gleiche ? suche.left(1) : suche;
  const int anzahl = count();
  const int von = currentIndex() < 0   ? 0
                  : !weiter || gleiche ? currentIndex() + 1
                                       : currentIndex();
  for (int k = 0; k < anzahl; ++k) {
    const int i = (von + k) % anzahl;
    if (itemText(i).startsWith(muster, Qt::CaseInsensitive)) {
      if (i != currentIndex()) {
        setCurrentIndex(i);
        emit activated(i);
        emit textActivated(itemText(i));
      }
      return;
    }
  }
}
