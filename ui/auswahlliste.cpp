// SPDX-License-Identifier: MIT
#include "auswahlliste.h"

#include <QAbstractItemView>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>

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
  // The list's chosen row follows the chosen item even while it is closed,
  // for screen readers, which read the chosen item from there.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
    view()->selectionModel()->setCurrentIndex(
        model()->index(i, modelColumn(), rootModelIndex()),
        QItemSelectionModel::ClearAndSelect);
  });

  // A widget does not own its style, and the style must outlive it: the
  // style goes once the list is gone and control is back in the event loop.
  auto* stil = new SchmalerPfeil(QStyleFactory::create(style()->name()));
  connect(this, &QObject::destroyed, stil, &QObject::deleteLater);
  setStyle(stil);
}
