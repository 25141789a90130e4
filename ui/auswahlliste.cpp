// SPDX-License-Identifier: MIT
#include "auswahlliste.h"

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

}  // namespace

AuswahlListe::AuswahlListe(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new Zeilen(this));
}
